/*
 * Builds the File > New page-size dialog and passes its two texts to globalCode::makeNewMap.
 * instance() hands back the dialog already open or builds one, running Layout() before
 * CreateControls() so the window's flags and fixed size exist before its children are placed. Both
 * Cancel and OK end in close(), and closeEvent sets closed_; Escape sets it through the rejected
 * signal instead.
 */
#include "settings/ui/newdocumentwnd.h"

#include "document/newmap.h"
#include "render/pixelfont.h"
#include "strings/localization.h"
#include "widgets/numerickeyfilter.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

newDocumentWnd *newDocumentWnd::instance()
{
    // While a dialog is open, a second call returns that same window instead of building another
    // one.
    if (isOpen())
        return openWindow();
    return adopt(new newDocumentWnd);
}

void newDocumentWnd::closeIfOpen()
{
    if (isOpen())
        openWindow()->close();
}

newDocumentWnd::newDocumentWnd()
{
    Layout();
    CreateControls();
}

void newDocumentWnd::Layout()
{
    // Qt deletes the widget once it is closed, so every opening after a close builds a new dialog
    // through instance().
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("newDocumentWnd"));
    setWindowTitle(localization::kWndTitle04());
    // A movable modal dialog without a close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::ApplicationModal);
    // The fixed size fits the hard-coded geometries of the controls below, the lowest being the
    // buttons at y 76 with height 20.
    setFixedSize(184, 109);
}

void newDocumentWnd::CreateControls()
{
    // The default unit of new maps names the captions and decides the numbers offered, as OK reads them.
    const globalCode::NewPageFields offered = globalCode::newPageFields();

    const auto label = [this](const char *name, const QString &text, QRect geometry) {
        auto *made = new QLabel(text, this);
        made->setObjectName(QString::fromLatin1(name));
        made->setFont(pixelFont(9, QStringLiteral("Geneva")));
        made->setWordWrap(true);
        made->setGeometry(geometry);
        return made;
    };
    const auto field = [this](const char *name, const QString &text, QRect geometry) {
        auto *made = new QLineEdit(text, this);
        made->setObjectName(QString::fromLatin1(name));
        made->setFont(pixelFont(9, QStringLiteral("Geneva")));
        made->setGeometry(geometry);
        NumericKeyFilter::install(made, 5);
        return made;
    };

    StaticText1_ = label("StaticText1", offered.widthLabel, QRect(13, 14, 100, 16));
    newOKBtn_ = new QPushButton(localization::kButtonOK(), this);
    newOKBtn_->setObjectName(QStringLiteral("newOKBtn"));
    newOKBtn_->setFont(pixelFont(9, QStringLiteral("Geneva")));
    newOKBtn_->setGeometry(110, 76, 60, 20);
    // Return triggers OK; Cancel is kept from becoming the default when it holds focus, so Return
    // never cancels.
    newOKBtn_->setDefault(true);
    newCancelBtn_ = new QPushButton(localization::kButtonCancel(), this);
    newCancelBtn_->setObjectName(QStringLiteral("newCancelBtn"));
    newCancelBtn_->setFont(pixelFont(9, QStringLiteral("Geneva")));
    newCancelBtn_->setGeometry(40, 76, 60, 20);
    newCancelBtn_->setAutoDefault(false);
    pageWidthEF_ = field("pageWidthEF", offered.number, QRect(120, 11, 50, 18));
    StaticText2_ = label("StaticText2", offered.heightLabel, QRect(13, 40, 100, 16));
    pageHeightEF_ = field("pageHeightEF", offered.number, QRect(120, 37, 50, 18));

    // Tabbing starts at OK, then Cancel, then the width and height fields.
    setTabOrder(newOKBtn_, newCancelBtn_);
    setTabOrder(newCancelBtn_, pageWidthEF_);
    setTabOrder(pageWidthEF_, pageHeightEF_);

    connect(newOKBtn_, &QPushButton::clicked, this, &newDocumentWnd::newOKBtn_Action);
    connect(newCancelBtn_, &QPushButton::clicked, this, &newDocumentWnd::newCancelBtn_Action);
    // Escape is Cancel.
    connect(this, &QDialog::rejected, this, [this] { closed_ = true; });
}

void newDocumentWnd::newOKBtn_Action()
{
    // The new map, or the message that its page is too large; the dialog closes either way.
    globalCode::makeNewMap(pageWidthEF_->text(), pageHeightEF_->text(),
                           globalCode::NewMapOrigin::newMapDialog);
    // makeNewMap has already shown any message, so the dialog is closed whatever the result.
    closeIfOpen();
}

void newDocumentWnd::newCancelBtn_Action()
{
    close();
}

void newDocumentWnd::closeEvent(QCloseEvent *event)
{
    // Escape goes through reject(), which hides the dialog without a close event, so closed_ is
    // also set by the rejected connection made in CreateControls.
    closed_ = true;
    QDialog::closeEvent(event);
}
