#pragma once

#include <QtGlobal>

// The time after a release on the map canvas within which a press on an item is a double click. Every
// release opens it for the full length again; it closes by itself once the length has passed, or earlier
// when the window's double-click timer closes it. Time comes from globalCode::steadyMilliseconds().
class DoubleClickWindow
{
  public:
    static constexpr qint64 kLength = 150; // milliseconds

    void open();
    void close();
    bool isOpen() const;

  private:
    bool open_ = false;
    qint64 openedAt_ = 0;
};
