#pragma once

#include <QLine>
#include <QRect>

#include <array>

// Where the Statistics tab's totals box puts its parts, in the window's content coordinates: three
// captions, the three values right-aligned in grey frames, and grey leader lines from each caption to
// its frame.
namespace totalsBox
{

struct Layout {
    std::array<QRect, 3> captions;
    std::array<QRect, 3> values;
    std::array<QRect, 3> frames;
    std::array<QLine, 3> leaders; // a null line where a caption leaves no room for one
    QRect box;                    // the framed panel around them
    QRect lines;                  // the canvas that the frames and leaders are drawn on
    int shift = 0;                // how far the controls right of the box move right
};

// The places for captions and values whose texts are as wide as given, in pixels of their fonts, with
// gap (a blank's width) between the captions' ends and the frames, and a clear pixel before a leader. Each
// caption takes one line; where captions or values are too wide for their places, the frames move right or
// widen, and the box, the lines' canvas and everything right of the box with them. Texts that fit leave every
// place as laid out.
Layout layout(const std::array<double, 3> &captionWidths, const std::array<double, 3> &valueWidths,
              double gap);

} // namespace totalsBox
