#pragma once

#include "document/globalcode.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Lookups from a register row to its entries, from ID texts to item titles and to the entries assigned
// to them, made once from the register and the items so that filling the register list or printing the
// item sheets costs one pass over each, not a scan of the register or the items for every row or sheet.
// Where several entries or items match, the first in register order (or, for lastTitle, the last in map
// order) answers, as a walk from the front would find it. Entry keys and cell texts compare without
// regard to case, ID texts exactly, as the register stores them. Empty places in the register (null
// entries) match nothing. An index describes the lists as they were when it was made; make a new one
// after changing them.
class RegisterIndex
{
  public:
    // Whether the index answers entriesOfId too. That lookup takes a pass over every seat of the
    // register, which the register list, needing only the others, does not pay for.
    enum class Assignments { skipped, indexed };

    RegisterIndex(const QList<SoftwareRef> &entries, const QList<ItemRef> &items,
                  Assignments assignments = Assignments::skipped);

    int entryCount() const { return count_; }

    // The entry of a register row (cells 0 to 2): cell 0 without outer blanks equals the title, cell 1
    // the version and cell 2 the serial number, each on its own. entryCount() when none does, which a
    // seat row (its serial number followed by the seat suffix) always gets.
    int entryOfRow(const QStringList &cells) const;

    // The first entry whose title, version and serial number joined equal text.
    int entryOfJoinedText(const QString &text) const;

    // The older versions of the entry whose key is rowKey, in register order.
    QList<int> olderVersions(const QString &rowKey) const;

    // The entries that the item whose ID text is idText (not empty) may use: every unlimited entry, and
    // every entry one of whose seats holds idText character for character (a user field equal to it, or
    // one of its slots), whatever the licence count and the upgrade field. Each entry once, however many
    // of its seats the item holds, in register order. Only for an index made with Assignments::indexed.
    QList<int> entriesOfId(const QString &idText) const;

    // The title of the first (or last) item in map order whose ID text is idText; empty for none.
    QString firstTitle(const QString &idText) const;
    QString lastTitle(const QString &idText) const;

  private:
    int count_ = 0;
    bool assignmentsIndexed_ = false;
    QHash<QString, int> byFields_;
    QHash<QString, int> byJoined_;
    QHash<QString, QList<int>> byUpgrade_;
    QHash<QString, QList<int>> byId_;
    QList<int> unlimited_;
    QHash<QString, QString> firstTitle_;
    QHash<QString, QString> lastTitle_;
};
