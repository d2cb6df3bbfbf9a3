#include "widgets/titlewidth.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>

int widthForTitle(const QString &title)
{
    // Qt files the desktop's title bar font under this class name.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    // Four bar-high squares for the icon and the buttons, and as much again for the gaps between them, the
    // label's padding and the frame's edges (openbox's Clearlooks frame takes about 110 pixels of a
    // window's width at a 15-pixel bar font).
    return metrics.horizontalAdvance(title) + 8 * metrics.height();
}
