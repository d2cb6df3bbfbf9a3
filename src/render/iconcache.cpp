/*
 * Finds the picture for an item's icon from its kind text and icon name. lookUp searches the
 * library on each call, while picture keeps a per-instance memo keyed by size, by the kind's list
 * and by the icon name. Both go through iconsOfKind and pictureIn, so they give the same result
 * for the same library.
 */
#include "render/iconcache.h"

#include "app/projectpictures.h"
#include "document/globalcode.h"
#include "document/textrules.h"

namespace
{

// Kind texts are compared without regard to case; an unknown kind has no list.
const QList<IconRef> *iconsOfKind(const QString &kind)
{
    using namespace globalCode;
    if (vantor::sameText(kind, u"workstation"))
        return &itemIconsWorkstation;
    if (vantor::sameText(kind, u"other"))
        return &itemIconsOther;
    if (vantor::sameText(kind, u"network device"))
        return &itemIconsNetwork;
    if (vantor::sameText(kind, u"printer"))
        return &itemIconsPrinter;
    if (vantor::sameText(kind, u"link"))
        return &itemIconsLink;
    return nullptr;
}

IconCache::Picture pictureIn(const QList<IconRef> &icons, const QString &name, bool large)
{
    // An empty list gives null, not the not-found picture.
    if (icons.isEmpty())
        return nullptr;
    // With large, the large picture is used only where the icon has one; otherwise the normal
    // picture is returned.
    if (const IconRef icon = globalCode::iconNamed(icons, name))
        return large && icon->iconImageLarge ? icon->iconImageLarge : icon->iconImage;
    return projectPictures::iconNotFoundIcon();
}

} // namespace

IconCache::Picture IconCache::lookUp(const itemTemplate &item, bool large)
{
    const QList<IconRef> *icons = iconsOfKind(item.itemType);
    return icons ? pictureIn(*icons, item.itemIcon, large) : nullptr;
}

IconCache::Picture IconCache::picture(const itemTemplate &item, bool large)
{
    const QList<IconRef> *icons = iconsOfKind(item.itemType);
    if (!icons)
        return nullptr;
    // byKind_[large] keeps large and normal results apart, and the list's address stands for the
    // kind. The name is the key as given, so names that differ only in case get separate entries
    // that resolve alike.
    QHash<QString, Picture> &known = byKind_[large][icons];
    const auto found = known.constFind(item.itemIcon);
    if (found != known.cend())
        return *found;
    // Misses are memoized too: the not-found picture or null is stored and returned from then on.
    return *known.insert(item.itemIcon, pictureIn(*icons, item.itemIcon, large));
}
