#include "widgets/numerickeyfilter.h"

#include "document/uiservices.h"
#include "widgets/typingfilter.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>

NumericKeyFilter::NumericKeyFilter(QLineEdit *field, int maxLength)
    : QObject(field), field_(field), maxLength_(maxLength)
{
}

NumericKeyFilter *NumericKeyFilter::install(QLineEdit *field, int maxLength, Pastes pastes)
{
    // Installed last, the key rule sees a key first: a key it refuses never reaches the typing filter.
    if (pastes == Pastes::numbers)
        TypingFilter::install(field, {maxLength, QString(), true});
    else
        TypingFilter::install(field, {0, QString(), false, true});
    auto *filter = new NumericKeyFilter(field, maxLength);
    field->installEventFilter(filter);
    return filter;
}

bool NumericKeyFilter::keyPasses(const QKeyEvent &event)
{
    const int key = event.key();
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Period)
        return true;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Backspace:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    // A modifier pressed alone types nothing.
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
        return true;
    default:
        return false;
    }
}

bool NumericKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != field_ || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() & Qt::ControlModifier || key->matches(QKeySequence::Paste))
        return false;
    // In a dialog, Escape is its Cancel.
    if (key->key() == Qt::Key_Escape && qobject_cast<const QDialog *>(field_->window()))
        return false;
    if (!keyPasses(*key)) {
        globalCode::ui().beep();
        return true;
    }
    const QString typed = key->text();
    if (maxLength_ <= 0 || typed.isEmpty() || !typed.at(0).isPrint())
        return false;
    // The text as the keystroke leaves it: what the key types takes the selection's place.
    const qsizetype after = field_->text().size() - field_->selectedText().size() + typed.size();
    return after > maxLength_;
}
