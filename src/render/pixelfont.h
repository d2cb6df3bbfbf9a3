#pragma once

#include <QFont>
#include <QString>

// The font of every text this program shows or draws: the application's font in family (its own family
// where family is empty), pixels high, bold and italic as asked. Sizes are in pixels, never points, since
// one point of the page is one pixel; a size below 1 pixel is 1. Every attribute counts as set, so a
// control takes nothing over from its container's font (a bold group's caption leaves its fields plain).
QFont pixelFont(int pixels, const QString &family = QString(), bool bold = false, bool italic = false);
