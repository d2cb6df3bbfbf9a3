/*
 * Gives the maker's name and web pages; the software page is the home page with its path replaced
 * by "/software/".
 */
#include "app/maker.h"

namespace maker
{

QString name()
{
    return QStringLiteral("Vantor project");
}

QUrl homePage()
{
    return QUrl(QStringLiteral(VANTOR_MAKER_HOMEPAGE));
}

QUrl softwarePage()
{
    QUrl page = homePage();
    page.setPath(QStringLiteral("/software/"));
    return page;
}

} // namespace maker
