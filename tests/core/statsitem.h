#pragma once

#include "document/globalcode.h"
#include "document/itemtemplate.h"

#include <memory>

// An item with the fields the statistics read: its kind, title, model, storage, free storage and devices.
inline ItemRef statsItem(const QString &kind, const QString &title, const QString &model,
                         const QString &storage, const QString &usage, const QString &devices = QString())
{
    auto made = std::make_shared<itemTemplate>();
    made->itemType = kind;
    made->itemTitle = title;
    made->workstationModel = model;
    made->storage = storage;
    made->freeStorage = usage;
    made->devices = devices;
    return made;
}
