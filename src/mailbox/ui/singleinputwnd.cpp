/*
 * Builds the one-field dialog with fixed geometry, connects OK to accept and Cancel to reject, and
 * takes the button captions from localization. ask is the entry point: it makes a dialog with
 * make, sets title and text, runs it modally with exec, reads the field back only after acceptance
 * and then deletes it.
 */
#include "mailbox/ui/singleinputwnd.h"

#include "render/pixelfont.h"
#include "strings/localization.h"
#include "widgets/typingfilter.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

singleInputWnd::singleInputWnd(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("singleInputWnd"));
    // CustomizeWindowHint with WindowTitleHint alone keeps a title bar without close, minimize or
    // maximize buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Untitled"));
    resize(227, 87);
    setMinimumSize(64, 64);
    setSizeGripEnabled(false);

    singleEF_ = new QLineEdit(this);
    singleEF_->setObjectName(QStringLiteral("singleEF"));
    singleEF_->setGeometry(13, 13, 201, 18);
    singleEF_->setFont(pixelFont(10, QStringLiteral("System")));
    // One line, as every field's: what the user brings keeps to the one-line rule, and a long name the
    // dialog opens with stays whole.
    TypingFilter::install(singleEF_, {});
    okBtn_ = new QPushButton(this);
    okBtn_->setObjectName(QStringLiteral("okBtn"));
    okBtn_->setGeometry(154, 54, 60, 20);
    okBtn_->setFont(pixelFont(9, QStringLiteral("Geneva")));
    // As the default button OK takes Return; with auto-default off, Cancel does not take Return
    // when it has the focus.
    okBtn_->setDefault(true);
    cancelBtn_ = new QPushButton(this);
    cancelBtn_->setObjectName(QStringLiteral("cancelBtn"));
    cancelBtn_->setGeometry(85, 54, 60, 20);
    cancelBtn_->setFont(pixelFont(9, QStringLiteral("Geneva")));
    cancelBtn_->setAutoDefault(false);
    setTabOrder(singleEF_, okBtn_);
    setTabOrder(okBtn_, cancelBtn_);

    connect(okBtn_, &QPushButton::clicked, this, &singleInputWnd::okBtn_Action);
    connect(cancelBtn_, &QPushButton::clicked, this, &singleInputWnd::cancelBtn_Action);
    okBtn_Open();
    cancelBtn_Open();
}

singleInputWnd *singleInputWnd::make(QWidget *parent)
{
    return new singleInputWnd(parent);
}

void singleInputWnd::okBtn_Open()
{
    okBtn_->setText(localization::kButtonOK());
}

void singleInputWnd::cancelBtn_Open()
{
    cancelBtn_->setText(localization::kButtonCancel());
}

void singleInputWnd::okBtn_Action()
{
    accept();
}

void singleInputWnd::cancelBtn_Action()
{
    reject();
}

bool singleInputWnd::ask(QWidget *parent, const QString &title, QString &text)
{
    // Made on the heap and watched: the window behind may close while the dialog waits.
    const QPointer<singleInputWnd> dialog = make(parent);
    dialog->setWindowTitle(title);
    dialog->singleEF_->setText(text);
    // The QPointer goes null if the parent's destruction deleted the dialog during exec, so the
    // field is read only while the dialog still exists.
    const bool accepted = dialog->exec() == QDialog::Accepted && dialog;
    if (accepted)
        text = dialog->singleEF_->text();
    // Deleting a null QPointer does nothing.
    delete dialog;
    return accepted;
}
