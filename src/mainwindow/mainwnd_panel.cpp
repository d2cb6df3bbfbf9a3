// The properties panel: its four pages and page buttons, filling the page shown from the selected item,
// and fitting the fields to the item's kind.

#include "mainwindow/mainwnd.h"

#include "app/projectpictures.h"
#include "document/globalcode.h"
#include "document/textrules.h"
#include "mainwindow/tabswitch.h"
#include "properties/panelrules.h"
#include "strings/localization.h"
#include "widgets/bevelbutton.h"
#include "widgets/canvas.h"
#include "widgets/listbox.h"
#include "widgets/pagepanel.h"
#include "widgets/tabpanel.h"
#include "widgets/textarea.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

using panelRules::Kind;
using panelRules::Page;
using LayoutKind = panelRules::Layout;

namespace
{

constexpr Page kPages[] = {Page::properties, Page::software, Page::devices, Page::network};

// Puts a text into a field as the program: the field's change handler is not run.
void setFieldText(QLineEdit *field, const QString &text)
{
    const QSignalBlocker blocker(field);
    field->setText(text);
}

// Moves a control so that its top edge stands at top in the content area; its left edge stays.
void setTop(QWidget *content, QWidget *control, int top)
{
    const int origin = control->parentWidget()->mapTo(content, QPoint()).y();
    control->move(control->x(), top - origin);
}

void setShown(std::initializer_list<QWidget *> controls, bool shown)
{
    for (QWidget *control : controls)
        control->setVisible(shown);
}

} // namespace

BevelButton *mainWnd::pageButton(Page page) const
{
    switch (page) {
    case Page::properties:
        return propertiesBBtn_;
    case Page::software:
        return softwareBBtn_;
    case Page::devices:
        return devicesBBtn_;
    case Page::network:
        return networkBBtn_;
    }
    return propertiesBBtn_;
}

void mainWnd::propertiesBBtn_Action()
{
    pageButtonPressed(Page::properties);
}

void mainWnd::softwareBBtn_Action()
{
    pageButtonPressed(Page::software);
}

void mainWnd::devicesBBtn_Action()
{
    pageButtonPressed(Page::devices);
}

void mainWnd::networkBBtn_Action()
{
    pageButtonPressed(Page::network);
}

// What was typed reaches the record before the page shown is filled afresh from it, so no edit is lost to
// a change of page. No loaded flag changes: the pages filled before stay filled for the next write-back.
void mainWnd::pageButtonPressed(Page page)
{
    saveProperties();
    for (Page each : kPages)
        pageButton(each)->setDown(each == page);
    controlsPanel_->setValue(int(page));
    updateProperties();
}

void mainWnd::updateBBtns()
{
    const ItemRef item = panelRules::selectedItem();
    if (!item)
        return;
    const std::optional<panelRules::PageButtons> enabled =
        panelRules::pageButtonsOf(panelRules::kindOf(item->itemType));
    if (!enabled)
        return;
    propertiesBBtn_->setEnabled(true);
    softwareBBtn_->setEnabled(enabled->software);
    devicesBBtn_->setEnabled(enabled->devices);
    networkBBtn_->setEnabled(enabled->network);
}

void mainWnd::updateProperties()
{
    const ItemRef item = panelRules::selectedItem();
    if (!item)
        return;
    updateBBtns();

    std::optional<Page> page;
    for (Page each : kPages)
        if (!page && pageButton(each)->isDown())
            page = each;
    if (!page)
        return;

    // A page the kind lacks gives way to the properties page, which every kind has: the second call
    // fills it and never switches again.
    if (panelRules::kindLacksPage(panelRules::kindOf(item->itemType), *page)) {
        propertiesBBtn_->setDown(true);
        pageButton(*page)->setDown(false);
        globalCode::gGeneralPropertiesLoaded = true;
        updateProperties();
        return;
    }

    switch (*page) {
    case Page::properties:
        fillPropertiesPage(*item);
        break;
    case Page::software:
        fillSoftwarePage(*item);
        break;
    case Page::devices:
        fillDevicesPage(*item);
        break;
    case Page::network:
        fillNetworkPage(*item);
        break;
    }
}

