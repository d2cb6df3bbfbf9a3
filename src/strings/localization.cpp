/*
 * Defines one text function per entry of the VANTOR_LOCALIZATION_FAMILIES list, each looking up
 * "localization." plus its name with its English default. The same list also expands into a
 * constant member array per family and into the table that allTexts hands out. So the functions,
 * the arrays and the table stay in step with the list.
 */
#include "strings/localization.h"

#include <QCoreApplication>

#include <vector>

namespace localization
{

QString lookUp(const char *key, const char *englishText)
{
    // Id-based lookup answers with the id itself when no translator knows it.
    QString text = qtTrId(key);
    // A translation identical to its key is taken as missing and replaced by the English text.
    if (text == QLatin1StringView(key))
        return QString::fromUtf8(englishText);
    return text;
}

// #name turns the constant's name into a literal that is joined to "localization." at compile
// time, giving keys such as "localization.kButtonOK".
#define VANTOR_DEFINE_TEXT(name, englishText)                                                                \
    QString name()                                                                                           \
    {                                                                                                        \
        return lookUp("localization." #name, englishText);                                                   \
    }
#define VANTOR_DEFINE_FAMILY(family, texts) texts(VANTOR_DEFINE_TEXT)
VANTOR_LOCALIZATION_FAMILIES(VANTOR_DEFINE_FAMILY)
#undef VANTOR_DEFINE_FAMILY
#undef VANTOR_DEFINE_TEXT

namespace
{

struct FamilyMember {
    const char *key;
    const char *englishText;
    QString (*text)();
};

// Each member carries the same key and default as its function, plus a pointer to that function,
// so the table can call it.
#define VANTOR_MEMBER(name, englishText) {"localization." #name, englishText, &name},
#define VANTOR_FAMILY_MEMBERS(family, texts)                                                                 \
    constexpr FamilyMember family##Members[] = {texts(VANTOR_MEMBER)};
VANTOR_LOCALIZATION_FAMILIES(VANTOR_FAMILY_MEMBERS)
#undef VANTOR_FAMILY_MEMBERS
#undef VANTOR_MEMBER

std::vector<TextEntry> buildTable()
{
    std::vector<TextEntry> table;
    // Each family's members are appended in list order under the family's name, so the table runs
    // family by family.
    const auto add = [&table](const char *family, std::span<const FamilyMember> members) {
        for (const FamilyMember &m : members)
            table.push_back({family, m.key, m.englishText, m.text});
    };
#define VANTOR_ADD_FAMILY(family, texts) add(#family, family##Members);
    VANTOR_LOCALIZATION_FAMILIES(VANTOR_ADD_FAMILY)
#undef VANTOR_ADD_FAMILY
    return table;
}

} // namespace

std::span<const TextEntry> allTexts()
{
    // Built on the first call, and the span points into this static vector, which lives until the
    // program ends.
    static const std::vector<TextEntry> table = buildTable();
    return table;
}

} // namespace localization
