#pragma once

#include "strings/localizationtexts.h"

#include <QString>
#include <span>

// The interface texts of the application. Every constant is a function that looks its text up for the
// running language at each call, under the key "localization." + its name, and falls back to its
// English default (localizationtexts.h lists every constant with its default). Nothing is cached, so a
// translation installed or removed at run time applies to the next call. Call on the event-loop thread.
namespace localization
{

// The running language's text for a full key ("localization.kButtonOK", or a menu caption's
// "finderFileInterface.kMiEdit"), taken from the translators installed in the application and looked up
// by id; englishText (UTF-8) when no installed translator knows the key. Both arguments are fixed
// literals.
QString lookUp(const char *key, const char *englishText);

#define VANTOR_DECLARE_TEXT(name, englishText) QString name();
#define VANTOR_DECLARE_FAMILY(family, texts) texts(VANTOR_DECLARE_TEXT)
VANTOR_LOCALIZATION_FAMILIES(VANTOR_DECLARE_FAMILY)
#undef VANTOR_DECLARE_FAMILY
#undef VANTOR_DECLARE_TEXT

// One constant of the table, for code that walks all of them.
struct TextEntry {
    const char *family;      // "kButton"
    const char *key;         // "localization.kButtonOK"
    const char *englishText; // "OK"
    QString (*text)();       // localization::kButtonOK
};

// Every constant, family by family in the order of localizationtexts.h.
std::span<const TextEntry> allTexts();

} // namespace localization
