/*
 * Builds the modal map settings dialog and carries its entries both ways. Event_Open fills the
 * Layout, Email and Item Types pages from the open map; okBtn_Action gathers every entry into a
 * MapSettingsEntries for applyMapSettings and closes only when that returns true. The Item Types
 * page is a view of a TypeListsEditor: the kind popup chooses the list, showRows rebuilds the
 * rows, and each row control writes into the selected row. Any open name editor is committed
 * through finishNameEdit before rows are reloaded, saved or applied, and filling_ keeps the
 * dialog's own list changes from counting as name edits.
 */
#include "settings/ui/mapsettingswnd.h"

#include "document/globalcode.h"
#include "document/textrules.h"
#include "document/uiservices.h"
#include "mailbox/mailmethods.h"
#include "render/backgroundpicture.h"
#include "render/pixelfont.h"
#include "settings/maplayoutfields.h"
#include "settings/mapsettingsapply.h"
#include "strings/localization.h"
#include "strings/units.h"
#include "widgets/bevelbutton.h"
#include "widgets/canvas.h"
#include "widgets/lineeditordelegate.h"
#include "widgets/numerickeyfilter.h"
#include "widgets/tabpanel.h"
#include "widgets/typingfilter.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>

namespace
{

// The tab panel's place: controls on its pages are laid out in window coordinates.
constexpr QPoint kPanelOrigin(9, 14);

// The separator rows of a popup are the empty texts of the row list.
void fillRows(QComboBox *popup, const QStringList &rows)
{
    popup->clear();
    for (const QString &row : rows) {
        // An empty text becomes a separator, which can never be chosen as a row.
        if (row.isEmpty())
            popup->insertSeparator(popup->count());
        else
            popup->addItem(row);
    }
}

} // namespace

mapSettingsWnd *mapSettingsWnd::instance()
{
    // A second call returns the open dialog; the new one is not shown here.
    if (isOpen())
        return openWindow();
    return adopt(new mapSettingsWnd);
}

// types_ holds empty lists until Event_Open replaces them with the map's, so it is never null
// while the controls are made.
mapSettingsWnd::mapSettingsWnd()
    : types_(std::make_unique<mapSettings::TypeListsEditor>(QStringList(), QStringList(), QStringList()))
{
    Layout();
    CreateControls();
    // The order matters: Event_Open fills the controls CreateControls made, and its popup changes
    // reach the slots connected there.
    Event_Open();
}

void mapSettingsWnd::Layout()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("mapSettingsWnd"));
    setWindowTitle(QStringLiteral("Map Settings"));
    // A movable modal dialog without a close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Other windows take no input until the dialog closes.
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(316, 311);
}

