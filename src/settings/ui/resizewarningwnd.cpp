/*
 * Builds the page-shrink warning dialog and reports the user's answer through
 * globalCode::chooseResizeWarning. The constructor lays out the window first and then creates the
 * fixed-position controls and wires them. Each button passes its word and closes the dialog. A
 * closed_ flag tells Escape, which reports "cancel", apart from the buttons and the close box.
 * Those two pass through closeEvent first, so the rejection that follows reports nothing more.
 */
#include "settings/ui/resizewarningwnd.h"

#include "render/pixelfont.h"
#include "settings/pageshrink.h"
#include "strings/localization.h"
#include "widgets/canvas.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

// Returns the window that SingleWindow already holds when one is open; otherwise it builds a new
// one and hands it to adopt.
resizeWarningWnd *resizeWarningWnd::instance()
{
    if (isOpen())
        return openWindow();
    return adopt(new resizeWarningWnd);
}

resizeWarningWnd::resizeWarningWnd()
{
    Layout();
    CreateControls();
}

void resizeWarningWnd::Layout()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("resizeWarningWnd"));
    setWindowTitle(localization::kWndTitle03());
    setWindowModality(Qt::ApplicationModal);
    resize(280, 140);
}

void resizeWarningWnd::CreateControls()
{
    // Every button shares the same font, row and size, and only the left edge varies. autoDefault
    // is off so that focusing Move or Delete never makes Return press them, and Cancel stays the
    // only default.
    const auto button = [this](const char *name, const QString &caption, int left) {
        auto *made = new QPushButton(caption, this);
        made->setObjectName(QString::fromLatin1(name));
        made->setFont(pixelFont(9, QStringLiteral("Geneva")));
        made->setGeometry(left, 107, 60, 20);
        made->setAutoDefault(false);
        return made;
    };
    StaticText1_ = new QLabel(localization::kSupportWnd03(), this);
    StaticText1_->setObjectName(QStringLiteral("StaticText1"));
    StaticText1_->setFont(pixelFont(9, QStringLiteral("Geneva")));
    StaticText1_->setWordWrap(true);
    StaticText1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    StaticText1_->setGeometry(55, 10, 216, 75);
    cancelbtn_ = button("cancelbtn", localization::kButtonCancel(), 206);
    cancelbtn_->setDefault(true);
    moveBtn_ = button("moveBtn", localization::kButtonMove(), 137);
    warningIconCanvas_ = new Canvas(this);
    warningIconCanvas_->setObjectName(QStringLiteral("warningIconCanvas"));
    warningIconCanvas_->setGeometry(13, 13, 32, 32);
    warningIconCanvas_->paint = [this](QPainter &g) { Event_Paint(g); };
    deleteBtn_ = button("deleteBtn", localization::kButtonDelete(), 71);

    // The buttons are created in the order Cancel, Move, Delete, with other controls in between,
    // so the tab order is set explicitly to run Cancel, Move, Delete.
    setTabOrder(cancelbtn_, moveBtn_);
    setTabOrder(moveBtn_, deleteBtn_);

    connect(cancelbtn_, &QPushButton::clicked, this, &resizeWarningWnd::cancelbtn_Action);
    connect(moveBtn_, &QPushButton::clicked, this, &resizeWarningWnd::moveBtn_Action);
    connect(deleteBtn_, &QPushButton::clicked, this, &resizeWarningWnd::deleteBtn_Action);
    // Escape is Cancel.
    connect(this, &QDialog::rejected, this, [this] {
        // closed_ is still false only when the rejection came straight from Escape. The buttons
        // and the close box go through closeEvent, which sets closed_ before QDialog::closeEvent
        // rejects, so they add no second choice here.
        if (!closed_)
            globalCode::chooseResizeWarning(QStringLiteral("cancel"));
    });
    connect(this, &QDialog::finished, this, [this] {
        closed_ = true;
        deleteLater();
    });
}

void resizeWarningWnd::Event_Paint(QPainter &g)
{
    // The icon comes from the current style at 32 by 32, the canvas's own size, and is drawn at
    // the canvas's origin.
    const QIcon caution = style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this);
    g.drawPixmap(0, 0, caution.pixmap(32, 32));
}

void resizeWarningWnd::cancelbtn_Action()
{
    globalCode::chooseResizeWarning(QStringLiteral("cancel"));
    close();
}

void resizeWarningWnd::moveBtn_Action()
{
    globalCode::chooseResizeWarning(QStringLiteral("move"));
    close();
}

void resizeWarningWnd::deleteBtn_Action()
{
    globalCode::chooseResizeWarning(QStringLiteral("delete"));
    close();
}

void resizeWarningWnd::closeEvent(QCloseEvent *event)
{
    // The close box stores nothing; the settings' OK then finds no choice.
    closed_ = true;
    QDialog::closeEvent(event);
}
