#pragma once

#include <QStringList>

// What the software item dialog asks of the register list whose entries it adds, edits and upgrades: the
// window that opens the dialog implements it and hands it over, so the dialog knows nothing else of that
// window. Tests put a recording implementation in its place.
class RegisterListView
{
  public:
    virtual ~RegisterListView() = default;

    // The cells of the list's selected row; empty when no row is selected.
    virtual QStringList selectedSoftwareRow() const = 0;
    // Shows the register as globalCode::softwareList now holds it, with no row selected.
    virtual void reloadSoftwareList() = 0;
};