void mapSettingsWnd::CreateControls()
{
    const QFont text = pixelFont(10);
    TabPanel1_ = nullptr;
    // The lambdas capture this array by reference, so controls made after the tab panel land on
    // its pages; page -1 means the dialog itself.
    QWidget *pages[3] = {nullptr, nullptr, nullptr};

    const auto place = [&](QWidget *control, const char *name, QRect geometry, int page) {
        control->setObjectName(QString::fromLatin1(name));
        if (page >= 0)
            geometry.translate(-kPanelOrigin);
        control->setGeometry(geometry);
    };
    const auto label = [&](const char *name, const QString &caption, QRect geometry, int page) {
        auto *made = new QLabel(caption, page >= 0 ? pages[page] : this);
        made->setFont(text);
        made->setWordWrap(true);
        made->setTextFormat(Qt::PlainText);
        place(made, name, geometry, page);
        return made;
    };
    const auto field = [&](const char *name, QRect geometry, int page) {
        auto *made = new QLineEdit(pages[page]);
        made->setFont(text);
        place(made, name, geometry, page);
        return made;
    };
    const auto popup = [&](const char *name, QRect geometry, int page) {
        auto *made = new QComboBox(pages[page]);
        made->setFont(text);
        place(made, name, geometry, page);
        return made;
    };

    okBtn_ = new QPushButton(localization::kButtonOK(), this);
    okBtn_->setFont(text);
    okBtn_->setDefault(true);
    // Page -1 keeps window coordinates for controls outside the tab panel.
    place(okBtn_, "okBtn", QRect(247, 271, 60, 20), -1);
    cancelBtn_ = new QPushButton(localization::kButtonCancel(), this);
    cancelBtn_->setFont(text);
    // Only OK is default, so Return outside the type list presses OK.
    cancelBtn_->setAutoDefault(false);
    place(cancelBtn_, "cancelBtn", QRect(177, 271, 60, 20), -1);
    StaticText6_ = label("StaticText6", localization::kSupportWnd23(), QRect(5, 280, 113, 18), -1);
    // The label and the check box below are made but hidden, and nothing in this file shows them.
    StaticText6_->hide();
    encryptChk_ = new QCheckBox(QStringLiteral(" "), this);
    place(encryptChk_, "encryptChk", QRect(114, 276, 19, 20), -1);
    encryptChk_->hide();
    TabPanel1_ =
        new TabPanel({QStringLiteral("Layout"), QStringLiteral("Email"), QStringLiteral("Item Types")}, this);
    place(TabPanel1_, "TabPanel1", QRect(9, 14, 298, 236), -1);
    // The pages exist only from here on, so every control placed on a page is made after this
    // loop.
    for (int i = 0; i < 3; ++i)
        pages[i] = TabPanel1_->page(i);

    // Email.
    getMailChk_ = new QCheckBox(QStringLiteral("Enable Email Messages:"), pages[1]);
    getMailChk_->setFont(text);
    place(getMailChk_, "getMailChk", QRect(20, 57, 191, 20), 1);
    replyAddressEF_ = field("replyAddressEF", QRect(146, 179, 150, 18), 1);
    StaticText7_ = label("StaticText7", localization::kSupportWnd22(), QRect(40, 182, 87, 18), 1);
    smtpEF_ = field("smtpEF", QRect(146, 155, 150, 18), 1);
    StaticText4_ = label("StaticText4", localization::kSupportWnd21(), QRect(40, 158, 87, 18), 1);
    passwordEF_ = field("passwordEF", QRect(146, 131, 150, 18), 1);
    passwordEF_->setEchoMode(QLineEdit::Password);
    passwordFld_ = label("passwordFld", localization::kSupportWnd20(), QRect(40, 134, 105, 18), 1);
    loginEF_ = field("loginEF", QRect(146, 107, 150, 18), 1);
    loginFld_ = label("loginFld", localization::kSupportWnd19(), QRect(40, 110, 87, 18), 1);
    serverEF_ = field("serverEF", QRect(146, 83, 150, 18), 1);
    serverFld_ = label("serverFld", localization::kSupportWnd18(), QRect(40, 86, 87, 18), 1);
    // Each holds one line of the mail account: a paste keeps its words apart and leaves a copied line end
    // out.
    for (QLineEdit *mailField : {serverEF_, loginEF_, passwordEF_, smtpEF_, replyAddressEF_}) {
        TypingFilter::install(mailField, {});
        // The fields stay disabled until Event_Open runs getMailChk_Action with the stored
        // setting.
        mailField->setEnabled(false);
    }

    // Item Types.
    itemTypeLst_ = new QListWidget(pages[2]);
    itemTypeLst_->setFont(text);
    itemTypeLst_->setSelectionMode(QAbstractItemView::SingleSelection);
    itemTypeLst_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    itemTypeLst_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    itemTypeLst_->setAttribute(Qt::WA_MacShowFocusRect, false);
    // Every row gets the same 15-point height in showRows, so the list may size rows without
    // measuring each.
    itemTypeLst_->setUniformItemSizes(true);
    // A name editor opens only when asked for: by a double click, or by "+" on the row it adds. The list
    // makes a row current by itself (its first, when it takes the focus back from a closed editor), and
    // an editor opened there would take the next key as that row's new name.
    itemTypeLst_->setEditTriggers(QAbstractItemView::DoubleClicked);
    // A name editor has no frame of its own: on an empty row it would show nothing but a caret.
    itemTypeLst_->setStyleSheet(
        QStringLiteral("QLineEdit { border: 1px solid palette(highlight); padding: 0px; margin: 0px; }"));
    // A name holds whatever the map gave it, however long; what a paste or drop brings enters as it is,
    // and setName keeps the name to its rules.
    itemTypeLst_->setItemDelegate(new LineEditorDelegate({0, QString(), false, true}, itemTypeLst_));
    // Presses on the list's viewport go through eventFilter, which swallows those that hit no row.
    itemTypeLst_->viewport()->installEventFilter(this);
    place(itemTypeLst_, "itemTypeLst", QRect(20, 82, 179, 155), 2);
    addItemTypeBtn_ = new BevelButton(QStringLiteral("+"), pages[2]);
    addItemTypeBtn_->setFont(pixelFont(12));
    place(addItemTypeBtn_, "addItemTypeBtn", QRect(152, 57, 22, 22), 2);
    deleteItemTypeBtn_ = new BevelButton(QStringLiteral("-"), pages[2]);
    deleteItemTypeBtn_->setFont(pixelFont(12));
    // Enabled by itemTypeLst_Change only while a row is selected.
    deleteItemTypeBtn_->setEnabled(false);
    place(deleteItemTypeBtn_, "deleteItemTypeBtn", QRect(177, 57, 22, 22), 2);
    StaticText11_ = label("StaticText11", localization::kSupportWnd41(), QRect(211, 86, 46, 18), 2);
    networkItemColorWell_ = new QFrame(pages[2]);
    networkItemColorWell_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    place(networkItemColorWell_, "networkItemColorWell", QRect(251, 116, 32, 32), 2);
    networkItemColorCnvs_ = new Canvas(networkItemColorWell_);
    networkItemColorCnvs_->setObjectName(QStringLiteral("networkItemColorCnvs"));
    networkItemColorCnvs_->setGeometry(6, 6, 20, 20);
    networkItemColorCnvs_->setFocusPolicy(Qt::NoFocus);
    // The swatch is shown only for a selected network row.
    networkItemColorCnvs_->hide();
    StaticText12_ = label("StaticText12", localization::kSupportWnd37(), QRect(211, 126, 46, 18), 2);
    itemGlobalChk_ = new QCheckBox(pages[2]);
    // Enabled, like the minus button, only while a row is selected.
    itemGlobalChk_->setEnabled(false);
    place(itemGlobalChk_, "itemGlobalChk", QRect(255, 82, 24, 20), 2);
    itemTypePop_ = popup("itemTypePop", QRect(20, 59, 126, 20), 2);
    itemTypePop_->addItems(mapSettings::kindPopupRows());
    // No row yet: the change signal is connected later, so this triggers nothing, and Event_Open's
    // choice of row 0 is a real change.
    itemTypePop_->setCurrentIndex(-1);
    // The mouse entering the popup reaches eventFilter, which writes the shown rows back.
    itemTypePop_->installEventFilter(this);

    // Layout.
    StaticText13_ = label("StaticText13", localization::kSupportWnd04(), QRect(20, 57, 100, 16), 0);
    pageWidthEF_ = field("pageWidthEF", QRect(131, 54, 50, 18), 0);
    NumericKeyFilter::install(pageWidthEF_, 5);
    StaticText14_ = label("StaticText14", localization::kSupportWnd05(), QRect(20, 83, 100, 16), 0);
    pageHeightEF_ = field("pageHeightEF", QRect(131, 80, 50, 18), 0);
    NumericKeyFilter::install(pageHeightEF_, 5);
    Separator1_ = new QFrame(pages[0]);
    Separator1_->setFrameShape(QFrame::HLine);
    Separator1_->setFrameShadow(QFrame::Sunken);
    place(Separator1_, "Separator1", QRect(20, 107, 276, 7), 0);
    StaticText1_ = label("StaticText1", localization::kSupportWnd13(), QRect(20, 125, 95, 18), 0);
    StaticText2_ = label("StaticText2", localization::kSupportWnd14(), QRect(20, 151, 95, 18), 0);
    typePop_ = popup("typePop", QRect(130, 147, 110, 20), 0);
    StaticText3_ = label("StaticText3", localization::kSupportWnd15(), QRect(20, 175, 87, 18), 0);
    fontPop_ = popup("fontPop", QRect(130, 171, 110, 20), 0);
    StaticText8_ = label("StaticText8", localization::kSupportWnd16(), QRect(20, 199, 87, 18), 0);
    unitPop_ = popup("unitPop", QRect(130, 195, 110, 20), 0);
    StaticText9_ = label("StaticText9", localization::kSupportWnd31(), QRect(20, 223, 105, 18), 0);
    imageEF_ = field("imageEF", QRect(131, 220, 141, 18), 0);
    // The picture's name comes from the chooser; a paste enters as it is, as in the icon location.
    NumericKeyFilter::install(imageEF_, 3, NumericKeyFilter::Pastes::unfiltered);
    gridSizeEF_ = field("gridSizeEF", QRect(130, 122, 51, 18), 0);
    NumericKeyFilter::install(gridSizeEF_, 4);
    imageBBtn_ = new BevelButton(QStringLiteral("..."), pages[0]);
    place(imageBBtn_, "imageBBtn", QRect(278, 220, 18, 18), 0);
    // The three unit labels start with the map's unit; Event_Open and unitPop_Change set them
    // again.
    const QString unitLabel = localization::unitLabel(globalCode::ggUnit);
    unitFld_ = label("unitFld", unitLabel, QRect(184, 125, 95, 18), 0);
    unitFld1_ = label("unitFld1", unitLabel, QRect(184, 57, 95, 18), 0);
    unitFld2_ = label("unitFld2", unitLabel, QRect(184, 83, 95, 18), 0);
    StaticText15_ = label("StaticText15", localization::kSupportWnd43(), QRect(211, 166, 46, 18), 2);
    lineWidthPop_ = popup("lineWidthPop", QRect(252, 165, 45, 20), 2);
    lineWidthPop_->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                             QStringLiteral("4"), QStringLiteral("5")});
    // No width and disabled until a network row is selected.
    lineWidthPop_->setCurrentIndex(-1);
    lineWidthPop_->setEnabled(false);

    // The default item kind and the font, as their popups open.
    fillRows(typePop_, mapSettings::defaultItemRows());
    const int kindRow = mapSettings::defaultItemRow(globalCode::gDefaultItem);
    if (kindRow >= 0)
        typePop_->setCurrentIndex(kindRow);
    // fontRows sets fontRow to the row of gUseFont; if it is left at -1 the popup shows no row.
    int fontRow = -1;
    fillRows(fontPop_, mapSettings::fontRows(QFontDatabase::families(), globalCode::gUseFont, fontRow));
    fontPop_->setCurrentIndex(fontRow);

    // Tab order within the pages.
    setTabOrder(pageWidthEF_, pageHeightEF_);
    setTabOrder(pageHeightEF_, imageEF_);
    setTabOrder(imageEF_, gridSizeEF_);
    // The mail fields tab from the reply address at the bottom up to the server at the top.
    setTabOrder(replyAddressEF_, smtpEF_);
    setTabOrder(smtpEF_, passwordEF_);
    setTabOrder(passwordEF_, loginEF_);
    setTabOrder(loginEF_, serverEF_);

    // Escape is Cancel: the dialog ends and goes.
    connect(this, &QDialog::finished, this, [this] {
        // deleteLater waits for the event loop, so the code that finished the dialog still runs on
        // a live object.
        closed_ = true;
        deleteLater();
    });
    connect(okBtn_, &QPushButton::clicked, this, &mapSettingsWnd::okBtn_Action);
    connect(cancelBtn_, &QPushButton::clicked, this, &mapSettingsWnd::cancelBtn_Action);
    connect(getMailChk_, &QCheckBox::clicked, this, &mapSettingsWnd::getMailChk_Action);
    // The signal also fires for Event_Open's own setCurrentIndex; gLoadingSettings_ makes
    // unitPop_Change ignore that one.
    connect(unitPop_, &QComboBox::currentIndexChanged, this, &mapSettingsWnd::unitPop_Change);
    connect(imageBBtn_, &QToolButton::clicked, this, &mapSettingsWnd::imageBBtn_Action);
    connect(itemTypePop_, &QComboBox::currentIndexChanged, this, &mapSettingsWnd::itemTypePop_Change);
    connect(itemTypeLst_, &QListWidget::itemSelectionChanged, this, &mapSettingsWnd::itemTypeLst_Change);
    // A finished name edit reaches the row through setName; if cleaning changed the text (a pasted
    // TAB, for example), the item is set back to the stored name, with filling_ raised so this
    // handler ignores its own change.
    connect(itemTypeLst_, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        if (filling_)
            return;
        const int row = itemTypeLst_->row(item);
        types_->setName(row, item->text());
        const QString stored = types_->rows().value(row).name;
        if (item->text() != stored) {
            filling_ = true;
            item->setText(stored);
            filling_ = false;
        }
    });
    connect(addItemTypeBtn_, &QToolButton::clicked, this, &mapSettingsWnd::addItemTypeBtn_Action);
    connect(deleteItemTypeBtn_, &QToolButton::clicked, this, &mapSettingsWnd::deleteItemTypeBtn_Action);
    connect(itemGlobalChk_, &QCheckBox::clicked, this, &mapSettingsWnd::itemGlobalChk_Action);
    networkItemColorCnvs_->paint = [this](QPainter &g) { networkItemColorCnvs_Paint(g); };
    networkItemColorCnvs_->mouseDown = [this](int x, int y) { return networkItemColorCnvs_MouseDown(x, y); };
    connect(lineWidthPop_, &QComboBox::currentIndexChanged, this, &mapSettingsWnd::lineWidthPop_Change);
}

