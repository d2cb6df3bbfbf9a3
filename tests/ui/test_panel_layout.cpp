// The field layout of the properties and network pages for each kind of item: which fields and captions
// show, where they stand, and what the layout leaves alone.

#include "panelfixture.h"

#include "widgets/canvas.h"
#include "widgets/listbox.h"

#include <QGroupBox>

namespace
{

using Accessor = QWidget *(*)(mainWnd &);
// The unary plus turns the captureless lambda into a plain function pointer, so it fits Accessor
// and can sit in a constant table.
#define C(control) +[](mainWnd &w) -> QWidget * { return w.control(); }
// Does the same for a caption reached by its number through propertyFld.
#define F(index) +[](mainWnd &w) -> QWidget * { return w.propertyFld(index); }

// A row's field top of kHidden means both the field and its caption must be hidden in that layout;
// the caption top is then left zero and never read.
constexpr int kHidden = -1;

// A row of a page: its field and caption and their tops in the workstation, device and link layouts.
struct Row {
    const char *name;
    Accessor field;
    Accessor caption;
    // tops[layout][0] is the field's top and tops[layout][1] the caption's, with layout 0 for
    // workstations, 1 for devices and 2 for links.
    int tops[3][2];
};

// clang-format off
const Row kPropertiesRows[] = {
    {"item name",     C(itemNameEF),         F(0),  {{70, 73},   {70, 73},   {70, 73}}},
    {"model",         C(workstationPop),     F(1),  {{192, 195}, {kHidden},  {kHidden}}},
    {"system serial", C(systemSnEF),         F(3),  {{214, 217}, {192, 195}, {kHidden}}},
    {"display size",  C(displaySizePop),     F(4),  {{246, 249}, {kHidden},  {kHidden}}},
    {"display model", C(displayPop),         F(5),  {{268, 271}, {kHidden},  {kHidden}}},
    {"display serial",C(displaySnEF),        F(6),  {{290, 293}, {kHidden},  {kHidden}}},
    {"notes",         C(workstationNotesEF), F(2),  {{321, 324}, {214, 217}, {268, 265}}},
    {"system",        C(systemEF),           F(7),  {{395, 398}, {kHidden},  {kHidden}}},
    {"RAM",           C(ramEF),              F(8),  {{427, 430}, {kHidden},  {kHidden}}},
    {"VRAM",          C(vramEF),             F(9),  {{448, 451}, {kHidden},  {kHidden}}},
    {"storage",       C(storageEF),          F(10), {{469, 472}, {kHidden},  {kHidden}}},
    {"usage",         C(freeStorageEF),      F(11), {{490, 493}, {kHidden},  {kHidden}}},
    {"link file",     C(linkEF),             F(13), {{kHidden},  {kHidden},  {208, 192}}},
};

// Only the first two layouts are filled here. The third stays zero and is never read, because the
// tests open the network page only for layouts below 2. In the device layout the password row
// moves up to 158, above the interface row.
const Row kNetworkRows[] = {
    {"drop number",   C(dropNumberEF),     C(networkFld01), {{74, 77},   {74, 77}}},
    {"address",       C(ipAddressEF),      C(networkFld02), {{95, 98},   {95, 98}}},
    {"machine",       C(machineNameEF),    C(networkFld04), {{116, 119}, {116, 119}}},
    {"owner",         C(ownerNameEF),      C(networkFld03), {{137, 140}, {137, 140}}},
    {"interface",     C(interfaceTypePop), C(networkFld08), {{169, 172}, {190, 193}}},
    {"MAC",           C(MACAddressEF),     C(networkFld09), {{192, 195}, {211, 214}}},
    {"account",       C(emailNameEF),      C(networkFld05), {{227, 230}, {kHidden}}},
    {"password",      C(passwordEF),       C(networkFld06), {{248, 251}, {158, 161}}},
    {"aliases",       C(aliasesEF),        C(networkFld07), {{269, 272}, {kHidden}}},
};
// clang-format on

class PanelLayoutTest : public PanelTest
{
  protected:
    // Visibility is checked for every row. Tops are compared only for shown rows, so a hidden
    // row's positions don't matter.
    void expectRows(const Row *rows, size_t count, int layout)
    {
        for (size_t i = 0; i < count; ++i) {
            const Row &row = rows[i];
            SCOPED_TRACE(row.name);
            QWidget *field = row.field(*w);
            QWidget *caption = row.caption(*w);
            // For example, "notes" in layout 2 expects the field at 268 and its caption at 265,
            // three above it, where the other layouts put the caption three below.
            const int fieldTop = row.tops[layout][0];
            EXPECT_EQ(field->isHidden(), fieldTop == kHidden);
            EXPECT_EQ(caption->isHidden(), fieldTop == kHidden);
            if (fieldTop != kHidden) {
                EXPECT_EQ(top(field), fieldTop);
                EXPECT_EQ(top(caption), row.tops[layout][1]);
            }
        }
    }
};

// Printers, network devices and "other" share layout 1. The list ends with the workstation again,
// so its layout is checked once more after the link layout.
TEST_F(PanelLayoutTest, EachKindShowsItsFieldsInItsPlaces)
{
    const struct {
        int index;
        int layout;
        bool nonPrinting;
    } kinds[] = {{ws, 0, true},    {printer, 1, true}, {net, 1, true},
                 {other, 1, true}, {link, 2, false},   {ws, 0, true}};
    for (const auto &k : kinds) {
        SCOPED_TRACE(item(k.index)->itemType.toStdString());
        select(k.index);
        expectRows(kPropertiesRows, std::size(kPropertiesRows), k.layout);
        EXPECT_EQ(w->nonPrintingChk()->isHidden(), !k.nonPrinting);
        // The box keeps the same top in every layout, even when it is hidden for a link.
        EXPECT_EQ(top(w->nonPrintingChk()), 154);
        EXPECT_EQ(w->linkBtn()->isHidden(), k.layout != 2);
        if (k.layout == 2) {
            EXPECT_EQ(top(w->linkBtn()), 231);
        }
        EXPECT_FALSE(w->propertyFld(0)->isHidden());
        // Caption 12 stays hidden in every layout.
        EXPECT_TRUE(w->propertyFld(12)->isHidden());
        for (QWidget *untouched : std::initializer_list<QWidget *>{w->itemTypePop(), w->iconCnvs(),
                                                                   w->iconLabelFld(), w->iconSldr()})
            EXPECT_FALSE(untouched->isHidden());
        EXPECT_EQ(w->gCurControlGroup, "properties");
        EXPECT_TRUE(w->gUserSelecting);
        // After the network page is checked, pressing the properties button shows the properties
        // page again before the next item is selected.
        if (k.layout < 2) {
            w->networkBBtn()->click();
            expectRows(kNetworkRows, std::size(kNetworkRows), k.layout);
            EXPECT_EQ(w->gCurControlGroup, "network");
            EXPECT_EQ(top(w->GroupBox3()), 302);
            w->propertiesBBtn()->click();
        }
    }
}

// The link item is selected after the printer, and a link doesn't lay out the network page, so
// that page still shows the device layout (index 1).
TEST_F(PanelLayoutTest, ALinkItemLeavesTheNetworkPageAsTheLastKindLaidItOut)
{
    select(printer);
    select(link);
    expectRows(kNetworkRows, std::size(kNetworkRows), 1);
    // An item of a kind the panel does not know takes the link layout.
    item(other)->itemType = "";
    select(other);
    EXPECT_FALSE(w->linkEF()->isHidden());
    EXPECT_TRUE(w->ramEF()->isHidden());
}

TEST_F(PanelLayoutTest, OnlyThePropertiesGroupHidesTheLinkControls)
{
    select(link);
    // The last group name is not one the panel knows.
    for (const char *group : {"network", "devices", "software", "SOMETHING"}) {
        w->showControls(group);
        EXPECT_FALSE(w->linkEF()->isHidden()) << group;
        EXPECT_FALSE(w->propertyFld(13)->isHidden()) << group;
        EXPECT_TRUE(w->gUserSelecting);
    }
    // The unknown group changes no field and leaves the current group at the last known one,
    // "software".
    EXPECT_EQ(w->gCurControlGroup, "software"); // the unknown group leaves it
    // Filling the properties page for a workstation hides the link field, its caption and the
    // Browse button.
    select(ws);
    EXPECT_TRUE(w->linkEF()->isHidden() && w->linkBtn()->isHidden() && w->propertyFld(13)->isHidden());
}

TEST_F(PanelLayoutTest, TheFilledPageTakesTheKeyboard)
{
    // The window is activated first, so focusWidget reports which control the filled page focused.
    w->activateWindow();
    const struct {
        BevelButton *button;
        QWidget *focused;
    } pages[] = {{w->networkBBtn(), w->dropNumberEF()},
                 {w->devicesBBtn(), w->devicesLst()},
                 {w->softwareBBtn(), w->softwareLst()},
                 {w->propertiesBBtn(), w->itemNameEF()}};
    // The properties page comes last, so the loop also checks that returning to it gives the
    // keyboard back to the item name.
    for (const auto &page : pages) {
        page.button->click();
        EXPECT_EQ(w->focusWidget(), page.focused) << page.button->objectName().toStdString();
    }
}

} // namespace
