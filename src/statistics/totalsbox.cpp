#include "statistics/totalsbox.h"

#include <algorithm>
#include <cmath>

namespace totalsBox
{

namespace
{

constexpr int kCaptionX = 24, kCaptionWidth = 151, kRowHeight = 18;
constexpr int kCaptionTops[] = {55, 77, 99};
constexpr int kValueX = 214, kValueWidth = 78;
constexpr int kValueTops[] = {54, 77, 100};
constexpr int kFrameX = 216, kFrameWidth = 82, kFrameHeight = 20;
constexpr int kFrameTops[] = {51, 74, 97};
// The leaders run along the captions' rows, from these points to the frames.
constexpr int kLeaderStarts[] = {91, 129, 146};
const QRect kBox(15, 43, 293, 85);
const QRect kLines(91, 51, 208, 68);

int up(double value)
{
    return int(std::ceil(std::clamp(value, -1e6, 1e6)));
}

} // namespace

Layout layout(const std::array<double, 3> &captionWidths, const std::array<double, 3> &valueWidths,
              double gap)
{
    gap = std::max(gap, 0.0);
    double captionsEnd = 0, widestValue = 0;
    for (int i = 0; i < 3; ++i) {
        captionsEnd = std::max(captionsEnd, kCaptionX + std::max(captionWidths[i], 0.0));
        widestValue = std::max(widestValue, valueWidths[i]);
    }
    const int frameX = std::max(kFrameX, up(captionsEnd + gap));
    // A value label keeps a pixel to spare beside its text, so that it never wraps.
    const int valueWidth = std::max(kValueWidth, up(widestValue) + 2);
    const int grown = valueWidth - kValueWidth;

    Layout placed;
    placed.shift = frameX - kFrameX + grown;
    placed.box = kBox.adjusted(0, 0, placed.shift, 0);
    placed.lines = kLines.adjusted(0, 0, placed.shift, 0);
    for (int i = 0; i < 3; ++i) {
        const double captionEnd = kCaptionX + std::max(captionWidths[i], 0.0);
        placed.captions[i] = QRect(kCaptionX, kCaptionTops[i],
                                   std::max(kCaptionWidth, up(captionEnd - kCaptionX) + 2), kRowHeight);
        placed.values[i] = QRect(kValueX + frameX - kFrameX, kValueTops[i], valueWidth, kRowHeight);
        placed.frames[i] = QRect(frameX, kFrameTops[i], kFrameWidth + grown, kFrameHeight);
        const int leaderY = kFrameTops[i] + 10;
        // A leader is no text: a clear pixel after the caption is enough.
        const int start = std::max(kLeaderStarts[i], up(captionEnd) + 1);
        if (start < frameX)
            placed.leaders[i] = QLine(start, leaderY, frameX, leaderY);
    }
    return placed;
}

} // namespace totalsBox