void mapSettingsWnd::Event_Open()
{
    // Raised for the whole fill so the unit popup's first current row converts nothing.
    gLoadingSettings_ = true;
    setWindowTitle(localization::kWndTitle08());

    const mapSettings::MapSettingsEntries entries = mapSettings::openedEntries();
    // tempFile_ holds the picture file until OK: the image button changes it, and the map sees it
    // only through okBtn_Action.
    tempFile_ = entries.chosenFile;
    imageEF_->setText(entries.imageText);

    const mailMethods::MailAccount &account = entries.account;
    getMailChk_->setChecked(account.getMessages);
    // Called directly because setChecked does not emit clicked; the mail fields then follow the
    // stored setting.
    getMailChk_Action();
    serverEF_->setText(account.server);
    loginEF_->setText(account.login);
    passwordEF_->setText(account.password);
    smtpEF_->setText(account.smtp);
    replyAddressEF_->setText(account.replyAddress);

    // The swatch image has the canvas's 20 by 20 size and starts black.
    gNetItemPic_ = QImage(networkItemColorCnvs_->size(), QImage::Format_ARGB32_Premultiplied);
    gNetItemPic_.fill(Qt::black);

    // The editor gets its own copies of the map's three lists; Cancel leaves the map's lists as
    // they were.
    types_ = std::make_unique<mapSettings::TypeListsEditor>(
        globalCode::gNetworkTypes, globalCode::gWorkstationTypes, globalCode::gDisplayTypes);
    // A change from -1 to row 0 emits currentIndexChanged, which shows the first kind's rows
    // through itemTypePop_Change.
    itemTypePop_->setCurrentIndex(0);

    const mapSettings::LayoutFields fields = mapSettings::openedFields(
        globalCode::gCurPageWidth, globalCode::gCurPageHeight, globalCode::gGridSize, globalCode::ggUnit);
    gTempGridSize_ = fields.gridPoints;
    gridSizeEF_->setText(fields.grid);
    // unitPop_Change gives unitChanged these sizes in points, not the typed width and height.
    gTempSizeWidth_ = globalCode::gCurPageWidth;
    gTempSizeHeight_ = globalCode::gCurPageHeight;
    unitPop_->addItems(localization::unitPopupRows());
    // Set while gLoadingSettings_ is raised, so the change signal leaves the fields alone.
    unitPop_->setCurrentIndex(fields.unitRow);
    pageWidthEF_->setText(fields.width);
    pageHeightEF_->setText(fields.height);
    for (QLabel *unit : {unitFld_, unitFld1_, unitFld2_})
        unit->setText(fields.unitLabel);
    // From here on a change of unit converts the fields.
    gLoadingSettings_ = false;
}

