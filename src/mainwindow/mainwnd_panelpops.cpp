// The popups of the properties panel whose rows are values of the item record: the workstation model, the
// display size, the display model and the network interface type. Their rows, selecting a record's value,
// the separator rows that give way to the row chosen before, and the handlers of the user's choices.

#include "mainwindow/mainwnd.h"

#include "document/globalcode.h"
#include "document/textrules.h"
#include "properties/panelrules.h"
#include "strings/localization.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace
{

bool isSeparatorRow(const QComboBox *popup, int row)
{
    return popup->itemData(row, Qt::AccessibleDescriptionRole).toString() == u"separator";
}

// Changes of the type popups count only while a map is ready and the program is not selecting an item.
bool usersChange()
{
    return !globalCode::gInitialize && !globalCode::gSelectingItem;
}

} // namespace

void mainWnd::itemTypePop_Open()
{
    const QSignalBlocker blocker(itemTypePop_);
    itemTypePop_->clear();
    itemTypePop_->addItems({localization::kMainLayoutPop01(), localization::kMainLayoutPop02(),
                            localization::kMainLayoutPop03(), localization::kMainLayoutPop04()});
    itemTypePop_->insertSeparator(itemTypePop_->count());
    itemTypePop_->addItem(localization::kMainLayoutPop05());
    itemTypePop_->setCurrentIndex(-1);
}

void mainWnd::workstationPop_Open()
{
    const QSignalBlocker blocker(workstationPop_);
    workstationPop_->addItem(localization::kMainLayoutPop04());
    workstationPop_->insertSeparator(workstationPop_->count());
    workstationPop_->setCurrentIndex(0);
}

void mainWnd::displayPop_Open()
{
    const QSignalBlocker blocker(displayPop_);
    displayPop_->addItem(localization::kMainLayoutPop04());
    displayPop_->insertSeparator(displayPop_->count());
    displayPop_->setCurrentIndex(0);
}

void mainWnd::displaySizePop_Open()
{
    const QSignalBlocker blocker(displaySizePop_);
    displaySizePop_->addItem(localization::kMainLayoutPop04());
    for (const char *size : {"15\"", "17\"", "19\"", "21\"", "24\"", "30\""})
        displaySizePop_->addItem(QString::fromLatin1(size));
    displaySizePop_->setCurrentIndex(-1);
}

void mainWnd::interfaceTypePop_Open() {}

void mainWnd::selectRowByValue(QComboBox *popup, const QString &value, bool append)
{
    const QSignalBlocker blocker(popup);
    recordValues_.insert(popup, value);
    popup->setCurrentIndex(0);
    if (!value.isEmpty()) {
        int found = -1;
        for (int row = 0; row < popup->count() && found < 0; ++row)
            if (!isSeparatorRow(popup, row) && vantor::sameText(popup->itemText(row), value))
                found = row;
        if (found >= 0) {
            popup->setCurrentIndex(found);
        } else if (append) {
            popup->insertSeparator(popup->count());
            popup->addItem(value);
            popup->setCurrentIndex(popup->count() - 1);
        }
    }
    gPrevPopIndex.insert(popup, popup->currentIndex());
}

// Viewing an item never changes its record: a value the popup shows in other letter case, or cannot
// show at all, is kept as the record holds it until the user chooses a row.
QString mainWnd::popupValue(QComboBox *popup) const
{
    const auto kept = recordValues_.constFind(popup);
    return kept != recordValues_.cend() ? *kept : popup->currentText();
}

void mainWnd::popupChosen(QComboBox *popup)
{
    recordValues_.remove(popup);
    gPrevPopIndex.insert(popup, popup->currentIndex());
}

bool mainWnd::revertSeparator(QComboBox *popup)
{
    const int row = popup->currentIndex();
    if (row < 0 || !isSeparatorRow(popup, row))
        return false;
    int previous = std::clamp(gPrevPopIndex.value(popup, 0), 0, popup->count() - 1);
    if (isSeparatorRow(popup, previous))
        previous = 0;
    // Putting the row back is no choice of the user's: no handler runs for it.
    const QSignalBlocker blocker(popup);
    popup->setCurrentIndex(previous);
    return true;
}

bool mainWnd::workstationPop_MouseDown(int, int)
{
    gPrevPopIndex.insert(workstationPop_, workstationPop_->currentIndex());
    return false;
}

bool mainWnd::displayPop_MouseDown(int, int)
{
    gPrevPopIndex.insert(displayPop_, displayPop_->currentIndex());
    return false;
}

bool mainWnd::interfaceTypePop_MouseDown(int, int)
{
    gPrevPopIndex.insert(interfaceTypePop_, interfaceTypePop_->currentIndex());
    return false;
}

void mainWnd::workstationPop_Change()
{
    if (revertSeparator(workstationPop_) || workstationPop_->currentIndex() < 0 || !usersChange())
        return;
    popupChosen(workstationPop_);
    globalCode::gDocumentChanged = true;
}

void mainWnd::displayPop_Change()
{
    if (revertSeparator(displayPop_) || displayPop_->currentIndex() < 0 || !usersChange())
        return;
    popupChosen(displayPop_);
    globalCode::gDocumentChanged = true;
}

void mainWnd::displaySizePop_Change()
{
    if (displaySizePop_->currentIndex() < 0 || !usersChange())
        return;
    popupChosen(displaySizePop_);
    globalCode::gDocumentChanged = true;
}

// The interface type sets the colour and width of the item's lines: it reaches the item at once.
void mainWnd::interfaceTypePop_Change()
{
    if (revertSeparator(interfaceTypePop_) || interfaceTypePop_->currentIndex() < 0 || !usersChange())
        return;
    popupChosen(interfaceTypePop_);
    if (const ItemRef item = panelRules::selectedItem())
        item->itemInterface = interfaceTypePop_->currentText();
    offScreenDraw();
    globalCode::gDocumentChanged = true;
}
