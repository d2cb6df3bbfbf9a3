// The main window's construction: its own settings and every control with its place, settings and
// event bindings.

#include "mainwindow/mainwnd.h"

#include "ping/icmpsocket.h"

#include "app/projectpictures.h"
#include "app/ui/menu.h"
#include "inventory/registerrows.h"
#include "render/mapdrawing.h"
#include "render/pixelfont.h"
#include "widgets/bevelbutton.h"
#include "widgets/canvas.h"
#include "widgets/listbox.h"
#include "widgets/pagepanel.h"
#include "widgets/progresswheel.h"
#include "widgets/statuslabel.h"
#include "widgets/tabpanel.h"
#include "widgets/textarea.h"
#include "widgets/typingfilter.h"
#include "widgets/windowsplitter.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTcpSocket>
#include <QTimer>

namespace
{

// The content area's size when the window opens, which is also its smallest.
constexpr QSize kOpenSize(700, 525);
// The content area's largest size, set as its maximum in Layout; with kOpenSize as the smallest,
// the content area's size never drops below the size the control places were given for.
constexpr QSize kLargestSize(32000, 32000);

// Gives a single control its object name from a Latin-1 string; controls that belong to an array
// go through nameElement instead, so they also carry their index.
void name(QWidget *control, const char *controlName)
{
    control->setObjectName(QString::fromLatin1(controlName));
}

// The element of a control array: added under the array's name with its index.
void nameElement(QWidget *control, const char *arrayName, int index)
{
    // Every element of an array gets the same object name, so elements are told apart only by the
    // "index" property set next; propertyFld_, statLabelsFld_ and statsFld_ are named this way.
    control->setObjectName(QString::fromLatin1(arrayName));
    control->setProperty("index", index);
}

} // namespace

// Sets up the window itself and its empty content area, before any control exists. The content
// area gets a fixed gray background, its size limits and this window as its event filter, so its
// resizes reach eventFilter and from there contentResized. laidOutSize_ is set to the open size
// last: it is the size the control places in _CreateControls0 to _CreateControls4 are given for,
// and every later anchor move is worked out from it.
void mainWnd::Layout()
{
    // Qt deletes the window object once it is closed, and with it every control, timer and socket
    // made with this window as owner.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("mainWnd"));
    setTitle(QStringLiteral("Untitled Vantor"));
    // With CustomizeWindowHint only the hints listed take effect, so the title bar offers a close
    // and a minimize button but no maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);

    // The application's one menu bar: its menus, and so its actions, are shared with every window.
    for (QMenu *menu : Menu::instance()->menus())
        menuBar()->addMenu(menu);

    // Every control is built inside this widget or inside a container within it, and all control
    // places are given in its coordinates.
    content_ = new QWidget(this);
    content_->setObjectName(QStringLiteral("content"));
    QPalette palette = content_->palette();
    // The gray fills the background only because of setAutoFillBackground below; without it the
    // palette's Window color would not be painted.
    palette.setColor(QPalette::Window, QColor(229, 229, 229));
    content_->setPalette(palette);
    content_->setAutoFillBackground(true);
    // Holding the content area at kOpenSize or larger keeps every anchored control at least as
    // large as it was built, since anchors only add the growth beyond the open size.
    content_->setMinimumSize(kOpenSize);
    content_->setMaximumSize(kLargestSize);
    // Only the content area's Resize events are acted on for this widget in eventFilter; all other
    // events on it pass through.
    content_->installEventFilter(this);
    setCentralWidget(content_);
    // contentResized returns at once while infoTabs_ is still null, so this first resize moves no
    // control.
    resizeContent(kOpenSize);
    laidOutSize_ = kOpenSize;
}

// Builds every control, then ties their events to the handlers. The order matters:
// _CreateControls0 makes infoTabs_ and controlsPanel_, whose pages _CreateControls1 to
// _CreateControls3 build into, and each container is placed before its contents, since
// Builder::place measures from the container's place at that moment. The frames are lowered so
// that controls built in their container but standing over them, such as itemTypePop_ over
// propertyBox_ or statsFld_ over Placard1_, take their own clicks.
void mainWnd::CreateControls()
{
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
    _CreateControls3();
    _CreateControls4();
    // Frames that others stand in front of take no clicks from them.
    for (QWidget *frame : {static_cast<QWidget *>(propertyBox_), static_cast<QWidget *>(GroupBox3_),
                           static_cast<QWidget *>(GroupBox1_), static_cast<QWidget *>(Placard1_)})
        frame->lower();
    // Binding comes last because it reaches every control, timer and socket pointer made above.
    bindControlEvents();
}

namespace
{

// Builds the controls of one container at their places in the content area.
class Builder
{
  public:
    // content is the widget whose coordinates all places are given in; container is the parent
    // each new control is made in, unless a helper's in argument names another.
    Builder(QWidget *content, QWidget *container) : content_(content), container_(container) {}

    // Lets one Builder go on from page to page of a tab panel or page panel, as _CreateControls2
    // and _CreateControls3 do.
    void setContainer(QWidget *container) { container_ = container; }
    QWidget *container() const { return container_; }

    // Turns a place given in content-area coordinates into one in the control's parent by
    // subtracting the parent's offset within the content area. For example, if the parent sits at
    // (13, 93) in the content area, a control given (139, 103) lands at (126, 10) within it. The
    // parent must already be placed and lie within the content area, or the offset is measured
    // wrongly.
    template <class Control> Control *place(Control *control, int left, int top, int width, int height)
    {
        const QPoint origin = control->parentWidget() == content_
                                  ? QPoint()
                                  : control->parentWidget()->mapTo(content_, QPoint());
        control->setGeometry(left - origin.x(), top - origin.y(), width, height);
        return control;
    }

    // Plain text keeps characters such as angle brackets from being read as rich text; the label
    // wraps its words unless singleLine is set, and never takes the focus, so it drops out of the
    // tab order.
    QLabel *label(const char *controlName, int left, int top, int width, int height, const QString &text,
                  bool singleLine = false, QWidget *in = nullptr)
    {
        auto *control = new QLabel(in ? in : container_);
        name(control, controlName);
        control->setTextFormat(Qt::PlainText);
        control->setText(text);
        control->setFont(pixelFont(9));
        control->setWordWrap(!singleLine);
        control->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        control->setFocusPolicy(Qt::NoFocus);
        return place(control, left, top, width, height);
    }

    // The TypingFilter gets the length limit and the characters to refuse; itemNameEF_, for
    // example, passes "," as refused and the number fields pass a limit of 20.
    QLineEdit *textField(const char *controlName, int left, int top, int width, int height, int maxLength = 0,
                         const QString &refused = QString())
    {
        auto *control = new QLineEdit(container_);
        name(control, controlName);
        control->setFont(pixelFont(9));
        TypingFilter::install(control, {maxLength, refused});
        return place(control, left, top, width, height);
    }