void mapSettingsWnd::okBtn_Action()
{
    // A name still in its editor is committed first, so it is in the rows when applyMapSettings
    // takes the editor.
    finishNameEdit();
    mapSettings::MapSettingsEntries entries;
    entries.widthText = pageWidthEF_->text();
    entries.heightText = pageHeightEF_->text();
    entries.kindText = typePop_->currentText();
    entries.fontText = fontPop_->currentText();
    entries.unitText = unitPop_->currentText();
    entries.gridText = gridSizeEF_->text();
    entries.imageText = imageEF_->text();
    // The file chosen with the image button names the picture; the field's text decides whether a
    // picture is kept.
    entries.chosenFile = tempFile_;
    entries.account = {.getMessages = getMailChk_->isChecked(),
                       .server = serverEF_->text(),
                       .login = loginEF_->text(),
                       .password = passwordEF_->text(),
                       .smtp = smtpEF_->text(),
                       .replyAddress = replyAddressEF_->text()};
    if (mapSettings::applyMapSettings(entries, *types_))
        close();
}

void mapSettingsWnd::cancelBtn_Action()
{
    // Closing applies nothing: type edits live only in the editor's copies, and the other entries
    // only in the controls.
    close();
}

void mapSettingsWnd::keyPressEvent(QKeyEvent *event)
{
    // Return in a type name's editor ends the edit; it does not press OK as well.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QWidget *focus = QApplication::focusWidget();
    // Either the list or its name editor, a child of the list, holds the focus.
    if (enter && focus && (focus == itemTypeLst_ || itemTypeLst_->isAncestorOf(focus))) {
        event->accept();
        return;
    }
    // Other keys, and Return elsewhere, get the dialog's own handling: Return presses the default
    // OK and Escape cancels.
    QDialog::keyPressEvent(event);
}

