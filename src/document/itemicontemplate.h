#pragma once

#include <QString>
#include <memory>

class QImage;

// One icon of the icon library. The picture is held by a shared handle so that the document core
// can carry it without depending on the GUI module; the icon loader makes it.
struct itemIconTemplate {
    std::shared_ptr<QImage> iconImage; // 32 by 32 with its alpha mask; none until loaded
    // The same at 64 by 64 pixels with a device pixel ratio of 2, for screens of that density; none when
    // the icon's file holds no more than 32 by 32.
    std::shared_ptr<QImage> iconImageLarge;
    QString iconName; // "default" for the built-in icon, else the icon file's name
};
