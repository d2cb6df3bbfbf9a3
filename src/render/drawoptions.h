#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

// How one drawing of the map is made. The screen and the printed map differ only in these values: the
// drawing routines read them from here, never from switches flipped for the length of a print.
struct DrawOptions {
    // Added to every page position: the scroll offsets on the screen (zero or negative), none on paper.
    QPoint offset;
    // The part of the surface that is seen: the map canvas's on the screen. Nothing outside it is drawn
    // anew; an empty area is the whole surface.
    QRect area;
    // Grid rows run from x 0 to gridExtent's width, columns from y 0 to its height: the window's size on
    // the screen, the page's on paper.
    QSize gridExtent;
    bool grid = false;
    bool links = false;
    bool dropNumbers = false; // drawn only with the links
    bool background = false;  // the page's background picture, on the page picture only
    bool messagesOn = false;  // the blink phase: open-request marks show while it is true
    QString hoveredLine;      // connection key of the line under the mouse, empty for none
    QString selectedLine;     // connection key of the selected line, empty for none
    // Items drawn above all others, and their lines above all other lines (ascending indices): those a
    // drag carries on the screen, none on paper.
    QList<int> lifted;

    bool operator==(const DrawOptions &) const = default;
};