void mapSettingsWnd::closeEvent(QCloseEvent *event)
{
    closed_ = true;
    QDialog::closeEvent(event);
}

void mapSettingsWnd::getMailChk_Action()
{
    const bool on = getMailChk_->isChecked();
    for (QLineEdit *mailField : {serverEF_, loginEF_, passwordEF_, smtpEF_, replyAddressEF_})
        mailField->setEnabled(on);
}

void mapSettingsWnd::unitPop_Change()
{
    // Ignored while Event_Open fills the dialog.
    if (gLoadingSettings_)
        return;
    // Any unit text but inches counts as centimetres.
    const bool toCentimetres = unitPop_->currentText() != localization::kUnitInch();
    const mapSettings::LayoutFields fields =
        mapSettings::unitChanged(gridSizeEF_->text(), toCentimetres, gTempSizeWidth_, gTempSizeHeight_);
    gTempGridSize_ = fields.gridPoints;
    for (QLabel *unit : {unitFld_, unitFld1_, unitFld2_})
        unit->setText(fields.unitLabel);
    gridSizeEF_->setText(fields.grid);
    pageWidthEF_->setText(fields.width);
    pageHeightEF_->setText(fields.height);
}

void mapSettingsWnd::imageBBtn_Action()
{
    // shown is set only when a new file is taken; otherwise the field keeps its text.
    QString shown;
    // The drawing's own measure: a picture taken here is drawn, whatever its depth.
    if (mapSettings::chooseBackground(tempFile_, shown, &BackgroundPicture::pictureSize,
                                      BackgroundPicture::kMaxPixels))
        imageEF_->setText(shown);
}

