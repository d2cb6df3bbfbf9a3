#pragma once

#include <QString>
#include <memory>

class QImage;

// One icon of the icon library. The picture is held by a shared handle so that the document core
// can carry it without depending on the GUI module; the icon loader makes it.
struct itemIconTemplate {
    std::shared_ptr<QImage> iconImage;  // 32 by 32 with its alpha mask; none until loaded
    QString iconName;                   // "default" for the built-in icon, else the icon file's name
};
