#pragma once

#include <QTreeWidgetItem>

// A row of the software register list. It sorts by its cells as registerRows::cellBefore orders them, so
// that the list and the replays of its sorts (which place a row whose cell changed) agree whatever the
// desktop's locale and whatever the toolkit's own rule for empty or unset cells.
class RegisterListRow : public QTreeWidgetItem
{
  public:
    bool operator<(const QTreeWidgetItem &other) const override;
};