void mapSettingsWnd::itemTypePop_Change()
{
    // A popup without a current row names no kind, so nothing is shown.
    if (itemTypePop_->currentIndex() < 0)
        return;
    const mapSettings::TypeKind kind = mapSettings::kindOfPopupText(itemTypePop_->currentText());
    const bool network = kind == mapSettings::TypeKind::networks;
    for (QWidget *control :
         {static_cast<QWidget *>(StaticText12_), static_cast<QWidget *>(networkItemColorCnvs_),
          static_cast<QWidget *>(networkItemColorWell_), static_cast<QWidget *>(StaticText15_)})
        control->setEnabled(network);
    // The width popup is cleared with its signals blocked, so lineWidthPop_Change writes no width
    // into the row.
    if (!network) {
        lineWidthPop_->setEnabled(false);
        const QSignalBlocker blocker(lineWidthPop_);
        lineWidthPop_->setCurrentIndex(-1);
    }
    // Whatever changed the kind, the rows shown are kept in their list first.
    finishNameEdit();
    // show writes the previous kind's rows back before it loads this kind's rows.
    types_->show(kind);
    showRows();
}

void mapSettingsWnd::itemTypePop_MouseEnter()
{
    // The shown rows are written back as soon as the mouse enters the kind popup, before any
    // choice is made in it.
    saveCurList();
}

