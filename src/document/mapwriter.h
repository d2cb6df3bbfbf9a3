#pragma once

#include "document/mapdocument.h"

#include <QByteArray>
#include <QByteArrayView>

// Writes a map file in the current layout, protected lines enciphered with key. The document's type
// list texts are written as they stand: the caller passes the map's own entries only.
class MapWriter
{
  public:
    static QByteArray write(const MapDocument &document, QByteArrayView key);
};
