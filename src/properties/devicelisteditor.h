#pragma once

class QString;

// What the device dialog asks of the devices list it writes into: the window that opens the dialog
// implements it and hands it over, so the dialog knows nothing else of that window. Tests put a recording
// implementation in its place.
class DeviceListEditor
{
  public:
    virtual ~DeviceListEditor() = default;

    // Rewrites the selected row with the description; false, and the list unchanged, when no row is
    // selected.
    virtual bool rewriteSelectedDevice(const QString &description) = 0;
    // Adds a row with the description.
    virtual void addDevice(const QString &description) = 0;
    // Orders the rows by their descriptions, ascending, and marks the list as sorted so.
    virtual void sortDevices() = 0;
};
