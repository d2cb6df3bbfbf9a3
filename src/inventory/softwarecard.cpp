/*
 * Builds the list of marks the software card shows: bold labels and a rule always, and, when a row
 * is selected, the row's values plus one block of three labelled lines per older version that
 * upgradePathTexts finds. Values on a label's line are placed with the caller's TextWidth, so the
 * measure must match the fonts the card is drawn in. softwarePictures::fitCard and drawCard then
 * fit and paint the marks, in this list's order.
 */
#include "inventory/softwarecard.h"

#include "document/labelplace.h"
#include "inventory/registerrows.h"
#include "inventory/softwareregister.h"
#include "strings/localization.h"

#include <algorithm>

namespace softwareCard
{

namespace
{

// Three rows below the upgrade path heading's baseline at kPathLabelY; the vertical rule of two or
// more blocks starts here too.
constexpr int kRuleY = 213;
constexpr int kPathLabelY = 210;
// The notes stop a little above the tallest letters of the upgrade path's heading, which is 9 pixels high.
constexpr int kNotesBottom = kPathLabelY - 9 - 3;
// Row of the first block's tick; block n sits kBlockStep lower, so block 2's tick is at 226 + 120
// = 346.
constexpr int kBlockTop = 226;
constexpr int kBlockStep = 60;
// The licence count's line when it does not fit beside its label: one line lower, indented as the
// values under their labels.
constexpr int kCountBelowX = 20, kCountBelowY = 31;

// wrapWidth 0 keeps the text on one line; roomBottom 0 lets a wrapped text run to the card's
// bottom.
CardMark text(const QString &value, int x, int y, bool bold, int wrapWidth = 0, int roomBottom = 0)
{
    CardMark mark;
    mark.text = value;
    mark.x = x;
    mark.y = y;
    mark.bold = bold;
    mark.wrapWidth = wrapWidth;
    mark.roomBottom = roomBottom;
    return mark;
}

CardMark line(int x, int y, int x2, int y2)
{
    CardMark mark;
    mark.kind = CardMark::Kind::line;
    mark.x = x;
    mark.y = y;
    mark.x2 = x2;
    mark.y2 = y2;
    return mark;
}

} // namespace

// The final sort alone sets the order, so the backward walk does not show in the result; the sort
// compares whole texts, so version "10" comes before "9".
QStringList upgradePathTexts(const QList<SoftwareRef> &entries, const QString &rowKey)
{
    QStringList texts;
    for (qsizetype i = entries.size() - 1; i >= 0; --i) {
        const softwareTemplate &entry = *entries[i];
        if (softwareRegister::isOlderVersionOf(entry, rowKey))
            texts.append(entry.version + u'\t' + entry.serialnumber + u'\t' +
                         QString::number(entry.licenses));
    }
    std::sort(texts.begin(), texts.end());
    return texts;
}

QList<CardMark> marks(const QList<SoftwareRef> &entries, const QStringList *selectedRow, int width,
                      const TextWidth &textWidth)
{
    // Measured plain: the least distance between a label and its value.
    const double gap = textWidth(QStringLiteral(" "), false);
    // The value of the label at labelX, at its place or after the label.
    const auto after = [&](int place, int labelX, const QString &label) {
        return vantor::valueAfterLabel(place, labelX, textWidth(vantor::labelInk(label), true), gap);
    };

    // Label baselines are 30 rows apart; each row's value sits 13 rows lower, at x 20.
    QList<CardMark> marks{
        text(localization::kMainLayoutStatic31(), 0, 20, true),
        text(localization::kSupportWnd32(), 0, 40, true),
        text(localization::kSupportWnd33(), 0, 70, true),
        text(localization::kSupportWnd34(), 0, 100, true),
        text(localization::kSupportWnd35(), 0, 130, true),
        text(localization::kMainLayoutStatic32(), 0, kPathLabelY, true),
        line(0, kRuleY, width, kRuleY),
    };
    // No row: only the labels and the rule.
    if (!selectedRow)
        return marks;
    const QStringList &cells = *selectedRow;
    // Cells 6 to 10 hold the licence count, manufacturer, support number, support URL and notes,
    // as prepareEdit reads them.
    const QString &count = cells.value(6);
    CardMark countMark = text(count, after(100, 0, localization::kMainLayoutStatic31()), 20, false);
    // For example, on a card 200 wide, a count placed at 100 and 120 wide would end at 220, so it
    // drops to the line below.
    if (countMark.x + textWidth(count, false) > width) {
        countMark.x = kCountBelowX;
        countMark.y = kCountBelowY;
    }
    // The notes wrap at 125 and stop at kNotesBottom (198), so they never reach the path heading.
    marks << countMark << text(cells.value(7), 20, 53, false) << text(cells.value(8), 20, 83, false)
          << text(cells.value(9), 20, 113, false) << text(cells.value(10), 20, 143, false, 125, kNotesBottom);

    const QStringList path = upgradePathTexts(entries, registerRows::rowKey(cells));
    int block = 0;
    // From the greatest text down: block 0 at the top holds the last text of the sorted list.
    for (qsizetype i = path.size() - 1; i >= 0; --i, ++block) {
        const QStringList fields = path[i].split(u'\t');
        const int top = kBlockStep * block;
        marks << line(0, kBlockTop + top, 6, kBlockTop + top)
              << text(localization::kMainLayoutStatic33(), 10, 230 + top, true)
              << text(QStringLiteral("SN: "), 10, 245 + top, true)
              << text(localization::kMainLayoutStatic34(), 10, 260 + top, true)
              << text(fields.value(0), after(55, 10, localization::kMainLayoutStatic33()), 230 + top, false)
              << text(fields.value(1), after(30, 10, QStringLiteral("SN: ")), 245 + top, false)
              << text(fields.value(2), after(60, 10, localization::kMainLayoutStatic34()), 260 + top, false);
    }
    // Joins the ticks: with three blocks it runs from 213 down to 226 + 120 = 346; a single block
    // has no rule.
    if (block >= 2)
        marks << line(0, kRuleY, 0, kBlockTop + kBlockStep * (block - 1));
    return marks;
}

} // namespace softwareCard