    // The area wraps at its own width, always shows a vertical bar and never a horizontal one, and
    // hands Tab on to the next control instead of typing a tab character.
    TextArea *textArea(const char *controlName, int left, int top, int width, int height)
    {
        auto *control = new TextArea(container_);
        name(control, controlName);
        control->setFont(pixelFont(9));
        control->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        control->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        control->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        control->setTabChangesFocus(true);
        // The selection shows only while the area has the focus.
        QPalette palette = control->palette();
        palette.setColor(QPalette::Inactive, QPalette::Highlight,
                         palette.color(QPalette::Inactive, QPalette::Base));
        palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                         palette.color(QPalette::Inactive, QPalette::Text));
        control->setPalette(palette);
        return place(control, left, top, width, height);
    }

    // Rows given here are added in order; popups built with none, such as workstationPop_, are
    // left empty here.
    QComboBox *popup(const char *controlName, int left, int top, int width, int height,
                     const QStringList &rows = {})
    {
        auto *control = new QComboBox(container_);
        name(control, controlName);
        control->setFont(pixelFont(9));
        control->addItems(rows);
        return place(control, left, top, width, height);
    }

    // The checked state is set before any signal is connected, so systemChk_ starting on does not
    // call systemChk_Action.
    QCheckBox *checkBox(const char *controlName, int left, int top, int width, int height,
                        const QString &text, bool on = false)
    {
        auto *control = new QCheckBox(text, container_);
        name(control, controlName);
        control->setFont(pixelFont(9));
        control->setChecked(on);
        return place(control, left, top, width, height);
    }

    // Both default flags are cleared so that no push button becomes the default one that the
    // Return key presses.
    QPushButton *pushButton(const char *controlName, int left, int top, int width, int height,
                            const QString &text, int textSize = 9, QWidget *in = nullptr)
    {
        auto *control = new QPushButton(text, in ? in : container_);
        name(control, controlName);
        control->setFont(pixelFont(textSize));
        control->setAutoDefault(false);
        control->setDefault(false);
        return place(control, left, top, width, height);
    }

    // The picture is optional: a null PictureRef leaves a text-only button, as on the page
    // buttons, while the message buttons pass one.
    BevelButton *bevelButton(const char *controlName, int left, int top, int width, int height,
                             const QString &text, int textSize = 9, const PictureRef &picture = nullptr)
    {
        auto *control = new BevelButton(text, container_);
        name(control, controlName);
        if (picture)
            control->setPicture(*picture);
        control->setFont(pixelFont(textSize));
        return place(control, left, top, width, height);
    }

    // Column widths are given as one string, as percentages, plain numbers or a mix; an empty
    // string passes on as empty.
    ListBox *listBox(const char *controlName, int left, int top, int width, int height, int columns,
                     const QString &widths = QString())
    {
        auto *control = new ListBox(columns, container_);
        name(control, controlName);
        control->setFont(pixelFont(9));
        place(control, left, top, width, height);
        control->setColumnWidths(widths);
        return control;
    }

    // A textSize of zero or less keeps the font the group box would otherwise have; GroupBox2_
    // uses this with an empty caption. bold applies only when a size is given.
    QGroupBox *groupBox(const char *controlName, int left, int top, int width, int height,
                        const QString &caption, int textSize = 9, bool bold = true)
    {
        auto *control = new QGroupBox(caption, container_);
        name(control, controlName);
        if (textSize > 0)
            control->setFont(pixelFont(textSize, QString(), bold));
        return place(control, left, top, width, height);
    }

    // shape and shadow are QFrame flags combined into one frame style, such as HLine with Sunken
    // for the separators.
    QFrame *frame(const char *controlName, int left, int top, int width, int height, int shape, int shadow,
                  QWidget *in = nullptr)
    {
        auto *control = new QFrame(in ? in : container_);
        name(control, controlName);
        control->setFrameStyle(shape | shadow);
        return place(control, left, top, width, height);
    }

    Canvas *canvas(const char *controlName, int left, int top, int width, int height, QWidget *in = nullptr)
    {
        auto *control = new Canvas(in ? in : container_);
        name(control, controlName);
        return place(control, left, top, width, height);
    }

    // Each bar starts disabled at 0 in a range of 0 to 100, with a single step of 10 and the given
    // page step (10 for the horizontal bar, 25 for the vertical one). Tracking makes valueChanged
    // come while the thumb is dragged, not only when it is let go.
    QScrollBar *scrollBar(const char *controlName, Qt::Orientation orientation, int left, int top, int width,
                          int height, int pageStep)
    {
        auto *control = new QScrollBar(orientation, container_);
        name(control, controlName);
        control->setRange(0, 100);
        control->setValue(0);
        control->setSingleStep(10);
        control->setPageStep(pageStep);
        control->setTracking(true);
        control->setFocusPolicy(Qt::StrongFocus);
        control->setEnabled(false);
        return place(control, left, top, width, height);
    }

    // The splitter is only placed and named here; its events are bound in bindControlEvents.
    WindowSplitter *splitter(const char *controlName, int left, int top, int width, int height)
    {
        auto *control = new WindowSplitter(container_);
        name(control, controlName);
        return place(control, left, top, width, height);
    }

  private:
    QWidget *content_;
    QWidget *container_;
};

// The timer belongs to owner and goes with it; period is in milliseconds, and a single-shot timer
// fires once for each start.
QTimer *timer(QObject *owner, const char *controlName, int period, bool singleShot)
{
    auto *control = new QTimer(owner);
    control->setObjectName(QString::fromLatin1(controlName));
    control->setInterval(period);
    control->setSingleShot(singleShot);
    return control;
}

