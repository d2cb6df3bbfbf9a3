#pragma once

#include <QString>
#include <QUrl>

// Who makes the program, as the about box and the Help menu name it.
namespace maker
{

// "Vantor project".
QString name();

// The maker's web site, a build setting (VANTOR_MAKER_HOMEPAGE).
QUrl homePage();

// The page the Help menu's home-page command opens: "/software/" on the maker's site.
QUrl softwarePage();

} // namespace maker