void mainWnd::fillPropertiesPage(const itemTemplate &item)
{
    gUserSelecting = false;
    setFieldText(itemNameEF_, item.itemTitle);

    // A kind of none of the five keys leaves the kind row and the icon chooser as they were.
    const Kind kind = panelRules::kindOf(item.itemType);
    if (kind != Kind::none) {
        {
            const QSignalBlocker blocker(itemTypePop_);
            itemTypePop_->setCurrentIndex(panelRules::kindRow(kind));
        }
        showItemIcon(*panelRules::iconsOf(kind), item.itemIcon);
    }
    recordValues_.insert(itemTypePop_, item.itemType);
    iconCnvs_->update();
    iconSldr_->setEnabled(iconSldr_->maximum() > 1);
    iconLabelFld_->setText(item.itemIcon);

    showLinkTarget(item.itemLink);
    {
        const QSignalBlocker blocker(nonPrintingChk_);
        nonPrintingChk_->setChecked(item.nonPrinting);
    }
    selectRowByValue(workstationPop_, item.workstationModel, true);
    {
        const QSignalBlocker blocker(workstationNotesEF_);
        workstationNotesEF_->setPlainText(panelRules::notesForField(item.workstationNotes));
    }
    setFieldText(systemSnEF_, item.systemSerialNumber);
    setFieldText(systemEF_, item.system);
    setFieldText(ramEF_, item.ram);
    setFieldText(vramEF_, item.vram);
    setFieldText(storageEF_, item.storage);
    setFieldText(freeStorageEF_, item.freeStorage);
    selectRowByValue(displaySizePop_, item.display, false);
    selectRowByValue(displayPop_, item.displayModel, true);
    setFieldText(displaySnEF_, item.displaySerialNumber);

    showControls(QStringLiteral("properties"));
    globalCode::gGeneralPropertiesLoaded = true;
    controlsPanel_->setValue(int(Page::properties));
}

void mainWnd::showItemIcon(const QList<IconRef> &icons, const QString &name)
{
    const panelRules::IconPosition found = panelRules::findIcon(icons, name);
    const QSignalBlocker blocker(iconSldr_);
    iconSldr_->setMaximum(std::max(1, found.count));
    if (found.position > 0) {
        globalCode::gCurIcon = icons[found.position - 1]->iconImage;
        showCurIcon(globalCode::gCurIcon);
        iconNumFld_->setText(panelRules::iconPositionText(found.position, found.count));
        iconSldr_->setValue(found.position);
    } else {
        setIconBackdrop(projectPictures::iconNotFoundIcon());
        iconNumFld_->setText(localization::kMainLayoutStatic30());
        iconSldr_->setValue(1);
    }
}

void mainWnd::setIconBackdrop(const PictureRef &picture)
{
    iconBackdrop_ = picture;
    iconBackdropShown_ = true;
    iconCnvs_->update();
}

void mainWnd::showCurIcon(const PictureRef &picture)
{
    globalCode::gCurIcon = picture;
    iconBackdropShown_ = false;
    iconCnvs_->update();
}

PictureRef mainWnd::iconPreview() const
{
    return iconBackdropShown_ ? iconBackdrop_ : globalCode::gCurIcon;
}

// Only a link that cannot be resolved is refused: the file it names need not exist.
void mainWnd::showLinkTarget(const QString &itemLink)
{
    if (itemLink.isEmpty()) {
        setFieldText(linkEF_, QString());
        return;
    }
    globalCode::gLinkPath = panelRules::linkTarget(itemLink);
    if (globalCode::gLinkPath.isEmpty())
        globalCode::ui().messageBox(localization::kDialogMsg05());
    else
        setFieldText(linkEF_, QFileInfo(globalCode::gLinkPath).fileName());
}

void mainWnd::showControls(const QString &group)
{
    gUserSelecting = false;
    // The panel lies on the layout tab: a command run from another tab fills it unseen, and the keyboard
    // stays on the tab the user sees, so that no key typed next goes into a field that is not shown.
    const bool takesKeyboard = infoTabs_->value() == tabSwitch::layoutTab;
    const auto focus = [takesKeyboard](QWidget *control) {
        if (takesKeyboard)
            control->setFocus();
    };
    bool titleFocus = true;
    if (vantor::sameText(group, u"network")) {
        focus(dropNumberEF_);
        gCurControlGroup = QStringLiteral("network");
        titleFocus = false;
    } else if (vantor::sameText(group, u"devices")) {
        focus(devicesLst_);
        gCurControlGroup = QStringLiteral("devices");
        titleFocus = false;
    } else if (vantor::sameText(group, u"software")) {
        focus(softwareLst_);
        gCurControlGroup = QStringLiteral("software");
        titleFocus = false;
    } else if (vantor::sameText(group, u"properties")) {
        setShown({propertyFld_[13], linkEF_, linkBtn_}, false);
        gCurControlGroup = QStringLiteral("properties");
    }

    const ItemRef item = panelRules::selectedItem();
    if (item) {
        const LayoutKind layout = panelRules::layoutOf(panelRules::kindOf(item->itemType));
        layoutPropertiesPage(layout);
        if (layout != LayoutKind::link)
            layoutNetworkPage(layout);
    }
    // The title field lies on the properties page: it takes the keyboard only where that page is the one
    // filled.
    if (titleFocus)
        focus(itemNameEF_);
    gUserSelecting = true;
}