void mapSettingsWnd::showRows()
{
    // filling_ and the signal blocker together keep the rebuild from reaching setName and the
    // selection handler; itemTypeLst_Change then runs once for the empty selection.
    filling_ = true;
    {
        const QSignalBlocker blocker(itemTypeLst_);
        itemTypeLst_->clear();
        for (const mapSettings::TypeRow &row : types_->rows()) {
            auto *item = new QListWidgetItem(row.name, itemTypeLst_);
            item->setFlags(item->flags() | Qt::ItemIsEditable);
            // A width of 0 lets the list choose; 15 fixes the row height.
            item->setSizeHint(QSize(0, 15));
        }
        itemTypeLst_->setCurrentRow(-1);
    }
    filling_ = false;
    itemTypeLst_Change();
}

void mapSettingsWnd::itemTypeLst_Change()
{
    const QList<QListWidgetItem *> chosen = itemTypeLst_->selectedItems();
    types_->select(chosen.isEmpty() ? -1 : itemTypeLst_->row(chosen.first()));
    const int row = types_->selected();
    // No row: the row controls are disabled and the swatch hidden; the width popup keeps its
    // current row but is disabled.
    if (row < 0) {
        networkItemColorCnvs_->hide();
        deleteItemTypeBtn_->setEnabled(false);
        itemGlobalChk_->setEnabled(false);
        itemGlobalChk_->setChecked(false);
        lineWidthPop_->setEnabled(false);
        return;
    }
    const mapSettings::TypeRow &shown = types_->rows().at(row);
    // Only network rows show a colour and width; for other kinds itemTypePop_Change has disabled
    // those controls.
    if (types_->shownKind() == mapSettings::TypeKind::networks) {
        paintSwatch(types_->selectedColour());
        networkItemColorCnvs_->show();
        lineWidthPop_->setEnabled(true);
        const QSignalBlocker blocker(lineWidthPop_);
        // Blocked so that showing the row's width does not write it back; a width outside "1" to
        // "5" shows no row.
        lineWidthPop_->setCurrentIndex(mapSettings::widthRow(shown.width));
    }
    deleteItemTypeBtn_->setEnabled(true);
    itemGlobalChk_->setEnabled(true);
    // The scope is compared with the global text without regard to case.
    itemGlobalChk_->setChecked(vantor::sameText(shown.scope, vantor::kGlobalScope));
}

// True tells eventFilter to swallow the press; the column and the coordinates are not used.
bool mapSettingsWnd::itemTypeLst_CellClick(int row, int /*column*/, int /*x*/, int /*y*/)
{
    // A click below the last row keeps the selection as it is.
    return row < 0 || row >= itemTypeLst_->count();
}

