// The widget tests run in the C locale and again in a desktop's: a run must be in the locale its
// environment names, or a fault that shows only under a desktop's locale would pass unseen again.

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <clocale>
#include <gtest/gtest.h>

namespace
{

// The locale the environment names for a category, by the variables in the order the C library reads them.
QByteArray namedLocale(const char *category)
{
    for (const char *variable : {"LC_ALL", category, "LANG"}) {
        const QByteArray named = qgetenv(variable);
        if (!named.isEmpty())
            return named;
    }
    return "C";
}

} // namespace

TEST(DesktopLocale, TheTestsRunInTheLocaleTheirEnvironmentNames)
{
    const QByteArray collation = namedLocale("LC_COLLATE");
    if (collation == "C" || collation == "POSIX" || collation.startsWith("C.")) {
        EXPECT_EQ(QLocale::system().collation().name(), "C");
        return;
    }
    // The C library found the locale (else the toolkit warns and falls back to C.UTF-8), and the toolkit
    // collates by it.
    EXPECT_EQ(QByteArray(std::setlocale(LC_CTYPE, nullptr)), namedLocale("LC_CTYPE"));
    EXPECT_EQ(QByteArray(std::setlocale(LC_COLLATE, nullptr)), collation);
    EXPECT_EQ(QLocale::system().collation().name(),
              QString::fromLatin1(collation.left(collation.indexOf('.'))));
    // What sets a desktop's order apart from character codes: lower case among capitals.
    EXPECT_LT(QStringLiteral("alpha").localeAwareCompare(QStringLiteral("Zulu")), 0);
}
