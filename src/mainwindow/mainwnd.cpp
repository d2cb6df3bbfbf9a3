#include "mainwindow/mainwnd.h"

#include "mailbox/maildialogue.h"
#include "mailbox/mailview.h"
#include "ping/icmpsocket.h"
#include "ping/pingcommand.h"
#include "ping/pingview.h"
#include "render/mapdrawing.h"

#include "app/ui/menu.h"
#include "document/filecommands.h"
#include "document/globalcode.h"
#include "document/mapreader.h"
#include "document/typeentry.h"
#include "inventory/ui/newsoftwarewnd.h"
#include "mainwindow/localizemainwnd.h"
#include "mainwindow/windowplacement.h"
#include "properties/ui/devicewnd.h"
#include "render/mapviewfit.h"
#include "strings/localization.h"
#include "widgets/bevelbutton.h"
#include "widgets/canvas.h"
#include "widgets/listbox.h"
#include "widgets/tabpanel.h"
#include "widgets/textarea.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QTcpSocket>
#include <QTimer>
#include <QWindow>

namespace
{

// Fills a type popup: "Other", a separator, then the names, with "Other" or no row selected. The program
// fills it, so no change handler takes the filling for the user's choice.
void fillPopup(QComboBox *popup, const QStringList &names, bool selectOther)
{
    const QSignalBlocker blocker(popup);
    popup->clear();
    popup->addItem(localization::kMainLayoutPop04());
    popup->insertSeparator(popup->count());
    popup->addItems(names);
    popup->setCurrentIndex(selectOther ? 0 : -1);
}

QStringList typeNames(const QStringList &list)
{
    QStringList names;
    for (const QString &entry : list)
        names.append(vantor::typeEntryField(entry, vantor::typeName));
    return names;
}

// A key as its character: the text it types, or for the keys that type none the character codes that
// stand for them (the arrow keys 28 to 31, Backspace 8, forward delete 127).
QString keyText(const QKeyEvent &event)
{
    switch (event.key()) {
    case Qt::Key_Left:
        return QString(QChar(28));
    case Qt::Key_Right:
        return QString(QChar(29));
    case Qt::Key_Up:
        return QString(QChar(30));
    case Qt::Key_Down:
        return QString(QChar(31));
    case Qt::Key_Backspace:
        return QString(QChar(8));
    case Qt::Key_Delete:
        return QString(QChar(127));
    default:
        return event.text();
    }
}

} // namespace

mainWnd *mainWnd::instance()
{
    if (isOpen())
        return openWindow();
    auto *window = new mainWnd;
    window->openControls();
    window->Event_Open();
    window->show();
    return window;
}

mainWnd *mainWnd::openInstance()
{
    return openWindow();
}

DocumentView *mainWnd::provide(bool make)
{
    return make ? instance() : openInstance();
}

QString mainWnd::kStrItemName()
{
    return localization::lookUp("mainWnd.kStrItemName", "Item Name:");
}

mainWnd::mainWnd()
{
    // From the first moment of its construction, so every request made while it is being built gets it.
    adopt(this);
    Layout();
    CreateControls();
    AddMenuHandlers();
    registerMenuClient();
    // The title's mark follows the map's changed state from here on, whichever window shows the map.
    globalCode::gDocumentChanged.setListener(&mainWnd::showDocumentChanged);
    setWindowModified(globalCode::gDocumentChanged);
}

void mainWnd::showDocumentChanged(bool changed)
{
    if (mainWnd *open = openInstance())
        open->setWindowModified(changed);
}

mainWnd::~mainWnd()
{
    withdrawFromDialogs();
    unregisterMenuClient();
}

void mainWnd::withdrawFromDialogs()
{
    deviceWnd::withdrawDeviceList(this);
    newSoftwareWnd::withdrawRegisterList(this);
}

