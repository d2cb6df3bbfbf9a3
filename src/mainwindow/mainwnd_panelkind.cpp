// The "Item Type:" box of the properties page: changing the selected item's kind, and choosing its icon
// among the library's icons of that kind.

#include "mainwindow/mainwnd.h"

#include "document/globalcode.h"
#include "properties/panelrules.h"
#include "widgets/bevelbutton.h"
#include "widgets/canvas.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

using panelRules::Kind;

bool mainWnd::itemTypePop_MouseDown(int, int)
{
    gPrevPopIndex.insert(itemTypePop_, itemTypePop_->currentIndex());
    return false;
}

void mainWnd::itemTypePop_Change()
{
    // The row put back for a chosen separator is the kind the item has: it is not changed again.
    if (revertSeparator(itemTypePop_) || itemTypePop_->currentIndex() < 0 || !gUserSelecting)
        return;
    refreshItemType();
    if (!globalCode::gInitialize && !globalCode::gSelectingItem)
        globalCode::gDocumentChanged = true;
}

// The item takes the chosen kind with that kind's "default" icon at once; the other fields wait for the
// write-back.
void mainWnd::refreshItemType()
{
    if (globalCode::gInitialize || globalCode::gSelectingItem)
        return;
    const ItemRef item = panelRules::selectedItem();
    if (!item)
        return;
    softwareBBtn_->setEnabled(false);
    devicesBBtn_->setEnabled(false);
    networkBBtn_->setEnabled(false);

    const Kind kind = panelRules::kindOfPopupText(itemTypePop_->currentText());
    if (kind != Kind::none) {
        const panelRules::PageButtons enabled = *panelRules::pageButtonsOf(kind);
        softwareBBtn_->setEnabled(enabled.software);
        devicesBBtn_->setEnabled(enabled.devices);
        networkBBtn_->setEnabled(enabled.network);

        const QList<IconRef> &icons = *panelRules::iconsOf(kind);
        const int count = int(icons.size());
        {
            const QSignalBlocker blocker(iconSldr_);
            iconSldr_->setMaximum(std::max(1, count));
        }
        const IconRef first = icons.value(0);
        setIconBackdrop(first ? first->iconImage : nullptr);
        iconLabelFld_->setText(first ? first->iconName : QStringLiteral("default"));
        iconNumFld_->setText(panelRules::iconPositionText(1, count));
        item->itemType = panelRules::kindKey(kind);
        item->itemIcon = QStringLiteral("default");
        popupChosen(itemTypePop_);
    }
    showControls(QStringLiteral("properties"));
    iconSldr_->setEnabled(iconSldr_->maximum() != 1);
    {
        const QSignalBlocker blocker(iconSldr_);
        iconSldr_->setValue(1);
    }
    offScreenDraw();
}

void mainWnd::iconSldr_MouseEnter()
{
    gAdjustingSlider = true;
}

void mainWnd::iconSldr_MouseExit()
{
    gAdjustingSlider = false;
}

// Only a move made while the pointer is over the slider chooses an icon: values that code sets do not.
void mainWnd::iconSldr_ValueChanged()
{
    if (!gAdjustingSlider)
        return;
    const ItemRef item = panelRules::selectedItem();
    if (!item)
        return;
    if (const QList<IconRef> *icons = panelRules::iconsOf(panelRules::kindOf(item->itemType))) {
        const int position = iconSldr_->value();
        const IconRef icon = icons->value(position - 1);
        if (icon) {
            showCurIcon(icon->iconImage);
            iconLabelFld_->setText(icon->iconName);
            iconNumFld_->setText(panelRules::iconPositionText(position, int(icons->size())));
        }
    }
    iconCnvs_->update();
    if (item->itemIcon != iconLabelFld_->text()) {
        item->itemIcon = iconLabelFld_->text();
        globalCode::gDocumentChanged = true;
    }
    saveProperties();
    offScreenDraw();
}