// Chains the controls into the tab order pair by pair: for {a, b, c} it sets a before b, then b
// before c. With one control or none nothing is set.
void focusChain(std::initializer_list<QWidget *> controls)
{
    QWidget *previous = nullptr;
    for (QWidget *control : controls) {
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

} // namespace

// Builds the tab panel, whose page indices 0 to 4 are layout, hardware, software, statistics and
// messages, as WindowEditView relies on with 0 and 4, and fills the layout page. The tab panel is
// anchored first of all controls, so in applyAnchors it moves before anything it holds.
void mainWnd::_CreateControls0()
{
    infoTabs_ =
        new TabPanel({QStringLiteral("layout"), QStringLiteral("hardware"), QStringLiteral("software"),
                      QStringLiteral("statistics"), QStringLiteral("messages")},
                     content_);
    name(infoTabs_, "infoTabs");
    infoTabs_->setFont(pixelFont(9));
    // The panel runs from -1 to 702 across the 700-wide content area, one pixel past each side.
    infoTabs_->setGeometry(-1, 5, 703, 525);
    anchor(infoTabs_, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);

    Builder build(content_, infoTabs_->page(0));
    propertiesBBtn_ = build.bevelButton("propertiesBBtn", 13, 38, 58, 16, QStringLiteral(" Properties "));
    softwareBBtn_ = build.bevelButton("softwareBBtn", 71, 38, 58, 16, QStringLiteral(" Software "));
    devicesBBtn_ = build.bevelButton("devicesBBtn", 129, 38, 58, 16, QStringLiteral("Devices"));
    networkBBtn_ = build.bevelButton("networkBBtn", 187, 38, 58, 16, QStringLiteral(" Network "));
    // Latching keeps a page button down after it is clicked; the Properties button starts down,
    // matching page 0 of controlsPanel_, which holds the properties.
    for (BevelButton *pageButton : {propertiesBBtn_, softwareBBtn_, devicesBBtn_, networkBBtn_})
        pageButton->setLatching(true);
    propertiesBBtn_->setDown(true);

    Separator3_ = build.frame("Separator3", 13, 57, 231, 4, QFrame::HLine, QFrame::Sunken);

    // The page panel's four pages are filled in order by _CreateControls1 (properties) and
    // _CreateControls2 (software, devices, network), matching the four page buttons. It is not
    // anchored, so it keeps its place and size.
    controlsPanel_ = build.place(new PagePanel(4, infoTabs_->page(0)), 3, 66, 250, 455);
    name(controlsPanel_, "controlsPanel");

    // Separator1_ stretches with the window's width, and Separator2_ with its height.
    Separator1_ = build.frame("Separator1", -1, 28, 686, 4, QFrame::HLine, QFrame::Sunken);
    anchor(Separator1_, Qt::LeftEdge | Qt::RightEdge);
    Separator2_ = build.frame("Separator2", 259, 32, 2, 477, QFrame::VLine, QFrame::Sunken);
    anchor(Separator2_, Qt::TopEdge | Qt::BottomEdge);

    // The map canvas is anchored on all four edges, so it takes all of the window's growth: at 800
    // by 600 it is 523 by 552 instead of 423 by 477.
    drawingCanvas_ = build.canvas("drawingCanvas", 262, 32, 423, 477);
    anchor(drawingCanvas_, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);

    // The horizontal bar keeps its height, widens with the canvas and moves down with the bottom
    // edge; the vertical bar keeps its width, moves right and grows in height. This keeps each bar
    // along the canvas's edge.
    horizontalScrollBar_ = build.scrollBar("horizontalScrollBar", Qt::Horizontal, 260, 510, 427, 16, 10);
    anchor(horizontalScrollBar_, Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge);
    verticalScrollBar_ = build.scrollBar("verticalScrollBar", Qt::Vertical, 686, 30, 16, 482, 25);
    anchor(verticalScrollBar_, Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
}

// Fills the properties page. Labels sit a few pixels below the fields they name, at left 13, with
// the fields at left 125.
void mainWnd::_CreateControls1()
{
    Builder build(content_, controlsPanel_->page(0));
    // A title takes no comma, typed or pasted; one it holds already (from the Hardware list or a file) stays.
    itemNameEF_ = build.textField("itemNameEF", 125, 70, 120, 18, 0, QStringLiteral(","));
    // Fourteen empty slots are made first because the labels are stored by index out of order (0,
    // 12, 1, 3 and so on); every slot from 0 to 13 is filled below, and the naming loop at the end
    // relies on that.
    for (int i = 0; i < 14; ++i) {
        propertyFld_.append(nullptr);
    }
    propertyFld_[0] = build.label("propertyFld", 13, 73, 59, 16, QStringLiteral("Item Name:"));
    linkEF_ = build.textField("linkEF", 13, 80, 232, 18);
    // The link field shows text but cannot be typed in; it sits in the tab order just before the
    // Browse button.
    linkEF_->setReadOnly(true);

    // Only the labels and ImageWell1_ are built inside the group box; itemTypePop_ and
    // nonPrintingChk_ are built in the page over it, which is why CreateControls lowers
    // propertyBox_.
    propertyBox_ = build.groupBox("propertyBox", 13, 93, 232, 92, QStringLiteral("Item Type:"));
    propertyFld_[12] =
        build.label("propertyFld", 139, 103, 46, 16, QStringLiteral("Item Icon:"), false, propertyBox_);
    // The "Item Icon:" label starts hidden, as does the "File Name:" label at slot 13.
    propertyFld_[12]->hide();
    // The image well sits inside the group box and iconCnvs_ inside the well, so iconCnvs_'s place
    // is measured through both of them.
    ImageWell1_ =
        build.frame("ImageWell1", 134, 114, 42, 42, QFrame::StyledPanel, QFrame::Sunken, propertyBox_);
    itemTypePop_ = build.popup("itemTypePop", 22, 118, 103, 19,
                               {QStringLiteral("Workstation"), QStringLiteral("Network Device"),
                                QStringLiteral("Printer"), QStringLiteral("Other")});
    iconCnvs_ = build.canvas("iconCnvs", 139, 119, 32, 32, ImageWell1_);
    iconLabelFld_ =
        build.label("iconLabelFld", 176, 124, 60, 14, QStringLiteral("Icon:"), true, propertyBox_);
    iconNumFld_ = build.label("iconNumFld", 176, 138, 59, 14, QStringLiteral("Icon:"), true, propertyBox_);
    // Both icon labels get a second font in place of the one their label helper gave them, set
    // through pixelFont's extra style argument.
    for (QLabel *iconLabel : {iconLabelFld_, iconNumFld_})
        iconLabel->setFont(pixelFont(9, QString(), false, true));
    nonPrintingChk_ = build.checkBox("nonPrintingChk", 20, 154, 80, 20, QStringLiteral("Non-Printing"));

    // The slider starts with the single value 1 and disabled, so it cannot be moved until its
    // range and enabling are changed.
    iconSldr_ = build.place(new QSlider(Qt::Horizontal, controlsPanel_->page(0)), 137, 160, 100, 16);
    name(iconSldr_, "iconSldr");
    iconSldr_->setRange(1, 1);
    iconSldr_->setValue(1);
    iconSldr_->setSingleStep(1);
    iconSldr_->setPageStep(1);
    iconSldr_->setTracking(true);
    iconSldr_->setTickPosition(QSlider::NoTicks);
    iconSldr_->setEnabled(false);

    // The property popups are built empty; openControls later calls each popup's own open handler.
    workstationPop_ = build.popup("workstationPop", 125, 192, 120, 19);
    propertyFld_[1] = build.label("propertyFld", 13, 195, 104, 16, QStringLiteral("Workstation Model:"));
    systemSnEF_ = build.textField("systemSnEF", 125, 214, 120, 18);
    propertyFld_[3] = build.label("propertyFld", 13, 217, 104, 16, QStringLiteral("Serial Number:"));
    displaySizePop_ = build.popup("displaySizePop", 125, 246, 120, 19);
    propertyFld_[4] = build.label("propertyFld", 13, 249, 109, 16, QStringLiteral("Display Size (IN):"));
    displayPop_ = build.popup("displayPop", 125, 268, 120, 19);
    propertyFld_[5] = build.label("propertyFld", 13, 271, 104, 16, QStringLiteral("Display Model:"));
    displaySnEF_ = build.textField("displaySnEF", 125, 290, 120, 18);
    propertyFld_[6] = build.label("propertyFld", 13, 293, 104, 16, QStringLiteral("Serial Number:"));
    workstationNotesEF_ = build.textArea("workstationNotesEF", 125, 321, 120, 60);
    propertyFld_[2] = build.label("propertyFld", 13, 324, 74, 16, QStringLiteral("Notes:"));
    propertyFld_[13] = build.label("propertyFld", 13, 334, 97, 16, QStringLiteral("File Name:"));
    propertyFld_[13]->hide();
    linkBtn_ = build.pushButton("linkBtn", 11, 353, 75, 18, QStringLiteral("Browse"));
    systemEF_ = build.textField("systemEF", 125, 395, 120, 18);
    propertyFld_[7] = build.label("propertyFld", 13, 398, 87, 16, QStringLiteral("System/Version:"));
    // The four size fields take at most 20 characters each.
    ramEF_ = build.textField("ramEF", 125, 427, 50, 18, 20);
    propertyFld_[8] = build.label("propertyFld", 13, 430, 74, 16, QStringLiteral("RAM (MB):"));
    vramEF_ = build.textField("vramEF", 125, 448, 50, 18, 20);
    propertyFld_[9] = build.label("propertyFld", 13, 451, 74, 16, QStringLiteral("VRAM (MB):"));
    storageEF_ = build.textField("storageEF", 125, 469, 70, 18, 20);
    propertyFld_[10] = build.label("propertyFld", 13, 472, 109, 16, QStringLiteral("Storage Capacity (MB):"));
    freeStorageEF_ = build.textField("freeStorageEF", 125, 490, 70, 18, 20);
    propertyFld_[11] =
        build.label("propertyFld", 13, 493, 112, 16, QStringLiteral("Anticipated Usage (MB):"));
    // Runs after every slot is filled, so each label carries the index it is stored under.
    for (int i = 0; i < propertyFld_.size(); ++i)
        nameElement(propertyFld_[i], "propertyFld", i);

    // The tab order follows the fields down the page and ends with the read-only link field and
    // the Browse button.
    focusChain({itemNameEF_, itemTypePop_, nonPrintingChk_, workstationPop_, systemSnEF_, displaySizePop_,
                displayPop_, displaySnEF_, workstationNotesEF_, systemEF_, ramEF_, vramEF_, storageEF_,
                freeStorageEF_, linkEF_, linkBtn_});
}

// Fills pages 1 to 3 of controlsPanel_: the software list, the devices list with its add and
// delete buttons, and the network fields with the ping controls.
void mainWnd::_CreateControls2()
{
    Builder build(content_, controlsPanel_->page(1));
    softwareLst_ = build.listBox("softwareLst", 13, 70, 232, 328, 1);
    softwareLst_->setHierarchical(true);

    build.setContainer(controlsPanel_->page(2));
    addDeviceBtn_ = build.bevelButton("addDeviceBtn", 13, 71, 22, 22, QStringLiteral("+"), 12);
    deleteDeviceBtn_ = build.bevelButton("deleteDeviceBtn", 40, 71, 22, 22, QStringLiteral("-"), 12);
    // The delete button starts disabled, before any device row is chosen.
    deleteDeviceBtn_->setEnabled(false);
    devicesLst_ = build.listBox("devicesLst", 13, 98, 232, 300, 1);

    build.setContainer(controlsPanel_->page(3));
    // Length limits: 4 for the drop number, 15 for the IP address (the length of a dotted address
    // of four three-digit parts), 32 each for the machine and owner names.
    dropNumberEF_ = build.textField("dropNumberEF", 125, 74, 50, 18, 4);
    networkFld01_ = build.label("networkFld01", 13, 77, 81, 16, QStringLiteral("Drop Number:"));
    ipAddressEF_ = build.textField("ipAddressEF", 125, 95, 120, 18, 15);
    networkFld02_ = build.label("networkFld02", 13, 98, 81, 16, QStringLiteral("IP Address:"));
    machineNameEF_ = build.textField("machineNameEF", 125, 116, 120, 18, 32);
    networkFld04_ = build.label("networkFld04", 13, 119, 109, 16, QStringLiteral("Machine/Domain Name:"));
    ownerNameEF_ = build.textField("ownerNameEF", 125, 137, 120, 18, 32);
    networkFld03_ = build.label("networkFld03", 13, 140, 109, 16, QStringLiteral("Owner Name/Login:"));
    interfaceTypePop_ = build.popup("interfaceTypePop", 125, 169, 120, 19);
    networkFld08_ = build.label("networkFld08", 13, 172, 100, 16, QStringLiteral("Interface Type:"));
    MACAddressEF_ = build.textField("MACAddressEF", 125, 192, 120, 18);
    networkFld09_ = build.label("networkFld09", 13, 195, 100, 16, QStringLiteral("MAC Address:"));
    emailNameEF_ = build.textField("emailNameEF", 125, 227, 120, 18);
    networkFld05_ = build.label("networkFld05", 13, 230, 81, 16, QStringLiteral("Email Account:"));
    passwordEF_ = build.textField("passwordEF", 125, 248, 120, 18);
    // The item user's mail password shows as dots, in clear only while it is being edited.
    passwordEF_->setEchoMode(QLineEdit::PasswordEchoOnEdit);
    networkFld06_ = build.label("networkFld06", 13, 251, 81, 16, QStringLiteral("Password:"));
    aliasesEF_ = build.textField("aliasesEF", 125, 269, 120, 18);
    networkFld07_ = build.label("networkFld07", 13, 272, 87, 18, QStringLiteral("Email Alias(es):"));
    // The Actions box uses a 10-point caption, as does the ping button built inside it.
    GroupBox3_ = build.groupBox("GroupBox3", 13, 302, 232, 100, QStringLiteral("Actions"), 10);
    pingBtn_ = build.pushButton("pingBtn", 22, 325, 60, 18, QStringLiteral("Ping"), 10, GroupBox3_);
    // Room for four lines: an error names the system's reason after its code, which takes up to three.
    pingStatusFld_ =
        build.label("pingStatusFld", 125, 328, 119, 44, QStringLiteral("(no ping sent)"), false, GroupBox3_);

    // MACAddressEF_ comes after the mail fields in the tab order, though on the page it sits above
    // them.
    focusChain({dropNumberEF_, ipAddressEF_, machineNameEF_, ownerNameEF_, interfaceTypePop_, emailNameEF_,
                passwordEF_, aliasesEF_, MACAddressEF_, pingBtn_});
}

// Fills the hardware, software, statistics and messages tabs, one Builder going from page to page.
// Controls that fill a page are anchored on all edges, and those to their right follow the right
// edge.
void mainWnd::_CreateControls3()
{
    // Hardware tab
    Builder build(content_, infoTabs_->page(1));
    GroupBox1_ = build.groupBox("GroupBox1", 13, 32, 457, 56, QStringLiteral("Display:"));
    // System is the only group on at the start, so loadHardwareList first fills the list with the
    // system group alone.
    systemChk_ = build.checkBox("systemChk", 24, 56, 90, 20, QStringLiteral("System"), true);
    memoryChk_ = build.checkBox("memoryChk", 117, 56, 78, 20, QStringLiteral("Memory"));
    videoChk_ = build.checkBox("videoChk", 220, 56, 74, 20, QStringLiteral("Video"));
    networkChk_ = build.checkBox("networkChk", 308, 56, 78, 21, QStringLiteral("Network"));
    emailChk_ = build.checkBox("emailChk", 400, 56, 65, 20, QStringLiteral("Email"));
    // The first of the six columns is given width 0, which keeps the key column out of sight;
    // hardwareLst_Open also stops it from being widened.
    hardwareLst_ = build.listBox("hardwareLst", -1, 98, 703, 412, 6, QStringLiteral("0"));
    hardwareLst_->setFont(pixelFont(9, QStringLiteral("geneva")));
    hardwareLst_->setHeadingRow(true);
    hardwareLst_->setHierarchical(true);
    hardwareLst_->setColumnsResizable(true);
    anchor(hardwareLst_, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
    focusChain({systemChk_, memoryChk_, videoChk_, networkChk_, emailChk_, hardwareLst_});

    // Software tab
    build.setContainer(infoTabs_->page(2));
    addItemBtn_ = build.bevelButton("addItemBtn", 22, 41, 22, 22, QStringLiteral("+"), 12);
    deleteItemBtn_ = build.bevelButton("deleteItemBtn", 48, 41, 22, 22, QStringLiteral("-"), 12);
    // The delete, upgrade and user controls all start disabled.
    deleteItemBtn_->setEnabled(false);
    editItemBtn_ = build.pushButton("editItemBtn", 90, 41, 73, 20, QStringLiteral("Upgrade"));
    editItemBtn_->setEnabled(false);
    assignedFld_ = build.label("assignedFld", 186, 44, 65, 16, QStringLiteral("Assigned To:"), true);
    usersPop_ = build.popup("usersPop", 248, 44, 150, 16);
    usersPop_->setEnabled(false);
    // Of the eleven columns, seven widths are given: the first four share 30 + 25 + 20 + 25 = 100
    // percent of the width, and columns 4 to 6 get none.
    softwareMasterLst_ = build.listBox("softwareMasterLst", -1, 73, 511, 434, 11,
                                       QStringLiteral("30%, 25%, 20%, 25%, 0%, 0%, 0%"));
    softwareMasterLst_->setHeadingRow(true);
    softwareMasterLst_->setHierarchical(true);
    anchor(softwareMasterLst_, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
    // The box and the canvas in it keep their width and follow the right edge while growing in
    // height, beside the software list that takes the window's extra width.
    GroupBox2_ = build.groupBox("GroupBox2", 522, 73, 159, 432, QString(), 0);
    anchor(GroupBox2_, Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
    softwareItemInfoCnvs_ = build.canvas("softwareItemInfoCnvs", 529, 81, 145, 418, GroupBox2_);
    anchor(softwareItemInfoCnvs_, Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
    focusChain({editItemBtn_, usersPop_, softwareMasterLst_});

    // Statistics tab
    build.setContainer(infoTabs_->page(3));
    // The three totals labels are built inside the placard at tops 55, 77 and 99 (55 + 22 times
    // the index), while the value fields are built in the page over it, which is why
    // CreateControls lowers Placard1_.
    Placard1_ = build.frame("Placard1", 15, 43, 293, 85, QFrame::Panel, QFrame::Raised);
    bordersCnvs_ = build.canvas("bordersCnvs", 91, 51, 208, 68, Placard1_);
    const QString totals[] = {QStringLiteral("Total Systems:"), QStringLiteral("Total Storage Capacity:"),
                              QStringLiteral("Anticipated Storage Usage:")};
    for (int i = 0; i < 3; ++i) {
        statLabelsFld_.append(
            build.label("statLabelsFld", 24, 55 + 22 * i, 151, 18, totals[i], false, Placard1_));
        nameElement(statLabelsFld_[i], "statLabelsFld", i);
    }
    const int valueTops[] = {54, 77, 100};
    for (int i = 0; i < 3; ++i) {
        // The values start empty and are right-aligned, so numbers end at one edge whatever their
        // length.
        statsFld_.append(build.label("statsFld", 214, valueTops[i], 78, 18, QString()));
        statsFld_[i]->setAlignment(Qt::AlignRight | Qt::AlignTop);
        nameElement(statsFld_[i], "statsFld", i);
    }
    chartPop_ =
        build.popup("chartPop", 323, 51, 84, 16,
                    {QStringLiteral("Storage"), QStringLiteral("Systems"), QStringLiteral("Software")});
    chartCnvs_ = build.canvas("chartCnvs", 413, 43, 267, 110);
    breakdownFld1_ =
        build.label("breakdownFld1", 15, 166, 107, 16, QStringLiteral("Systems Breakdown:"), true);
    breakdownFld2_ =
        build.label("breakdownFld2", 215, 166, 105, 16, QStringLiteral("Software Breakdown:"), true);
    breakdownFld3_ =
        build.label("breakdownFld3", 414, 166, 96, 16, QStringLiteral("Device Breakdown:"), true);
    // Each list ends 5 pixels before its splitter, and each splitter is 14 wide and ends 5 before
    // the next list: 15 + 175 = 190, splitter at 195 to 209, next list at 214. The lists and
    // splitters are anchored on top and bottom only, so they grow in height but keep their width.
    systemBreakdownLst_ = build.listBox("systemBreakdownLst", 15, 186, 175, 248, 2, QStringLiteral("80%"));
    anchor(systemBreakdownLst_, Qt::LeftEdge | Qt::TopEdge | Qt::BottomEdge);
    WindowSplitter1_ = build.splitter("WindowSplitter1", 195, 186, 14, 248);
    anchor(WindowSplitter1_, Qt::TopEdge | Qt::BottomEdge);
    softwareBreakdownLst_ =
        build.listBox("softwareBreakdownLst", 214, 186, 175, 248, 2, QStringLiteral("85%"));
    anchor(softwareBreakdownLst_, Qt::LeftEdge | Qt::TopEdge | Qt::BottomEdge);
    WindowSplitter2_ = build.splitter("WindowSplitter2", 394, 186, 14, 248);
    anchor(WindowSplitter2_, Qt::TopEdge | Qt::BottomEdge);
    devicesBreakdownLst_ = build.listBox("devicesBreakdownLst", 413, 186, 225, 248, 2, QStringLiteral("65%"));
    anchor(devicesBreakdownLst_, Qt::LeftEdge | Qt::TopEdge | Qt::BottomEdge);
    WindowSplitter3_ = build.splitter("WindowSplitter3", 643, 186, 14, 248);
    anchor(WindowSplitter3_, Qt::TopEdge | Qt::BottomEdge);
    focusChain({systemBreakdownLst_, softwareBreakdownLst_, devicesBreakdownLst_, chartPop_});

    // Messages tab
    build.setContainer(infoTabs_->page(4));
    // The three message buttons show pictures with a blank text and all start disabled.
    messagesBtn_ = build.bevelButton("messagesBtn", 18, 43, 22, 22, QStringLiteral(" "), 12,
                                     projectPictures::messageicon());
    completeMessageBtn_ = build.bevelButton("completeMessageBtn", 46, 43, 22, 22, QStringLiteral(" "), 12,
                                            projectPictures::listChk());
    deleteMessageBtn_ = build.bevelButton("deleteMessageBtn", 74, 43, 22, 22, QStringLiteral(" "), 12,
                                          projectPictures::listDelete());
    for (BevelButton *messageButton : {messagesBtn_, completeMessageBtn_, deleteMessageBtn_})
        messageButton->setEnabled(false);
    filterFld_ = build.label("filterFld", 121, 43, 45, 22, QStringLiteral("Filter:"), true);
    filterEF_ = build.textField("filterEF", 155, 45, 166, 18);
    // The status takes the room between the filter field and the wheel, and grows with the window: a
    // failure's text is long, and what does not fit still shows its beginning.
    const int statusLeft = 155 + 166 + 8;
    // With the numbers above, the status runs from 155 + 166 + 8 = 329 to 459 + 199 = 658, a width
    // of 329, leaving 9 pixels before the wheel at 667.
    messageStatusFld_ =
        build.place(new StatusLabel(infoTabs_->page(4)), statusLeft, 47, 459 + 199 - statusLeft, 13);
    name(messageStatusFld_, "messageStatusFld");
    messageStatusFld_->setFocusPolicy(Qt::NoFocus);
    messageStatusFld_->setFont(pixelFont(9, QStringLiteral("Geneva")));
    messageStatusFld_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // The status starts hidden with a single space as its text.
    messageStatusFld_->setText(QStringLiteral(" "));
    messageStatusFld_->hide();
    anchor(messageStatusFld_, Qt::LeftEdge | Qt::RightEdge);
    // The wheel is anchored on the right edge alone, so it keeps its size and moves with the
    // window's width, staying just past the growing status.
    messageArrows_ = build.place(new ProgressWheel(infoTabs_->page(4)), 667, 46, 16, 16);
    name(messageArrows_, "messageArrows");
    messageArrows_->hide();
    anchor(messageArrows_, Qt::RightEdge);
    // The message list starts sorted on column 1, with widths given for its first three of eight
    // columns.
    messagesLst_ = build.listBox("messagesLst", 18, 75, 665, 127, 8, QStringLiteral("20, 95, 0"));
    messagesLst_->setHeadingRow(true);
    // A request's picture goes when it is read: its row keeps its height.
    messagesLst_->setRowsFitPictures(true);
    messagesLst_->setSortedColumn(1);
    anchor(messagesLst_, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
    // The contents area is anchored on the left, right and bottom but not the top, so it widens
    // and moves down while keeping its 297-pixel height; the message list above takes the added
    // height, and the 11-pixel gap between the list's bottom at 202 and the area's top at 213
    // stays.
    messageContentsEF_ = build.textArea("messageContentsEF", 18, 213, 665, 297);
    messageContentsEF_->setReadOnly(true);
    messageContentsEF_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    anchor(messageContentsEF_, Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge);
    focusChain({filterEF_, messagesLst_, messageContentsEF_});
}

// Makes the window's timers and its two sockets, all owned by the window. makePing runs once the
// ping socket exists and makeMail once the mail socket exists.
void mainWnd::_CreateControls4()
{
    // Repeats every second once started; dblClickTimer_ fires once, 150 ms after each start, and
    // mailTimer_ once, a minute after each start.
    TimeoutTimer_ = timer(this, "TimeoutTimer", 1000, false);
    // The socket opens its descriptor here; when it cannot, the window is built all the same and the ping
    // reports the failure when it is used.
    ICMPDataSocket_ = new ICMPSocket(this);
    ICMPDataSocket_->setObjectName(QStringLiteral("ICMPDataSocket"));
    makePing();
    dblClickTimer_ = timer(this, "dblClickTimer", 150, true);
    mailTimer_ = timer(this, "mailTimer", 60000, true);
    mailSocket_ = new QTcpSocket(this);
    mailSocket_->setObjectName(QStringLiteral("mailSocket"));
    makeMail();
    // The blink of the open-request marks runs from the moment the window is built.
    messageDisplayTimr_ = timer(this, "messageDisplayTimr", 1000, false);
    messageDisplayTimr_->start();
}

// Ties every control to its handler in one of two ways: Qt signals through connect, or the
// callback members of this program's own widgets, set to lambdas that call the window's handler.
// The lambdas hold this; the controls are the window's children and go with it. Event filters are
// installed on the controls whose key, mouse, enter and leave events eventFilter routes to
// handlers.
void mainWnd::bindControlEvents()
{
    connect(infoTabs_, &TabPanel::change, this, &mainWnd::infoTabs_Change);
    connect(itemNameEF_, &QLineEdit::textChanged, this, &mainWnd::itemNameEF_TextChange);
    // Key presses in the name field reach itemNameEF_KeyDown through eventFilter, which can
    // swallow a key by returning true.
    itemNameEF_->installEventFilter(this);
    itemTypePop_->installEventFilter(this);
    // currentIndexChanged is also sent when code sets the index, not only when the user picks a
    // row.
    connect(itemTypePop_, &QComboBox::currentIndexChanged, this, &mainWnd::itemTypePop_Change);
    connect(nonPrintingChk_, &QCheckBox::toggled, this, &mainWnd::nonPrintingChk_Action);
    workstationPop_->installEventFilter(this);
    connect(workstationPop_, &QComboBox::currentIndexChanged, this, &mainWnd::workstationPop_Change);
    connect(displaySizePop_, &QComboBox::currentIndexChanged, this, &mainWnd::displaySizePop_Change);
    displayPop_->installEventFilter(this);
    connect(displayPop_, &QComboBox::currentIndexChanged, this, &mainWnd::displayPop_Change);
    workstationNotesEF_->installEventFilter(this);
    // The notes area calls its entering callback, which hands the text to
    // workstationNotesEF_Entering and passes its answer back.
    workstationNotesEF_->entering = [this](const QString &text) { return workstationNotesEF_Entering(text); };
    connect(linkBtn_, &QPushButton::clicked, this, &mainWnd::linkBtn_Action);
    connect(dropNumberEF_, &QLineEdit::textChanged, this, &mainWnd::dropNumberEF_TextChange);
    interfaceTypePop_->installEventFilter(this);
    connect(interfaceTypePop_, &QComboBox::currentIndexChanged, this, &mainWnd::interfaceTypePop_Change);
    // Bevel buttons are connected through QToolButton's clicked signal, the class BevelButton is
    // built on.
    connect(addDeviceBtn_, &QToolButton::clicked, this, &mainWnd::addDeviceBtn_Action);
    connect(deleteDeviceBtn_, &QToolButton::clicked, this, &mainWnd::deleteDeviceBtn_Action);
    connect(devicesLst_, &ListBox::doubleClick, this, &mainWnd::devicesLst_DoubleClick);
    connect(devicesLst_, &ListBox::change, this, &mainWnd::devicesLst_Change);
    iconCnvs_->paint = [this](QPainter &g) { iconCnvs_Paint(g); };
    connect(softwareLst_, &ListBox::collapseRow, this, &mainWnd::softwareLst_CollapseRow);
    connect(softwareLst_, &ListBox::expandRow, this, &mainWnd::softwareLst_ExpandRow);
    connect(pingBtn_, &QPushButton::clicked, this, &mainWnd::pingBtn_Action);
    iconSldr_->installEventFilter(this);
    connect(iconSldr_, &QSlider::valueChanged, this, &mainWnd::iconSldr_ValueChanged);
    // The fields that reach the item only at the write-back; textEdited tells of the user's edits alone.
    for (QLineEdit *field :
         {systemSnEF_, systemEF_, ramEF_, vramEF_, storageEF_, freeStorageEF_, displaySnEF_, ipAddressEF_,
          ownerNameEF_, machineNameEF_, MACAddressEF_, emailNameEF_, passwordEF_, aliasesEF_})
        connect(field, &QLineEdit::textEdited, this, &mainWnd::panelFieldEdited);
    // The panel's filling puts the notes in with the area's signals blocked.
    connect(workstationNotesEF_, &QPlainTextEdit::textChanged, this, &mainWnd::panelFieldEdited);
    connect(softwareBBtn_, &QToolButton::clicked, this, &mainWnd::softwareBBtn_Action);
    connect(propertiesBBtn_, &QToolButton::clicked, this, &mainWnd::propertiesBBtn_Action);
    connect(networkBBtn_, &QToolButton::clicked, this, &mainWnd::networkBBtn_Action);
    // Each canvas callback forwards its coordinates to the window's handler; mouseDown and
    // mouseWheel also pass back the handler's answer, which is false once the window is closed.
    drawingCanvas_->mouseExit = [this] { drawingCanvas_MouseExit(); };
    drawingCanvas_->mouseDrag = [this](int x, int y) { drawingCanvas_MouseDrag(x, y); };
    drawingCanvas_->mouseMove = [this](int x, int y) { drawingCanvas_MouseMove(x, y); };
    drawingCanvas_->mouseUp = [this](int x, int y) { drawingCanvas_MouseUp(x, y); };
    drawingCanvas_->mouseDown = [this](int x, int y) { return drawingCanvas_MouseDown(x, y); };
    drawingCanvas_->mouseWheel = [this](int x, int y, int deltaX, int deltaY, bool sideways) {
        return drawingCanvas_MouseWheel(x, y, deltaX, deltaY, sideways);
    };
    drawingCanvas_->paint = [this](QPainter &g) { drawingCanvas_Paint(g); };
    // This callback captures nothing and calls globalCode::matchPixelRatio whenever the canvas's
    // pixel ratio changes.
    drawingCanvas_->pixelRatioChange = [] { globalCode::matchPixelRatio(); };
    drawingCanvas_->constructContextualMenu = [this](QMenu &base, int x, int y) {
        return drawingCanvas_ConstructContextualMenu(base, x, y);
    };
    drawingCanvas_->contextualMenuAction = [this](QAction *hitItem) {
        return drawingCanvas_ContextualMenuAction(hitItem);
    };
    // With tracking on, the handlers run during a thumb drag and also when
    // WindowEditView::setScrollBarValue sets the value.
    connect(horizontalScrollBar_, &QScrollBar::valueChanged, this,
            &mainWnd::horizontalScrollBar_ValueChanged);
    connect(verticalScrollBar_, &QScrollBar::valueChanged, this, &mainWnd::verticalScrollBar_ValueChanged);
    connect(devicesBBtn_, &QToolButton::clicked, this, &mainWnd::devicesBBtn_Action);

    connect(TimeoutTimer_, &QTimer::timeout, this, &mainWnd::TimeoutTimer_Action);
    connect(ICMPDataSocket_, &ICMPSocket::Error, this, &mainWnd::ICMPDataSocket_Error);
    connect(ICMPDataSocket_, &ICMPSocket::DataAvailable, this, &mainWnd::ICMPDataSocket_DataAvailable);
    connect(WindowSplitter2_, &WindowSplitter::splitterMoved, this, &mainWnd::WindowSplitter2_SplitterMoved);
    connect(WindowSplitter1_, &WindowSplitter::splitterMoved, this, &mainWnd::WindowSplitter1_SplitterMoved);
    // Each of the five group boxes reloads the whole hardware list when toggled.
    connect(systemChk_, &QCheckBox::toggled, this, &mainWnd::systemChk_Action);
    connect(memoryChk_, &QCheckBox::toggled, this, &mainWnd::memoryChk_Action);
    connect(videoChk_, &QCheckBox::toggled, this, &mainWnd::videoChk_Action);
    connect(networkChk_, &QCheckBox::toggled, this, &mainWnd::networkChk_Action);
    connect(emailChk_, &QCheckBox::toggled, this, &mainWnd::emailChk_Action);
    bordersCnvs_->paint = [this](QPainter &g) { bordersCnvs_Paint(g); };
    // The header and click handlers use hardwareTable_ without a check, so openControls, which
    // runs hardwareLst_Open to make the table, must run before the list takes clicks.
    hardwareLst_->headerPressed = [this](int column) { return hardwareLst_HeaderPressed(column); };
    hardwareLst_->cellClick = [this](int row, int column, int x, int y) {
        return hardwareLst_CellClick(row, column, x, y);
    };
    hardwareLst_->cellLostFocus = [this](int row, int column) { hardwareLst_CellLostFocus(row, column); };
    connect(addItemBtn_, &QToolButton::clicked, this, &mainWnd::addItemBtn_Action);
    connect(deleteItemBtn_, &QToolButton::clicked, this, &mainWnd::deleteItemBtn_Action);
    connect(messagesBtn_, &QToolButton::clicked, this, &mainWnd::messagesBtn_Action);
    connect(editItemBtn_, &QPushButton::clicked, this, &mainWnd::editItemBtn_Action);
    connect(completeMessageBtn_, &QToolButton::clicked, this, &mainWnd::completeMessageBtn_Action);
    connect(usersPop_, &QComboBox::currentIndexChanged, this, &mainWnd::usersPop_Change);
    connect(deleteMessageBtn_, &QToolButton::clicked, this, &mainWnd::deleteMessageBtn_Action);
    connect(filterEF_, &QLineEdit::textChanged, this, &mainWnd::filterEF_TextChange);
    connect(messagesLst_, &ListBox::change, this, &mainWnd::messagesLst_Change);
    connect(WindowSplitter3_, &WindowSplitter::splitterMoved, this, &mainWnd::WindowSplitter3_SplitterMoved);
    chartCnvs_->paint = [this](QPainter &g) { chartCnvs_Paint(g); };
    chartCnvs_->pixelRatioChange = [this] { chartCnvs_PixelRatioChange(); };
    connect(chartPop_, &QComboBox::currentIndexChanged, this, &mainWnd::chartPop_Change);
    connect(softwareMasterLst_, &ListBox::collapseRow, this, &mainWnd::softwareMasterLst_CollapseRow);
    connect(softwareMasterLst_, &ListBox::expandRow, this, &mainWnd::softwareMasterLst_ExpandRow);
    softwareMasterLst_->sortColumn = [this](int column) { return softwareMasterLst_SortColumn(column); };
    // A finished sort is recorded in softwareSorts_ only if it exists; otherwise it is dropped.
    softwareMasterLst_->sorted = [this](int column, Qt::SortOrder order) {
        if (softwareSorts_)
            softwareSorts_->add(column, order);
    };
    connect(softwareMasterLst_, &ListBox::doubleClick, this, &mainWnd::softwareMasterLst_DoubleClick);
    connect(softwareMasterLst_, &ListBox::change, this, &mainWnd::softwareMasterLst_Change);
    softwareMasterLst_->cellBackgroundPaint = [this](QPainter &g, int row, int column) {
        return softwareMasterLst_CellBackgroundPaint(g, row, column);
    };
    softwareItemInfoCnvs_->paint = [this](QPainter &g) { softwareItemInfoCnvs_Paint(g); };
    softwareItemInfoCnvs_->pixelRatioChange = [this] { softwareItemInfoCnvs_PixelRatioChange(); };
    // The timer's firing stops it and closes doubleClickWindow.
    connect(dblClickTimer_, &QTimer::timeout, this, &mainWnd::dblClickTimer_Action);
    connect(mailTimer_, &QTimer::timeout, this, &mainWnd::mailTimer_Action);
    connect(mailSocket_, &QTcpSocket::errorOccurred, this, &mainWnd::mailSocket_Error);
    connect(mailSocket_, &QTcpSocket::readyRead, this, &mainWnd::mailSocket_DataAvailable);
    connect(messageDisplayTimr_, &QTimer::timeout, this, &mainWnd::messageDisplayTimr_Action);
}

// Runs each control's open handler once the controls exist; among them hardwareLst_Open makes the
// hardware table.
void mainWnd::openControls()
{
    itemTypePop_Open();
    workstationPop_Open();
    displaySizePop_Open();
    displayPop_Open();
    interfaceTypePop_Open();
    softwareLst_Open();
    WindowSplitter2_Open();
    WindowSplitter1_Open();
    bordersCnvs_Open();
    hardwareLst_Open();
    messagesLst_Open();
    WindowSplitter3_Open();
    chartPop_Open();
    softwareMasterLst_Open();
}

// The key, mouse and pointer events of controls whose handlers answer them: a key-down handler that
// returns true has taken the key, and a popup's mouse-down handler that returns true keeps it closed.
bool mainWnd::eventFilter(QObject *watched, QEvent *event)
{
    // The content area's resize is handled first and returns false, so the content area still gets
    // its own resize handling.
    if (watched == content_ && event->type() == QEvent::Resize) {
        contentResized(static_cast<QResizeEvent *>(event)->size());
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        // The key is taken as its text, so keys with no text, such as the arrows, reach the
        // handlers as an empty string.
        const QString key = static_cast<QKeyEvent *>(event)->text();
        if (watched == itemNameEF_)
            return itemNameEF_KeyDown(key);
        if (watched == workstationNotesEF_)
            return workstationNotesEF_KeyDown(key);
    } else if (event->type() == QEvent::MouseButtonPress) {
        // The press position is in the popup's own coordinates, rounded to whole pixels.
        const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
        if (watched == itemTypePop_)
            return itemTypePop_MouseDown(at.x(), at.y());
        if (watched == workstationPop_)
            return workstationPop_MouseDown(at.x(), at.y());
        if (watched == displayPop_)
            return displayPop_MouseDown(at.x(), at.y());
        if (watched == interfaceTypePop_)
            return interfaceTypePop_MouseDown(at.x(), at.y());
    } else if (watched == iconSldr_ && event->type() == QEvent::Enter) {
        iconSldr_MouseEnter();
    } else if (watched == iconSldr_ && event->type() == QEvent::Leave) {
        iconSldr_MouseExit();
    }
    // Every event not answered above, including key presses on the other filtered controls, goes
    // on to QMainWindow's own filter.
    return QMainWindow::eventFilter(watched, event);
}

// The order of calls is the order applyAnchors follows, so a container must be anchored before its
// contents. Anchoring a control twice makes two entries: both are worked out from the same
// starting place, and the later one decides.
void mainWnd::anchor(QWidget *control, Qt::Edges edges)
{
    anchored_.append({control, edges});
}

// Moves or stretches each anchored control by the content area's growth. For each direction: both
// edges stretch the control, the right or bottom edge alone moves it, and the left or top edge
// alone, or no edge, leaves it where it is. Growing from 700 by 525 to 800 by 600 gives dw 100 and
// dh 75: the vertical scroll bar moves 100 right and grows 75 taller.
void mainWnd::applyAnchors(QSize from, QSize to)
{
    const int dw = to.width() - from.width();
    const int dh = to.height() - from.height();
    // Places are worked out in the content area, before any control moves; containers come before the
    // controls they hold, so each control is placed in its container's new place.
    QList<QRect> places;
    for (const Anchored &entry : std::as_const(anchored_))
        places.append(QRect(entry.control->mapTo(content_, QPoint()), entry.control->size()));
    for (qsizetype i = 0; i < anchored_.size(); ++i) {
        const Anchored &entry = anchored_[i];
        QRect place = places[i];
        if (entry.edges & Qt::RightEdge) {
            if (entry.edges & Qt::LeftEdge)
                place.setWidth(place.width() + dw);
            else
                place.translate(dw, 0);
        }
        if (entry.edges & Qt::BottomEdge) {
            if (entry.edges & Qt::TopEdge)
                place.setHeight(place.height() + dh);
            else
                place.translate(0, dh);
        }
        QWidget *container = entry.control->parentWidget();
        const QPoint origin = container == content_ ? QPoint() : container->mapTo(content_, QPoint());
        // The new place is put back into the container's coordinates the way Builder::place does.
        entry.control->setGeometry(place.translated(-origin));
    }
}

// Skips a resize to the size already laid out, and any resize before infoTabs_ exists. Each change
// is applied from the last laid-out size, so changes add up: 700 to 800, then to 750, moves
// anchored controls by 100 and then back by 50. Event_Resized runs after the controls have their
// new places.
void mainWnd::contentResized(QSize size)
{
    if (size == laidOutSize_ || !infoTabs_)
        return;
    applyAnchors(laidOutSize_, size);
    laidOutSize_ = size;
    Event_Resized();
}

// WindowEditView hands this size to the map editing as the window's size.
QSize mainWnd::contentSize() const
{
    return content_->size();
}

void mainWnd::resizeContent(QSize size)
{
    // The menu bar, when the window shows one, takes its height above the content area.
    layout()->activate();
    // The window's size is the wanted content size plus what the window adds around the content
    // area, such as a menu bar: if the window is 700 by 547 around 700 by 525 of content, asking
    // for 800 by 600 resizes it to 800 by 622. The layout is activated before the sizes are read
    // and again after the resize.
    resize(size + (this->size() - content_->size()));
    layout()->activate();
}