bool mapSettingsWnd::eventFilter(QObject *watched, QEvent *event)
{
    // The Enter event is only noted; the event still goes on to the dialog's own filter below.
    if (watched == itemTypePop_ && event->type() == QEvent::Enter)
        itemTypePop_MouseEnter();
    if (watched == itemTypeLst_->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto *press = static_cast<QMouseEvent *>(event);
        const QPoint at = press->position().toPoint();
        const QListWidgetItem *item = itemTypeLst_->itemAt(at);
        const int row = item ? itemTypeLst_->row(item) : -1;
        // A swallowed press never reaches the list, so a click that hits no row leaves the
        // selection as it is.
        if (itemTypeLst_CellClick(row, 0, at.x(), at.y()))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void mapSettingsWnd::finishNameEdit()
{
    // An open name editor keeps the list from editing another row, and holds text not yet in its row.
    for (QLineEdit *editor :
         itemTypeLst_->viewport()->findChildren<QLineEdit *>(Qt::FindDirectChildrenOnly)) {
        // Called by name because commitData and closeEditor are protected slots of the view; the
        // commit comes first, so the text reaches the item, and through itemChanged the row,
        // before the editor is closed.
        QMetaObject::invokeMethod(itemTypeLst_, "commitData", Q_ARG(QWidget *, editor));
        QMetaObject::invokeMethod(itemTypeLst_, "closeEditor", Q_ARG(QWidget *, editor),
                                  Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
    }
}

void mapSettingsWnd::addItemTypeBtn_Action()
{
    finishNameEdit();
    // addRow selects the new row in the editor; the widget gets one item appended instead of a
    // full rebuild through showRows.
    const int row = types_->addRow();
    // Raised so that making the item is not taken as a name edit.
    filling_ = true;
    auto *item = new QListWidgetItem(types_->rows().at(row).name, itemTypeLst_);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    item->setSizeHint(QSize(0, 15));
    filling_ = false;
    // The new row is the selected one, so the controls of a row act on it at once, and it is shown with
    // its name editor open.
    itemTypeLst_->setCurrentItem(item);
    itemTypeLst_->scrollToItem(item);
    itemTypeLst_->editItem(item);
}

void mapSettingsWnd::deleteItemTypeBtn_Action()
{
    finishNameEdit();
    // deleteSelected reloads the rows without writing them back, so showRows shows the list as it
    // is after the removal, with nothing selected.
    types_->deleteSelected();
    showRows();
}

void mapSettingsWnd::itemGlobalChk_Action()
{
    // Applies to the selected row; with none the editor ignores it.
    types_->setGlobal(itemGlobalChk_->isChecked());
}

bool mapSettingsWnd::networkItemColorCnvs_MouseDown(int, int)
{
    // A hidden swatch means no network row is selected; false leaves the click unhandled.
    if (networkItemColorCnvs_->isHidden())
        return false;
    vantor::LineColour colour = types_->selectedColour();
    // The row's colour changes only when chooseColour returns true; the swatch is painted with
    // colour either way.
    if (globalCode::ui().chooseColour(QStringLiteral("Network Type Color"), colour))
        types_->setColour(colour);
    paintSwatch(colour);
    return true;
}

void mapSettingsWnd::paintSwatch(const vantor::LineColour &colour)
{
    // Each part is clamped to 0 to 255, so a colour of 300, 0, -5 paints as 255, 0, 0.
    gNetItemPic_.fill(QColor(std::clamp(colour.red, 0, 255), std::clamp(colour.green, 0, 255),
                             std::clamp(colour.blue, 0, 255)));
    networkItemColorCnvs_->update();
}

void mapSettingsWnd::networkItemColorCnvs_Paint(QPainter &g)
{
    // The swatch image covers the canvas from its top-left corner.
    g.drawImage(0, 0, gNetItemPic_);
}

void mapSettingsWnd::lineWidthPop_Change()
{
    // With no selected row, as when the popup is reset, nothing is written.
    if (types_->selected() >= 0)
        types_->setWidthRow(lineWidthPop_->currentIndex());
}

void mapSettingsWnd::saveCurList()
{
    // A name still in its editor is committed before the rows are written back.
    finishNameEdit();
    types_->saveCurList();
}
