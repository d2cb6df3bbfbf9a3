#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <memory>

class QImage;
struct itemIconTemplate;
struct itemTemplate;

// The icon pictures of one drawing of the map: each kind and icon name is looked up in the icon library
// once, however many items show it.
class IconCache
{
  public:
    using Picture = std::shared_ptr<QImage>;

    // The picture that stands for an item's icon: the first icon of its kind with its name (without regard
    // to case), iconNotFoundIcon when the kind has none of that name, null for a kind without icons. With
    // large, the icon's picture at twice the size where it has one.
    Picture picture(const itemTemplate &item, bool large = false);

    // The same, looked up afresh.
    static Picture lookUp(const itemTemplate &item, bool large = false);

  private:
    QHash<const QList<std::shared_ptr<itemIconTemplate>> *, QHash<QString, Picture>> byKind_[2];
};