void mainWnd::layoutPropertiesPage(LayoutKind layout)
{
    const auto place = [this](QWidget *field, int fieldTop, QWidget *caption, int captionTop) {
        setTop(content_, field, fieldTop);
        setTop(content_, caption, captionTop);
    };
    const auto captions = [this](int first, int last, bool shown) {
        for (int i = first; i <= last; ++i)
            propertyFld_[i]->setVisible(shown);
    };

    switch (layout) {
    case LayoutKind::workstation:
        captions(0, 11, true);
        setShown({nonPrintingChk_, workstationPop_, systemSnEF_, displaySizePop_, displayPop_, displaySnEF_,
                  workstationNotesEF_, systemEF_, ramEF_, vramEF_, storageEF_, freeStorageEF_},
                 true);
        place(workstationNotesEF_, 321, propertyFld_[2], 324);
        place(systemSnEF_, 214, propertyFld_[3], 217);
        break;
    case LayoutKind::device:
        captions(1, 11, false);
        setShown({propertyFld_[3], propertyFld_[2]}, true);
        place(systemSnEF_, 192, propertyFld_[3], 195);
        place(workstationNotesEF_, 214, propertyFld_[2], 217);
        setShown({nonPrintingChk_, systemSnEF_, workstationNotesEF_}, true);
        setShown({workstationPop_, displaySizePop_, displaySnEF_, displayPop_, systemEF_, ramEF_, vramEF_,
                  storageEF_, freeStorageEF_},
                 false);
        break;
    case LayoutKind::link:
        captions(1, 11, false);
        propertyFld_[2]->show();
        // The notes' caption stands above the field here, where the link's rows end.
        place(workstationNotesEF_, 268, propertyFld_[2], 265);
        workstationNotesEF_->show();
        setShown({workstationPop_, systemSnEF_, displaySizePop_, displaySnEF_, displayPop_, systemEF_, ramEF_,
                  vramEF_, storageEF_, freeStorageEF_, nonPrintingChk_},
                 false);
        setTop(content_, propertyFld_[13], 192);
        setTop(content_, linkEF_, 208);
        setTop(content_, linkBtn_, 231);
        setShown({propertyFld_[13], linkEF_, linkBtn_}, true);
        break;
    }
    propertyFld_[0]->show();
    propertyFld_[12]->hide();
}

void mainWnd::layoutNetworkPage(LayoutKind layout)
{
    const auto place = [this](QWidget *field, int fieldTop, QWidget *caption, int captionTop) {
        setTop(content_, field, fieldTop);
        setTop(content_, caption, captionTop);
    };
    setShown({machineNameEF_, networkFld04_}, true);
    if (layout == LayoutKind::workstation) {
        setShown({emailNameEF_, networkFld05_, aliasesEF_, networkFld07_}, true);
        place(ownerNameEF_, 137, networkFld03_, 140);
        place(interfaceTypePop_, 169, networkFld08_, 172);
        place(MACAddressEF_, 192, networkFld09_, 195);
        place(emailNameEF_, 227, networkFld05_, 230);
        place(passwordEF_, 248, networkFld06_, 251);
        place(aliasesEF_, 269, networkFld07_, 272);
    } else {
        setShown({emailNameEF_, networkFld05_, aliasesEF_, networkFld07_}, false);
        // The password moves up under the owner; the interface type and the MAC address follow it.
        place(passwordEF_, 158, networkFld06_, 161);
        place(interfaceTypePop_, 190, networkFld08_, 193);
        place(MACAddressEF_, 211, networkFld09_, 214);
    }
}

void mainWnd::iconCnvs_Paint(QPainter &g)
{
    if (const PictureRef picture = iconPreview())
        g.drawImage(0, 0, *picture);
}