void mainWnd::Event_Open()
{
    setupColorPalette();
    localization::localizeMainWnd();
    layoutTotalsBox();
    hideControls();
    globalCode::gCurIcon = std::make_shared<QImage>(32, 32, QImage::Format_ARGB32_Premultiplied);
    globalCode::gCurIcon->fill(Qt::transparent);
    initItemButtons();

    for (QWidget *control :
         std::initializer_list<QWidget *>{itemNameEF_, workstationNotesEF_, workstationPop_, displaySizePop_,
                                          vramEF_, ramEF_, freeStorageEF_, itemTypePop_, propertyBox_,
                                          iconCnvs_, ImageWell1_, iconLabelFld_, iconNumFld_, iconSldr_})
        control->show();
    for (int i = 0; i <= 11; ++i)
        propertyFld_[i]->show();
    for (QWidget *control :
         std::initializer_list<QWidget *>{storageEF_, systemSnEF_, systemEF_, displaySnEF_, displayPop_})
        control->show();

    // A new window starts with the application-wide types only; the map read into it adds its own.
    globalCode::gNetworkTypes = MapReader::mergeTypeList(globalCode::gNetworkTypes, QString(), true);
    fillPopup(interfaceTypePop_, typeNames(globalCode::gNetworkTypes), true);
    globalCode::gWorkstationTypes = MapReader::mergeTypeList(globalCode::gWorkstationTypes, QString(), false);
    fillPopup(workstationPop_, typeNames(globalCode::gWorkstationTypes), true);
    globalCode::gDisplayTypes = MapReader::mergeTypeList(globalCode::gDisplayTypes, QString(), false);
    fillPopup(displayPop_, typeNames(globalCode::gDisplayTypes), true);
}

void mainWnd::Event_Resized()
{
    const mapView::Fit fit =
        mapView::fit(contentSize(), globalCode::gCurPageWidth, globalCode::gCurPageHeight);
    drawingCanvas_->resize(fit.canvas);
    horizontalScrollBar_->setEnabled(fit.horizontal);
    if (fit.horizontal)
        horizontalScrollBar_->setPageStep(fit.horizontalPageStep);
    else
        globalCode::gPageXModifier = 0;
    verticalScrollBar_->setEnabled(fit.vertical);
    if (fit.vertical)
        verticalScrollBar_->setPageStep(fit.verticalPageStep);
    else
        globalCode::gPageYModifier = 0;
    // A scrolling direction keeps its bar's place on the page as the canvas changes size.
    if (fit.horizontal)
        horizontalScrollBar_ValueChanged();
    if (fit.vertical)
        verticalScrollBar_ValueChanged();
    globalCode::offScreenDraw();
}

void mainWnd::Event_Activate()
{
    if (infoTabs_->value() == 2)
        drawSoftwareInfo(true);
}

void mainWnd::Event_Deactivate()
{
    if (infoTabs_->value() == 2)
        drawSoftwareInfo(false);
}

bool mainWnd::Event_CancelClose(bool appQuitting)
{
    return globalCode::mainWndCancelClose(appQuitting);
}

void mainWnd::closeEvent(QCloseEvent *event)
{
    if (closed_) {
        event->accept();
        return;
    }
    if (Event_CancelClose(false)) {
        event->ignore();
        return;
    }
    event->accept();
    // A running ping ends first, as its Stop does: the socket's loop ends and the handler that started
    // the ping returns without touching the window again.
    if (pingBtn_->text() == localization::kMainActions01())
        pingBtn_Action();
    // From here on the window is gone for everyone; it is deleted once the handlers running now return.
    closed_ = true;
    for (QTimer *control : {TimeoutTimer_, dblClickTimer_, mailTimer_, messageDisplayTimr_})
        control->stop();
    // A mail dialogue stores into this window's map: it ends with it, sending nothing more.
    mail_->stop();
    ICMPDataSocket_->Close();
    // The socket's loop finishes its turn before it ends: what it still receives reaches no handler.
    disconnect(ICMPDataSocket_, nullptr, this, nullptr);
    withdrawFromDialogs();
    unregisterMenuClient();
}

void mainWnd::keyPressEvent(QKeyEvent *event)
{
    if (!Event_KeyDown(keyText(*event)))
        QMainWindow::keyPressEvent(event);
}

void mainWnd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && !closed_) {
        if (isActiveWindow())
            Event_Activate();
        else
            Event_Deactivate();
    }
    QMainWindow::changeEvent(event);
}

void mainWnd::hideControls()
{
    linkEF_->hide();
    linkBtn_->hide();
}

