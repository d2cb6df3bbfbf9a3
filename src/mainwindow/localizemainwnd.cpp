/*
 * Writes the localized captions into the main window's controls: the five tab captions, the four
 * bevel buttons, and the labels, group titles, check boxes and buttons of each tab, each taken
 * from a localization string function.
 */
#include "mainwindow/localizemainwnd.h"

#include "mainwindow/mainwnd.h"
#include "strings/localization.h"
#include "widgets/bevelbutton.h"
#include "widgets/tabpanel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace localization
{

void localizeMainWnd()
{
    // Reads the window through mainWnd::instance, so it must run after the window and its controls
    // exist.
    mainWnd *w = mainWnd::instance();

    const QString tabs[] = {kMainTabLayout(), kMainTabHardware(), kMainTabSoftware(), kMainTabStatistics(),
                            kMainTabMessages()};
    // The count 5 matches the array, and tab indexes follow its order from layout to messages.
    for (int tab = 0; tab < 5; ++tab)
        w->infoTabs()->setCaption(tab, tabs[tab]);

    w->propertiesBBtn()->setCaption(kMainProp1());
    w->softwareBBtn()->setCaption(kMainProp2());
    w->devicesBBtn()->setCaption(kMainProp3());
    w->networkBBtn()->setCaption(kMainProp4());

    // Field indexes don't follow the string numbers: Static05 goes to field 1, Static10 to field 2
    // and Static04 to field 12, so a change must move the index and its string as a pair.
    w->propertyFld(0)->setText(kMainLayoutStatic01());
    w->propertyBox()->setTitle(kMainLayoutStatic02());
    w->nonPrintingChk()->setText(kMainLayoutStatic03());
    w->propertyFld(12)->setText(kMainLayoutStatic04());
    w->propertyFld(1)->setText(kMainLayoutStatic05());
    w->propertyFld(3)->setText(kMainLayoutStatic06());
    w->propertyFld(4)->setText(kMainLayoutStatic07());
    w->propertyFld(5)->setText(kMainLayoutStatic08());
    w->propertyFld(6)->setText(kMainLayoutStatic09());
    w->propertyFld(2)->setText(kMainLayoutStatic10());
    w->propertyFld(13)->setText(kMainLayoutStatic11());
    w->linkBtn()->setText(kMainLayoutStatic12());
    w->propertyFld(7)->setText(kMainLayoutStatic13());
    w->propertyFld(8)->setText(kMainLayoutStatic14());
    w->propertyFld(9)->setText(kMainLayoutStatic15());
    w->propertyFld(10)->setText(kMainLayoutStatic16());
    w->propertyFld(11)->setText(kMainLayoutStatic17());

    // Network fields pair out of order as well, 04 with Static20 and 08 with Static22, and field
    // 09 takes a hardware column string.
    w->networkFld01()->setText(kMainLayoutStatic18());
    w->networkFld02()->setText(kMainLayoutStatic19());
    w->networkFld04()->setText(kMainLayoutStatic20());
    w->networkFld03()->setText(kMainLayoutStatic21());
    w->networkFld08()->setText(kMainLayoutStatic22());
    w->networkFld05()->setText(kMainLayoutStatic23());
    w->networkFld06()->setText(kMainLayoutStatic24());
    w->networkFld07()->setText(kMainLayoutStatic25());
    w->networkFld09()->setText(kMainHardwareColumn22());
    w->pingStatusFld()->setText(kMainActions02());

    w->GroupBox1()->setTitle(kMainHardwareStatic01());
    w->systemChk()->setText(kMainHardwareStatic02());
    w->memoryChk()->setText(kMainHardwareStatic03());
    w->videoChk()->setText(kMainHardwareStatic04());
    w->networkChk()->setText(kMainHardwareStatic05());
    w->emailChk()->setText(kMainHardwareStatic06());

    w->editItemBtn()->setText(kMainSoftwareStatic01());
    w->assignedFld()->setText(kMainSoftwareStatic02());

    // Statistics labels 0 to 2 take strings 01 to 03 in order.
    w->statLabelsFld(0)->setText(kMainStatsStatic01());
    w->statLabelsFld(1)->setText(kMainStatsStatic02());
    w->statLabelsFld(2)->setText(kMainStatsStatic03());
    w->breakdownFld1()->setText(kMainStatsStatic04());
    w->breakdownFld2()->setText(kMainStatsStatic05());
    w->breakdownFld3()->setText(kMainStatsStatic06());

    w->filterFld()->setText(kMainMessageStatic01());
}

} // namespace localization
