#pragma once

#include "app/ui/menuclient.h"
#include "document/documentview.h"
#include "editor/canvaseditstate.h"
#include "inventory/registerlistview.h"
#include "mailbox/mailmethods.h"
#include "properties/devicelisteditor.h"
#include "statistics/totalsbox.h"
#include "widgets/singlewindow.h"

#include <QColor>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QSize>
#include <memory>
#include <optional>

class BevelButton;
class Canvas;
class ListBox;
class PagePanel;
class ProgressWheel;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QImage;
class QLabel;
class QLineEdit;
class QMenu;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QSlider;
class QTcpSocket;
class StatusLabel;
class HardwareTable;
class QTreeWidgetItem;
class ICMPSocket;
class MailDialogue;
class MailView;
class MessageList;
class MessageRowItems;
class PingCommand;
class PingView;
class QTimer;
class RegisterIndex;
class TabPanel;
class TextArea;
namespace statsChart
{
enum class Choice;
}
namespace registerRows
{
class ListSorts;
}
class WindowSplitter;
class chartingPicture;
struct itemIconTemplate;
struct itemTemplate;
namespace panelRules
{
enum class Layout;
enum class Page;
} // namespace panelRules

using PictureRef = std::shared_ptr<QImage>;
using IconRef = std::shared_ptr<itemIconTemplate>;