void mainWnd::adjustControlFont()
{
    QList<QWidget *> controls{infoTabs_, propertiesBBtn_, softwareBBtn_, devicesBBtn_, networkBBtn_};
    for (int i = 1; i <= 12; ++i)
        controls << propertyFld_[i];
    controls << itemNameEF_ << propertyBox_ << itemTypePop_ << nonPrintingChk_ << workstationPop_
             << systemSnEF_ << displaySizePop_ << displayPop_ << displaySnEF_ << workstationNotesEF_
             << linkBtn_ << systemEF_ << ramEF_ << vramEF_ << storageEF_ << freeStorageEF_ << softwareLst_
             << devicesLst_;
    controls << networkFld01_ << networkFld02_ << networkFld03_ << networkFld04_ << networkFld05_
             << networkFld06_ << networkFld07_ << networkFld08_;
    controls << dropNumberEF_ << ipAddressEF_ << machineNameEF_ << ownerNameEF_ << interfaceTypePop_
             << emailNameEF_ << passwordEF_ << aliasesEF_;
    controls << systemChk_ << memoryChk_ << videoChk_ << networkChk_ << emailChk_;
    controls << hardwareLst_ << editItemBtn_ << usersPop_ << softwareMasterLst_;
    for (int i = 0; i < 3; ++i)
        controls << statLabelsFld_[i] << statsFld_[i];
    controls << breakdownFld1_ << breakdownFld2_ << breakdownFld3_ << systemBreakdownLst_
             << softwareBreakdownLst_ << devicesBreakdownLst_ << filterFld_ << filterEF_;
    for (QWidget *control : std::as_const(controls)) {
        QFont font = control->font();
        font.setFamily(QStringLiteral("Arial"));
        control->setFont(font);
    }
}

void mainWnd::setTitle(const QString &title)
{
    // Qt shows "[*]" as the modified mark and "[*][*]" as a "[*]" of the name itself.
    setWindowTitle(QString(title).replace(QLatin1String("[*]"), QLatin1String("[*][*]")) +
                   QLatin1String("[*]"));
}

void mainWnd::setLeft(int left)
{
    keepFrameOnScreen(QPoint(left, frameGeometry().top()));
}

void mainWnd::keepFrameOnScreen(QPoint wanted)
{
    const QScreen *shown = screen();
    if (!shown)
        return;
    // Around the content area: the window manager's frame, then the menu bar inside the window.
    const QRect frame = frameGeometry();
    const QRect inner = geometry();
    const QRect area(content_->mapTo(this, QPoint()), content_->size());
    const QMargins margins(inner.left() - frame.left() + area.left(), inner.top() - frame.top() + area.top(),
                           frame.right() - inner.right() + width() - 1 - area.right(),
                           frame.bottom() - inner.bottom() + height() - 1 - area.bottom());
    const windowPlacement::Placement placed = windowPlacement::place(
        wanted, area.size(), margins, content_->minimumSize(), shown->availableGeometry());
    if (placed.content != area.size())
        resizeContent(placed.content);
    // The widget knows its place at once; the window system is told that the position names the frame's
    // corner, so that a window manager framing the window later puts the title bar there, not above it.
    move(placed.frame);
    if (QWindow *handle = windowHandle())
        handle->setFramePosition(placed.frame);
    const bool framed = windowHandle() && !windowHandle()->frameMargins().isNull();
    placeWhenFramed_ = framed ? std::nullopt : std::optional<QPoint>(wanted);
}

void mainWnd::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    if (placeWhenFramed_ && windowHandle() && !windowHandle()->frameMargins().isNull())
        keepFrameOnScreen(*placeWhenFramed_);
}

void mainWnd::fillTypePopup(TypePopup popup, const QStringList &names, bool selectOther)
{
    switch (popup) {
    case TypePopup::workstation:
        fillPopup(workstationPop_, names, selectOther);
        break;
    case TypePopup::display:
        fillPopup(displayPop_, names, selectOther);
        break;
    case TypePopup::network:
        fillPopup(interfaceTypePop_, names, selectOther);
        break;
    }
}

void mainWnd::showViewFlags()
{
    Menu::instance()->showFlags();
}

int mainWnd::canvasWidth()
{
    return drawingCanvas_->width();
}

void mainWnd::closeWithoutActions()
{
    const bool before = globalCode::gNoCloseActions;
    globalCode::gNoCloseActions = true;
    close();
    globalCode::gNoCloseActions = before;
}