// The document window: the one window in which a map is shown, edited and inventoried, on five tabs
// (0 Layout with its side panel and map canvas, 1 Hardware, 2 Software, 3 Statistics, 4 Messages). It
// holds interface state only; the document lives in globalCode and mailMethods. There is at most one
// open main window; instance() gives it, or builds a fresh one once the last has closed.
//
// Positions of controls are in points (pixels) from the top-left corner of the content area, below the
// menu bar, whatever container holds them; the content area is 700 by 525 when the window opens.
//
// The map canvas's editing state (CanvasEditState: gItemCanDrag, gMouseScroll and the rest) is the
// window's too.
class mainWnd : public QMainWindow,
                public SingleWindow<mainWnd>,
                public MenuClient,
                public DocumentView,
                public CanvasEditState,
                public DeviceListEditor,
                public RegisterListView
{
    Q_OBJECT

  public:
    // The open main window, or a new one, built, shown and opened. A request made while the window is
    // being built, from its Open event included, gets that window.
    static mainWnd *instance();
    // The open main window, or null when none is open; never builds one.
    static mainWnd *openInstance();
    // The provider the document core reaches the window through.
    static DocumentView *provide(bool make);

    // Localisable text of the class; nothing reads it.
    static QString kStrItemName();

    // The content area, which holds every control; its size is what the window's events call the
    // window's size.
    QWidget *contentArea() const { return content_; }
    QSize contentSize() const;
    // Sizes the window so that its content area has this size.
    void resizeContent(QSize size);

    // Control accessors, in control order. The three label arrays take the element's index.
    TabPanel *infoTabs() const { return infoTabs_; }
    PagePanel *controlsPanel() const { return controlsPanel_; }
    QLineEdit *itemNameEF() const { return itemNameEF_; }
    QComboBox *itemTypePop() const { return itemTypePop_; }
    QCheckBox *nonPrintingChk() const { return nonPrintingChk_; }
    QComboBox *workstationPop() const { return workstationPop_; }
    QLineEdit *systemSnEF() const { return systemSnEF_; }
    QComboBox *displaySizePop() const { return displaySizePop_; }
    QComboBox *displayPop() const { return displayPop_; }
    QLineEdit *displaySnEF() const { return displaySnEF_; }
    TextArea *workstationNotesEF() const { return workstationNotesEF_; }
    QLineEdit *systemEF() const { return systemEF_; }
    QLineEdit *ramEF() const { return ramEF_; }
    QLineEdit *vramEF() const { return vramEF_; }
    QLineEdit *storageEF() const { return storageEF_; }
    QLineEdit *freeStorageEF() const { return freeStorageEF_; }
    QLineEdit *linkEF() const { return linkEF_; }
    QLabel *propertyFld(int index) const { return propertyFld_.value(index); }
    QPushButton *linkBtn() const { return linkBtn_; }
    QLabel *networkFld01() const { return networkFld01_; }
    QLineEdit *dropNumberEF() const { return dropNumberEF_; }
    QLineEdit *ipAddressEF() const { return ipAddressEF_; }
    QLineEdit *machineNameEF() const { return machineNameEF_; }
    QLineEdit *ownerNameEF() const { return ownerNameEF_; }
    QComboBox *interfaceTypePop() const { return interfaceTypePop_; }
    QLineEdit *emailNameEF() const { return emailNameEF_; }
    QLineEdit *passwordEF() const { return passwordEF_; }
    QLineEdit *aliasesEF() const { return aliasesEF_; }
    BevelButton *addDeviceBtn() const { return addDeviceBtn_; }
    BevelButton *deleteDeviceBtn() const { return deleteDeviceBtn_; }
    ListBox *devicesLst() const { return devicesLst_; }
    QGroupBox *propertyBox() const { return propertyBox_; }
    QFrame *ImageWell1() const { return ImageWell1_; }
    Canvas *iconCnvs() const { return iconCnvs_; }
    QLabel *iconLabelFld() const { return iconLabelFld_; }
    QLabel *iconNumFld() const { return iconNumFld_; }
    QLabel *networkFld02() const { return networkFld02_; }
    QLabel *networkFld04() const { return networkFld04_; }
    QLabel *networkFld08() const { return networkFld08_; }
    QLabel *networkFld03() const { return networkFld03_; }
    QLabel *networkFld05() const { return networkFld05_; }
    QLabel *networkFld06() const { return networkFld06_; }
    QLabel *networkFld07() const { return networkFld07_; }
    ListBox *softwareLst() const { return softwareLst_; }
    QLineEdit *MACAddressEF() const { return MACAddressEF_; }
    QLabel *networkFld09() const { return networkFld09_; }
    QGroupBox *GroupBox3() const { return GroupBox3_; }
    QPushButton *pingBtn() const { return pingBtn_; }
    QLabel *pingStatusFld() const { return pingStatusFld_; }
    QTimer *TimeoutTimer() const { return TimeoutTimer_; }
    ICMPSocket *ICMPDataSocket() const { return ICMPDataSocket_; }
    QSlider *iconSldr() const { return iconSldr_; }
    WindowSplitter *WindowSplitter2() const { return WindowSplitter2_; }
    WindowSplitter *WindowSplitter1() const { return WindowSplitter1_; }
    BevelButton *softwareBBtn() const { return softwareBBtn_; }
    BevelButton *propertiesBBtn() const { return propertiesBBtn_; }
    BevelButton *networkBBtn() const { return networkBBtn_; }
    Canvas *drawingCanvas() const { return drawingCanvas_; }
    QFrame *Separator1() const { return Separator1_; }
    QFrame *Separator2() const { return Separator2_; }
    QScrollBar *horizontalScrollBar() const { return horizontalScrollBar_; }
    QScrollBar *verticalScrollBar() const { return verticalScrollBar_; }
    QFrame *Separator3() const { return Separator3_; }
    QGroupBox *GroupBox1() const { return GroupBox1_; }
    QCheckBox *systemChk() const { return systemChk_; }
    QCheckBox *memoryChk() const { return memoryChk_; }
    QCheckBox *videoChk() const { return videoChk_; }
    QCheckBox *networkChk() const { return networkChk_; }
    QCheckBox *emailChk() const { return emailChk_; }
    QFrame *Placard1() const { return Placard1_; }
    Canvas *bordersCnvs() const { return bordersCnvs_; }
    QLabel *statLabelsFld(int index) const { return statLabelsFld_.value(index); }
    QLabel *assignedFld() const { return assignedFld_; }
    QLabel *statsFld(int index) const { return statsFld_.value(index); }
    ListBox *systemBreakdownLst() const { return systemBreakdownLst_; }
    QLabel *breakdownFld1() const { return breakdownFld1_; }
    ListBox *softwareBreakdownLst() const { return softwareBreakdownLst_; }
    QLabel *breakdownFld2() const { return breakdownFld2_; }
    ListBox *hardwareLst() const { return hardwareLst_; }
    BevelButton *devicesBBtn() const { return devicesBBtn_; }
    StatusLabel *messageStatusFld() const { return messageStatusFld_; }
    BevelButton *addItemBtn() const { return addItemBtn_; }
    BevelButton *deleteItemBtn() const { return deleteItemBtn_; }
    BevelButton *messagesBtn() const { return messagesBtn_; }
    QPushButton *editItemBtn() const { return editItemBtn_; }
    BevelButton *completeMessageBtn() const { return completeMessageBtn_; }
    QComboBox *usersPop() const { return usersPop_; }
    QLabel *filterFld() const { return filterFld_; }
    BevelButton *deleteMessageBtn() const { return deleteMessageBtn_; }
    QLineEdit *filterEF() const { return filterEF_; }
    ListBox *messagesLst() const { return messagesLst_; }
    QPlainTextEdit *messageContentsEF() const { return messageContentsEF_; }
    ListBox *devicesBreakdownLst() const { return devicesBreakdownLst_; }
    QLabel *breakdownFld3() const { return breakdownFld3_; }
    WindowSplitter *WindowSplitter3() const { return WindowSplitter3_; }
    Canvas *chartCnvs() const { return chartCnvs_; }
    QComboBox *chartPop() const { return chartPop_; }
    ListBox *softwareMasterLst() const { return softwareMasterLst_; }
    QGroupBox *GroupBox2() const { return GroupBox2_; }
    Canvas *softwareItemInfoCnvs() const { return softwareItemInfoCnvs_; }
    ProgressWheel *messageArrows() const { return messageArrows_; }
    QTimer *dblClickTimer() const { return dblClickTimer_; }
    QTimer *mailTimer() const { return mailTimer_; }
    QTcpSocket *mailSocket() const { return mailSocket_; }
    // The fetch and the reply that run over mailSocket.
    MailDialogue *mailDialogue() const { return mail_.get(); }
    QTimer *messageDisplayTimr() const { return messageDisplayTimr_; }

    // Control event handlers. Those of the map canvas, the scroll bars and the double-click timer belong
    // to map editing; the side panel's to the properties panel; the hardware tab's and the register's to
    // the inventory; the statistics tab's and the splitters' to the statistics; the messages tab's and
    // the mail timer's and socket's to the mailbox; the ping's to the ping; drawingCanvas_Paint and
    // messageDisplayTimr_Action to the map drawing.
    void infoTabs_Change();
    void itemNameEF_TextChange();
    bool itemNameEF_KeyDown(const QString &key);
    bool itemTypePop_MouseDown(int x, int y);
    void itemTypePop_Open();
    void itemTypePop_Change();
    void nonPrintingChk_Action();
    bool workstationPop_MouseDown(int x, int y);
    void workstationPop_Open();
    void workstationPop_Change();
    void displaySizePop_Change();
    void displaySizePop_Open();
    bool displayPop_MouseDown(int x, int y);
    void displayPop_Change();
    void displayPop_Open();
    bool workstationNotesEF_KeyDown(const QString &key);
    QString workstationNotesEF_Entering(const QString &text) const;
    void linkBtn_Action();
    void dropNumberEF_TextChange();
    bool interfaceTypePop_MouseDown(int x, int y);
    void interfaceTypePop_Open();
    void interfaceTypePop_Change();
    void addDeviceBtn_Action();
    void deleteDeviceBtn_Action();
    void devicesLst_DoubleClick();
    void devicesLst_Change();
    void iconCnvs_Paint(QPainter &g);
    void softwareLst_CollapseRow(int row);
    void softwareLst_ExpandRow(int row);
    void softwareLst_Open();
    void pingBtn_Action();
    void TimeoutTimer_Action();
    void ICMPDataSocket_Error(int code);
    void ICMPDataSocket_DataAvailable();
    void iconSldr_MouseEnter();
    void iconSldr_MouseExit();
    void iconSldr_ValueChanged();
    void WindowSplitter2_SplitterMoved(int x, int y);
    void WindowSplitter2_Open();
    void WindowSplitter1_Open();
    void WindowSplitter1_SplitterMoved(int x, int y);
    void softwareBBtn_Action();
    void propertiesBBtn_Action();
    void networkBBtn_Action();
    void drawingCanvas_MouseExit();
    void drawingCanvas_MouseDrag(int x, int y);
    void drawingCanvas_MouseMove(int x, int y);
    void drawingCanvas_MouseUp(int x, int y);
    bool drawingCanvas_MouseDown(int x, int y);
    bool drawingCanvas_MouseWheel(int x, int y, int deltaX, int deltaY, bool sideways);
    void drawingCanvas_Paint(QPainter &g);
    bool drawingCanvas_ConstructContextualMenu(QMenu &base, int x, int y);
    bool drawingCanvas_ContextualMenuAction(QAction *hitItem);
    void horizontalScrollBar_ValueChanged();
    void verticalScrollBar_ValueChanged();
    void systemChk_Action();
    void memoryChk_Action();
    void videoChk_Action();
    void networkChk_Action();
    void emailChk_Action();
    void bordersCnvs_Open();
    void bordersCnvs_Paint(QPainter &g);
    bool hardwareLst_HeaderPressed(int column);
    bool hardwareLst_CellClick(int row, int column, int x, int y);
    void hardwareLst_Open();
    void hardwareLst_CellLostFocus(int row, int column);
    void devicesBBtn_Action();
    void addItemBtn_Action();
    void deleteItemBtn_Action();
    void messagesBtn_Action();
    void editItemBtn_Action();
    void completeMessageBtn_Action();
    void usersPop_Change();
    void deleteMessageBtn_Action();
    void filterEF_TextChange();
    void messagesLst_Open();
    void messagesLst_Change();
    void WindowSplitter3_SplitterMoved(int x, int y);
    void WindowSplitter3_Open();
    void chartCnvs_Paint(QPainter &g);
    void chartCnvs_PixelRatioChange();
    void chartPop_Change();
    void chartPop_Open();
    void softwareMasterLst_Open();
    void softwareMasterLst_CollapseRow(int row);
    void softwareMasterLst_ExpandRow(int row);
    bool softwareMasterLst_SortColumn(int column);
    void softwareMasterLst_DoubleClick();
    void softwareMasterLst_Change();
    bool softwareMasterLst_CellBackgroundPaint(QPainter &g, int row, int column);
    void softwareItemInfoCnvs_Paint(QPainter &g);
    void softwareItemInfoCnvs_PixelRatioChange();
    void dblClickTimer_Action();
    void mailTimer_Action();
    void mailSocket_Error();
    void mailSocket_DataAvailable();
    void messageDisplayTimr_Action();

    // Menu-item accessors: the item of that name in the application's one menu bar, looked up at every
    // call (a menu or submenu as its title action).
    QAction *HelpMenu() const;
    QAction *HelpPreferences() const;
    QAction *AppleAboutVantor() const;
    QAction *HelpVantorHomepage() const;
    QAction *UntitledMenu0() const;
    QAction *WindowsMessages() const;
    QAction *WindowsStat() const;
    QAction *SiteShowSoftware() const;
    QAction *SiteShowHardware() const;
    QAction *showLayoutMI() const;
    QAction *SIteMenu() const;
    QAction *MapView() const;
    QAction *ViewBackgroundImage() const;
    QAction *ViewDropNumbers() const;
    QAction *ViewLinks() const;
    QAction *MapSnapToItems() const;
    QAction *MapSnaptoGrid() const;
    QAction *SiteGrid() const;
    QAction *MapNodeGrouping() const;
    QAction *UntitledMenu2() const;
    QAction *siteReorderItems() const;
    QAction *SiteLockItems() const;
    QAction *SiteDuplicateItem() const;
    QAction *SiteDeleteItem() const;
    QAction *SiteAddItem() const;
    QAction *UntitledMenu3() const;
    QAction *MapSettings() const;
    QAction *UntitledMenu4() const;
    QAction *EditPaste() const;
    QAction *EditCopy() const;
    QAction *EditCut() const;
    QAction *UntitledMenu5() const;
    QAction *FileQuit() const;
    QAction *UntitledMenu6() const;
    QAction *PrintSub() const;
    QAction *filePrintImage() const;
    QAction *FilePrint() const;
    QAction *FilePageSetup() const;
    QAction *UntitledMenu7() const;
    QAction *FileSaveAs() const;
    QAction *FileSave() const;
    QAction *FileClose() const;
    QAction *FileOpen() const;
    QAction *FileNew() const;

    // The names of the menu items this window carries out, in binding order.
    static QStringList menuHandlerNames();

    // Window events.
    bool Event_CancelClose(bool appQuitting);
    void Event_Resized();
    void Event_EnableMenuItems();
    bool Event_KeyDown(const QString &key);
    void Event_Open();
    void Event_Activate();
    void Event_Deactivate();

    // Menu handlers, bound by item name; true when the command is handled.
    bool _FilePageSetup_Action();
    bool _AppleAboutVantor_Action();
    bool _SiteGrid_Action();
    bool _filePrintImage_Action();
    bool _FileOpen_Action();
    bool _FileNew_Action();
    bool _FileSaveAs_Action();
    bool _FileSave_Action();
    bool _FileQuit_Action();
    bool _SiteLockItems_Action();
    bool _siteReorderItems_Action();
    bool _SiteShowHardware_Action();
    bool _SiteShowSoftware_Action();
    bool _showLayoutMI_Action();
    bool _FileClose_Action();
    bool _MapSnapToItems_Action();
    bool _SiteAddItem_Action();
    bool _SiteDeleteItem_Action();
    bool _WindowsMessages_Action();
    bool _WindowsStat_Action();
    bool _ViewLinks_Action();
    bool _ViewDropNumbers_Action();
    bool _HelpVantorHomepage_Action();
    bool _MapSettings_Action();
    bool _MapSnaptoGrid_Action();
    bool _MapNodeGrouping_Action();
    bool _ViewBackgroundImage_Action();
    bool _FilePrint_Action();
    bool _SiteDuplicateItem_Action();
    bool _HelpPreferences_Action();

    // Methods of the subsystems that work on the window.
    int mouseInItem(int x, int y);
    int mouseInTitle(int x, int y);
    void mouseInButtons(int x, int y);
    void hideControls();
    void loadSoftwareList();
    void printSoftwareList();
    void printLayout(bool mapOnly);
    void drawStats();
    // Places the totals box's captions, values, frames and leader lines for the texts they show, and
    // redraws the frame lines.
    void layoutTotalsBox();
    void loadHardwareList();
    void refreshItemType();
    void loadLinkedFile();
    void showControls(const QString &group);
    // Sets the text font of most controls to "Arial"; nothing calls it.
    void adjustControlFont();
    void setupColorPalette();
    // Builds the Statistics tab's chart for the chart chosen in its popup into barChart, from the texts
    // and rows the tab shows; the canvas is its callers' to repaint.
    void createPieChart();
    void drawSoftwareInfo(bool windowActive);
    PictureRef drawSiteLicenseBadge(int count);
    void printStatisticsList();
    void duplicateSelItem();

    // The cells of a register list row; empty past the last row.
    QStringList softwareRowCells(int row) const;

    // The module routines of other subsystems that the tab switch calls on this window.
    void updateSoftwareUsers();
    // Fills the Messages list anew with the requests that the Filter field's text selects. A given
    // selected request is the one selected afterwards (none when the list does not show it); without one,
    // the request selected before stays selected while it shows.
    void displayMessages(const MessageRef &selected = nullptr);

    // The properties panel: enables the page buttons for the selected item's kind (a kind of none of the
    // five keys leaves them as they are).
    void updateBBtns();
    // The picture the icon preview shows: the one set last of the item's icon and the preview's backdrop.
    PictureRef iconPreview() const;

    // MenuClient
    QWidget *menuWindow() override { return this; }
    bool isDocumentWindow() const override { return true; }
    void enableMenuItems(Menu &menu) override;
    bool menuAction(const QString &itemName) override;

    // DocumentView
    void setTitle(const QString &title) override;
    void setLeft(int left) override;
    void fillTypePopup(TypePopup popup, const QStringList &names, bool selectOther) override;
    void showViewFlags() override;
    bool makePagePicture(QSize size) override;
    void setItemSize() override;
    void updateProperties() override;
    void saveProperties() override;
    void offScreenDraw() override;
    void redrawMapParts(const QList<QRect> &parts) override;
    int canvasWidth() override;
    CanvasState canvasState() override;
    void showPagePicture() override;
    void showPageParts(const QList<QRect> &parts) override;
    void fitToPage(QSize window, QSize maximum, QSize canvas) override;
    void closeWithoutActions() override;
    void setMessagesButtonEnabled(bool enabled) override;
    void showLayoutTab() override;
    void itemsRemoved() override;

    // DeviceListEditor: the devices list of the properties panel, for the device dialog.
    bool rewriteSelectedDevice(const QString &description) override;
    void addDevice(const QString &description) override;
    void sortDevices() override;

    // RegisterListView: the Software tab's register list, for the software item dialog.
    QStringList selectedSoftwareRow() const override;
    void reloadSoftwareList() override;

    // Interface state; every new window starts from these values.
    bool gUserSelecting = false;
    int gPrevTab = 0;
    std::shared_ptr<chartingPicture> barChart;
    QList<QColor> colorPalette;
    PictureRef gSoftwareInfoPic;
    // The page group that the panel's field layout was last fitted for; nothing reads it.
    QString gCurControlGroup;

  protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    QString trimString(const QString &text, int width);

    bool gAdjustingSlider = false;
    PictureRef gGraphicsWorld;
    // Per popup of the panel with a separator row: the row selected before, which a chosen separator
    // gives way to.
    QHash<const QComboBox *, int> gPrevPopIndex;

  private:
    using MenuHandler = bool (mainWnd::*)();

    mainWnd();
    ~mainWnd() override;

    // Construction steps.
    void Layout();
    void CreateControls();
    void _CreateControls0(); // the tab control and the layout tab's frame
    void _CreateControls1(); // side panel, properties page
    void _CreateControls2(); // side panel, software, devices and network pages
    void _CreateControls3(); // the hardware, software, statistics and messages tabs
    void _CreateControls4(); // timers and sockets
    void bindControlEvents();
    void AddMenuHandlers();
    // The controls' own Open events, run once the controls exist and before the window's.
    void openControls();
    // The item buttons around the selected item show their plain pictures from the first redraw on.
    void initItemButtons();
    // A command about to act on the selected item from another tab shows it on the layout tab first.
    void showSelectedItem();
    // The "Assigned To" popup shows the user of the register row with these cells, or none.
    void showAssignedUser(const QStringList &cells);
    // The dialogs this window handed itself to reach it no more: it is closed, or going.
    void withdrawFromDialogs();

    // The properties panel's steps.
    BevelButton *pageButton(panelRules::Page page) const;
    void pageButtonPressed(panelRules::Page page);
    void fillPropertiesPage(const itemTemplate &item);
    void fillSoftwarePage(const itemTemplate &item);
    void fillDevicesPage(const itemTemplate &item);
    void fillNetworkPage(const itemTemplate &item);
    void showItemIcon(const QList<IconRef> &icons, const QString &name);
    void showLinkTarget(const QString &itemLink);
    void setIconBackdrop(const PictureRef &picture);
    void showCurIcon(const PictureRef &picture);
    // Selects the row of a record's value, appending it after a separator where allowed; the value is what
    // the write-back keeps until the user chooses a row.
    void selectRowByValue(QComboBox *popup, const QString &value, bool append);
    // The value a popup stands for in the write-back: the record's while the user has not chosen a row.
    QString popupValue(QComboBox *popup) const;
    // The user chose a row: the record's value gives way to it.
    void popupChosen(QComboBox *popup);
    // A chosen separator gives way to the popup's previous row; true when it did.
    bool revertSeparator(QComboBox *popup);
    // The selected item's record as writing the panel back would leave it; linkTaken, when given, is set
    // when the map file chosen or resolved for a link item would be stored.
    itemTemplate panelRecord(const itemTemplate &record, bool *linkTaken = nullptr) const;
    // The user edited a field that reaches the item only at the write-back.
    void panelFieldEdited();
    void layoutPropertiesPage(panelRules::Layout layout);
    void layoutNetworkPage(panelRules::Layout layout);

    // Keeps a control's edges at their distances from the window's edges they are anchored to.
    void anchor(QWidget *control, Qt::Edges edges);
    void applyAnchors(QSize from, QSize to);
    void contentResized(QSize size);
    // Places the window so that its whole frame, title bar included, lies within its screen's available
    // area, as near to wanted (the frame's top-left corner) as that allows, made smaller when the frame is
    // larger than the area. Until the window manager has framed the window its frame is not known: the
    // placement is made again, once, when it is.
    void keepFrameOnScreen(QPoint wanted);

    QWidget *content_ = nullptr;
    QSize laidOutSize_;
    bool opened_ = false;
    // Where the frame was wanted while its size was not known yet.
    std::optional<QPoint> placeWhenFramed_;

    struct Anchored {
        QWidget *control;
        Qt::Edges edges;
    };
    QList<Anchored> anchored_;
    QHash<QString, MenuHandler> menuHandlers_;

    PictureRef totalsBorders;
    totalsBox::Layout totalsLayout_ = totalsBox::layout({}, {}, 0);

    // The register list's lookups, made by each fill of the list from the register it showed.
    std::shared_ptr<RegisterIndex> softwareIndex_;
    // The information card's look at its last drawing: true active, false dimmed.
    bool softwareInfoActive_ = false;
    // The sorts since the list was last filled, which put its rows in their order.
    std::shared_ptr<registerRows::ListSorts> softwareSorts_;
    // Removes the seat rows that opening this folder row inserted below it.
    void removeSeatRows(QTreeWidgetItem *folder);
    // Shows a single licence's row (entry: its register position) with its new user, in its place.
    void showAssignedRow(QTreeWidgetItem *row, int entry);
    // The chart that the Statistics tab's popup chooses.
    statsChart::Choice chosenChart() const;
    // Reports an output that refused a page of a printout, naming outputFile (none for a printer) with
    // the system's reason.
    static void reportPrintFailure(const QString &outputFile);
    // Marks the open window's title while the map has unsaved changes: the listener of
    // globalCode::gDocumentChanged.
    static void showDocumentChanged(bool changed);

    // The ping of the network page and the window as the ping sees it.
    void makePing();
    std::unique_ptr<PingView> pingView_;
    std::unique_ptr<PingCommand> ping_;

    // The hardware list's table of rows, made with the list.
    std::shared_ptr<HardwareTable> hardwareTable_;

    // The mail dialogues over mailSocket and the window as they see it.
    void makeMail();
    std::unique_ptr<MailView> mailView_;
    std::unique_ptr<MailDialogue> mail_;

    // The Messages tab's list: its rows' cells and the rows themselves, kept between rebuilds.
    std::shared_ptr<MessageList> messageList_;
    std::shared_ptr<MessageRowItems> messageRows_;
    QTreeWidgetItem *selectedMessageRow() const;
    // A row's picture, by MessageList::Picture; loaded once.
    QIcon messageRowPicture(int picture);
    QHash<int, QIcon> messageRowPictures_;

    // The properties panel's state besides its controls: the records' values that popups show without
    // the user's choice, and the icon preview's backdrop and whether it was set after the item's icon.
    QHash<const QComboBox *, QString> recordValues_;
    PictureRef iconBackdrop_;
    bool iconBackdropShown_ = false;

    TabPanel *infoTabs_ = nullptr;
    PagePanel *controlsPanel_ = nullptr;
    QLineEdit *itemNameEF_ = nullptr;
    QComboBox *itemTypePop_ = nullptr;
    QCheckBox *nonPrintingChk_ = nullptr;
    QComboBox *workstationPop_ = nullptr;
    QLineEdit *systemSnEF_ = nullptr;
    QComboBox *displaySizePop_ = nullptr;
    QComboBox *displayPop_ = nullptr;
    QLineEdit *displaySnEF_ = nullptr;
    TextArea *workstationNotesEF_ = nullptr;
    QLineEdit *systemEF_ = nullptr;
    QLineEdit *ramEF_ = nullptr;
    QLineEdit *vramEF_ = nullptr;
    QLineEdit *storageEF_ = nullptr;
    QLineEdit *freeStorageEF_ = nullptr;
    QLineEdit *linkEF_ = nullptr;
    QList<QLabel *> propertyFld_;
    QPushButton *linkBtn_ = nullptr;
    QLabel *networkFld01_ = nullptr;
    QLineEdit *dropNumberEF_ = nullptr;
    QLineEdit *ipAddressEF_ = nullptr;
    QLineEdit *machineNameEF_ = nullptr;
    QLineEdit *ownerNameEF_ = nullptr;
    QComboBox *interfaceTypePop_ = nullptr;
    QLineEdit *emailNameEF_ = nullptr;
    QLineEdit *passwordEF_ = nullptr;
    QLineEdit *aliasesEF_ = nullptr;
    BevelButton *addDeviceBtn_ = nullptr;
    BevelButton *deleteDeviceBtn_ = nullptr;
    ListBox *devicesLst_ = nullptr;
    QGroupBox *propertyBox_ = nullptr;
    QFrame *ImageWell1_ = nullptr;
    Canvas *iconCnvs_ = nullptr;
    QLabel *iconLabelFld_ = nullptr;
    QLabel *iconNumFld_ = nullptr;
    QLabel *networkFld02_ = nullptr;
    QLabel *networkFld04_ = nullptr;
    QLabel *networkFld08_ = nullptr;
    QLabel *networkFld03_ = nullptr;
    QLabel *networkFld05_ = nullptr;
    QLabel *networkFld06_ = nullptr;
    QLabel *networkFld07_ = nullptr;
    ListBox *softwareLst_ = nullptr;
    QLineEdit *MACAddressEF_ = nullptr;
    QLabel *networkFld09_ = nullptr;
    QGroupBox *GroupBox3_ = nullptr;
    QPushButton *pingBtn_ = nullptr;
    QLabel *pingStatusFld_ = nullptr;
    QTimer *TimeoutTimer_ = nullptr;
    ICMPSocket *ICMPDataSocket_ = nullptr;
    QSlider *iconSldr_ = nullptr;
    WindowSplitter *WindowSplitter2_ = nullptr;
    WindowSplitter *WindowSplitter1_ = nullptr;
    BevelButton *softwareBBtn_ = nullptr;
    BevelButton *propertiesBBtn_ = nullptr;
    BevelButton *networkBBtn_ = nullptr;
    Canvas *drawingCanvas_ = nullptr;
    QFrame *Separator1_ = nullptr;
    QFrame *Separator2_ = nullptr;
    QScrollBar *horizontalScrollBar_ = nullptr;
    QScrollBar *verticalScrollBar_ = nullptr;
    QFrame *Separator3_ = nullptr;
    QGroupBox *GroupBox1_ = nullptr;
    QCheckBox *systemChk_ = nullptr;
    QCheckBox *memoryChk_ = nullptr;
    QCheckBox *videoChk_ = nullptr;
    QCheckBox *networkChk_ = nullptr;
    QCheckBox *emailChk_ = nullptr;
    QFrame *Placard1_ = nullptr;
    Canvas *bordersCnvs_ = nullptr;
    QList<QLabel *> statLabelsFld_;
    QLabel *assignedFld_ = nullptr;
    QList<QLabel *> statsFld_;
    ListBox *systemBreakdownLst_ = nullptr;
    QLabel *breakdownFld1_ = nullptr;
    ListBox *softwareBreakdownLst_ = nullptr;
    QLabel *breakdownFld2_ = nullptr;
    ListBox *hardwareLst_ = nullptr;
    BevelButton *devicesBBtn_ = nullptr;
    StatusLabel *messageStatusFld_ = nullptr;
    BevelButton *addItemBtn_ = nullptr;
    BevelButton *deleteItemBtn_ = nullptr;
    BevelButton *messagesBtn_ = nullptr;
    QPushButton *editItemBtn_ = nullptr;
    BevelButton *completeMessageBtn_ = nullptr;
    QComboBox *usersPop_ = nullptr;
    QLabel *filterFld_ = nullptr;
    BevelButton *deleteMessageBtn_ = nullptr;
    QLineEdit *filterEF_ = nullptr;
    ListBox *messagesLst_ = nullptr;
    QPlainTextEdit *messageContentsEF_ = nullptr;
    ListBox *devicesBreakdownLst_ = nullptr;
    QLabel *breakdownFld3_ = nullptr;
    WindowSplitter *WindowSplitter3_ = nullptr;
    Canvas *chartCnvs_ = nullptr;
    QComboBox *chartPop_ = nullptr;
    ListBox *softwareMasterLst_ = nullptr;
    QGroupBox *GroupBox2_ = nullptr;
    Canvas *softwareItemInfoCnvs_ = nullptr;
    ProgressWheel *messageArrows_ = nullptr;
    QTimer *dblClickTimer_ = nullptr;
    QTimer *mailTimer_ = nullptr;
    QTcpSocket *mailSocket_ = nullptr;
    QTimer *messageDisplayTimr_ = nullptr;
};
