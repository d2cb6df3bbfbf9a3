/*
 * Tests that the localization module publishes each text constant in one table, reached through
 * allTexts(), with its family, key, English default and accessor. The first test walks that table
 * alongside the hand-written arrays below, so table order, membership and defaults must all agree.
 * Later tests install a translator through ScopedTranslator to check four things: that each
 * accessor asks for its own key, that a translation replaces only the text of its key, that an
 * empty translation falls back to English, and that lookUp works for keys under other prefixes.
 */
#include "scopedtranslator.h"
#include "strings/localization.h"

#include <gtest/gtest.h>

#include <QSet>
#include <span>

namespace
{

// The contract: every constant with its English default, family by family, written out independently of
// the table the code is generated from.
struct ExpectedText {
    // Accessor that the table's entry must point to; calling it gives the current text, which is
    // the English default when no translator is installed.
    QString (*text)();
    // The bare identifier, such as "kMainTabLayout"; keyOf turns it into the table key, and
    // SCOPED_TRACE prints it when a check fails.
    const char *name;
    // Default compared byte for byte with the table's englishText, trailing blanks included.
    const char *englishText;
};

// One identifier yields both the accessor's address and its stringized name, so a misspelt
// constant fails to compile instead of giving a name that matches no accessor.
#define EXPECTED(name, englishText)                                                                          \
    {                                                                                                        \
        &localization::name, #name, englishText                                                              \
    }

namespace expected
{

// Each family array must list its constants in the order the table holds them, because the first
// test consumes table entries one by one.
const ExpectedText kMainTab[] = {
    EXPECTED(kMainTabLayout, "Layout"),     EXPECTED(kMainTabHardware, "Hardware"),
    EXPECTED(kMainTabSoftware, "Software"), EXPECTED(kMainTabStatistics, "Statistics"),
    EXPECTED(kMainTabMessages, "Messages"),
};

const ExpectedText kMainProp[] = {
    EXPECTED(kMainProp1, "Properties"),
    EXPECTED(kMainProp2, "Software"),
    EXPECTED(kMainProp3, "Devices"),
    EXPECTED(kMainProp4, "Network"),
};

const ExpectedText kMainLayoutPop[] = {
    EXPECTED(kMainLayoutPop01, "Workstation"), EXPECTED(kMainLayoutPop02, "Network Device"),
    EXPECTED(kMainLayoutPop03, "Printer"),     EXPECTED(kMainLayoutPop04, "Other"),
    EXPECTED(kMainLayoutPop05, "Link"),
};

// Some texts repeat, for example "Serial Number:" at 06 and 09; only the key tells such entries
// apart.
const ExpectedText kMainLayoutStatic[] = {
    EXPECTED(kMainLayoutStatic01, "Item Name:"),
    EXPECTED(kMainLayoutStatic02, "Item Type:"),
    EXPECTED(kMainLayoutStatic03, "Non-Printing"),
    EXPECTED(kMainLayoutStatic04, "Item Icon:"),
    EXPECTED(kMainLayoutStatic05, "Workstation Model:"),
    EXPECTED(kMainLayoutStatic06, "Serial Number:"),
    EXPECTED(kMainLayoutStatic07, "Display size (IN):"),
    EXPECTED(kMainLayoutStatic08, "Display Model:"),
    EXPECTED(kMainLayoutStatic09, "Serial Number:"),
    EXPECTED(kMainLayoutStatic10, "Notes:"),
    EXPECTED(kMainLayoutStatic11, "File Name:"),
    EXPECTED(kMainLayoutStatic12, "Browse"),
    EXPECTED(kMainLayoutStatic13, "System/Version:"),
    EXPECTED(kMainLayoutStatic14, "RAM (MB):"),
    EXPECTED(kMainLayoutStatic15, "VRAM (MB):"),
    EXPECTED(kMainLayoutStatic16, "Storage Capacity (MB):"),
    EXPECTED(kMainLayoutStatic17, "Anticipated Usage (MB):"),
    EXPECTED(kMainLayoutStatic18, "Drop Number:"),
    EXPECTED(kMainLayoutStatic19, "IP Address:"),
    EXPECTED(kMainLayoutStatic20, "Machine/Domain Name:"),
    EXPECTED(kMainLayoutStatic21, "Owner Name/Login:"),
    EXPECTED(kMainLayoutStatic22, "Interface Type:"),
    EXPECTED(kMainLayoutStatic23, "Email Account:"),
    EXPECTED(kMainLayoutStatic24, "Password:"),
    EXPECTED(kMainLayoutStatic25, "Email Alias(es):"),
    EXPECTED(kMainLayoutStatic26, "X of Y"),
    EXPECTED(kMainLayoutStatic27, "Software"),
    EXPECTED(kMainLayoutStatic28, "Ver."),
    EXPECTED(kMainLayoutStatic29, "version"),
    EXPECTED(kMainLayoutStatic30, "-not found-"),
    EXPECTED(kMainLayoutStatic31, "Number of Licenses:"),
    EXPECTED(kMainLayoutStatic32, "Upgrade Path"),
    EXPECTED(kMainLayoutStatic33, "Version: "),
    EXPECTED(kMainLayoutStatic34, "Licenses: "),
};

// Several defaults here and below end in a blank; the second test checks that exactly those seven
// keep it.
const ExpectedText kMainActions[] = {
    EXPECTED(kMainActions01, "Stop"),
    EXPECTED(kMainActions02, "No ping active."),
    EXPECTED(kMainActions03, "Last ping: "),
    EXPECTED(kMainActions04, "Invalid IP address"),
};

const ExpectedText kMainHardwareColumn[] = {
    EXPECTED(kMainHardwareColumn01, "Item"),
    EXPECTED(kMainHardwareColumn02, "Type"),
    EXPECTED(kMainHardwareColumn03, "Model"),
    EXPECTED(kMainHardwareColumn04, "System"),
    EXPECTED(kMainHardwareColumn05, "Notes"),
    EXPECTED(kMainHardwareColumn06, "Serial Number"),
    EXPECTED(kMainHardwareColumn07, "RAM"),
    EXPECTED(kMainHardwareColumn08, "VRAM"),
    EXPECTED(kMainHardwareColumn09, "Storage"),
    EXPECTED(kMainHardwareColumn10, "Used Storage"),
    EXPECTED(kMainHardwareColumn11, "Display"),
    EXPECTED(kMainHardwareColumn12, "Model"),
    EXPECTED(kMainHardwareColumn13, "Serial Number"),
    EXPECTED(kMainHardwareColumn14, "Drop"),
    EXPECTED(kMainHardwareColumn15, "IP Address"),
    EXPECTED(kMainHardwareColumn16, "Interface"),
    EXPECTED(kMainHardwareColumn17, "Machine/Domain Name"),
    EXPECTED(kMainHardwareColumn18, "Owner Name/Login"),
    EXPECTED(kMainHardwareColumn19, "Email Account"),
    EXPECTED(kMainHardwareColumn20, "Password"),
    EXPECTED(kMainHardwareColumn21, "Mail Aliases"),
    EXPECTED(kMainHardwareColumn22, "MAC Address"),
};

const ExpectedText kMainHardwareStatic[] = {
    EXPECTED(kMainHardwareStatic01, "Display:"), EXPECTED(kMainHardwareStatic02, "System"),
    EXPECTED(kMainHardwareStatic03, "Memory"),   EXPECTED(kMainHardwareStatic04, "Video"),
    EXPECTED(kMainHardwareStatic05, "Network"),  EXPECTED(kMainHardwareStatic06, "Email"),
};

const ExpectedText kMainSoftwareColumn[] = {
    EXPECTED(kMainSoftwareColumn01, "Software"),
    EXPECTED(kMainSoftwareColumn02, "Version"),
    EXPECTED(kMainSoftwareColumn03, "Serial Number"),
    EXPECTED(kMainSoftwareColumn04, "Assigned To"),
};

const ExpectedText kMainSoftwareStatic[] = {
    EXPECTED(kMainSoftwareStatic01, "Upgrade"),
    EXPECTED(kMainSoftwareStatic02, "Assigned To:"),
    EXPECTED(kMainSoftwareStatic03, "no one"),
};

const ExpectedText kMainStatsStatic[] = {
    EXPECTED(kMainStatsStatic01, "Total Systems:"),
    EXPECTED(kMainStatsStatic02, "Total Storage Capacity:"),
    EXPECTED(kMainStatsStatic03, "Anticipated Storage Usage:"),
    EXPECTED(kMainStatsStatic04, "Systems Breakdown:"),
    EXPECTED(kMainStatsStatic05, "Software Breakdown:"),
    EXPECTED(kMainStatsStatic06, "Device Breakdown:"),
    EXPECTED(kMainStatsStatic07, "Statistics for: "),
    EXPECTED(kMainStatsStatic08, "User"),
    EXPECTED(kMainStatsStatic09, "Storage"),
    EXPECTED(kMainStatsStatic10, "Systems"),
    EXPECTED(kMainStatsStatic11, "Software"),
    EXPECTED(kMainStatsStatic12, "Used:"),
    EXPECTED(kMainStatsStatic13, "Available:"),
};

const ExpectedText kMainMessageStatic[] = {
    EXPECTED(kMainMessageStatic01, "Filter:"),       EXPECTED(kMainMessageStatic02, "Requested On:"),
    EXPECTED(kMainMessageStatic03, "Requested By:"), EXPECTED(kMainMessageStatic04, "Requested For:"),
    EXPECTED(kMainMessageStatic05, "Subject:"),      EXPECTED(kMainMessageStatic06, "Completed On:"),
    EXPECTED(kMainMessageStatic07, "Completed By:"),
};

// Letters such as X, Y, #, % and * are part of the expected default and are compared as written;
// no substitution happens in these tests.
const ExpectedText kMainMessageComm[] = {
    EXPECTED(kMainMessageComm01, "Contacting server..."),
    EXPECTED(kMainMessageComm02, "Internal Error: "),
    EXPECTED(kMainMessageComm03, "Error: Connection Time Out"),
    EXPECTED(kMainMessageComm04, "The mail server reported an error: "),
    EXPECTED(kMainMessageComm05, "Sending user name..."),
    EXPECTED(kMainMessageComm06, "Sending password..."),
    EXPECTED(kMainMessageComm07, "Getting number of emails..."),
    EXPECTED(kMainMessageComm08, "Getting mail message: X of Y"),
    EXPECTED(kMainMessageComm09, "Deleting mail message: X of Y"),
    EXPECTED(kMainMessageComm10, "No new messages."),
    EXPECTED(kMainMessageComm11, "Sending identity name..."),
    EXPECTED(kMainMessageComm12, "Sending recipient name..."),
    EXPECTED(kMainMessageComm13, "Sending message..."),
    EXPECTED(kMainMessageComm14, "Logging off..."),
    EXPECTED(kMainMessageComm15, "Subject: "),
    EXPECTED(kMainMessageComm16, "You have X new messages."),
    EXPECTED(kMainMessageComm17, "You have 1 new message."),
    EXPECTED(kMainMessageComm18, "Message sent."),
    EXPECTED(kMainMessageComm19, "There was an error in the mail process (at X)."),
    EXPECTED(kMainMessageComm20, "The requested item, sent on #, has been completed today (%) by *."),
    EXPECTED(kMainMessageComm21, "Original Request:"),
    EXPECTED(kMainMessageComm22, "The mail account holds a line break or a null character."),
    EXPECTED(kMainMessageComm23, "The reply was not sent: its recipient is not one mail address."),
    EXPECTED(kMainMessageComm24, "Error: The mail server sent a reply larger than 50 MB."),
    EXPECTED(kMainMessageComm25, "You have X new messages; more wait on the server."),
    EXPECTED(kMainMessageComm26, "Get Mail was stopped; nothing was deleted on the server."),
    EXPECTED(kMainMessageComm27, "The reply was stopped; it may not have been sent."),
    EXPECTED(kMainMessageComm28, "X messages larger than 50 MB stay on the server."),
    EXPECTED(kMainMessageComm29, "1 message larger than 50 MB stays on the server."),
    EXPECTED(
        kMainMessageComm30,
        "Error: The mail server sent message X larger than 200 MB; it stays on the server, and nothing was "
        "deleted there."),
    EXPECTED(kMainMessageComm31,
             "The reply to the request \"X\" from Y was stopped before the mail server took it; "
             "it may not have been sent. The request stays marked completed."),
};

// These names carry no number, so nothing but this listed order pins their place in the table.
const ExpectedText kButton[] = {
    EXPECTED(kButtonAdd, "Add"),
    EXPECTED(kButtonCancel, "Cancel"),
    EXPECTED(kButtonDSave, "Don't Save"),
    EXPECTED(kButtonDelete, "Delete"),
    EXPECTED(kButtonDone, "Done"),
    EXPECTED(kButtonDown, "Down"),
    EXPECTED(kButtonDuplicate, "Duplicate"),
    EXPECTED(kButtonMove, "Move"),
    EXPECTED(kButtonNew, "New"),
    EXPECTED(kButtonOK, "OK"),
    EXPECTED(kButtonOpen, "Open"),
    EXPECTED(kButtonPing, "Ping"),
    EXPECTED(kButtonQuit, "Quit"),
    EXPECTED(kButtonSave, "Save"),
    EXPECTED(kButtonUp, "Up"),
};

const ExpectedText kWndTitle[] = {
    EXPECTED(kWndTitle01, "Add Hardware Device"),
    EXPECTED(kWndTitle02, "Edit Hardware Device"),
    EXPECTED(kWndTitle03, "Warning"),
    EXPECTED(kWndTitle04, "New Map"),
    EXPECTED(kWndTitle05, "Edit Workstation List"),
    EXPECTED(kWndTitle06, "Add Software Item"),
    EXPECTED(kWndTitle07, "Reorder Items"),
    EXPECTED(kWndTitle08, "Map Settings"),
    EXPECTED(kWndTitle09, "Edit Software Item"),
    EXPECTED(kWndTitle10, "Edit Display List"),
    EXPECTED(kWndTitle11, "Edit Network List"),
    EXPECTED(kWndTitle12, "Upgrade Software Item"),
};

// Suffixes skip numbers (02, 06, 10 and others), so the highest suffix is not the member count;
// the count lives in the families table.
const ExpectedText kSupportWnd[] = {
    EXPECTED(kSupportWnd01, "Enter the description of the attached hardware device:"),
    EXPECTED(kSupportWnd03, "The specified page size is smaller than the previous page size. What would you "
                            "like to do with items outside of the page?"),
    EXPECTED(kSupportWnd04, "Map Width"),
    EXPECTED(kSupportWnd05, "Map Height"),
    EXPECTED(kSupportWnd07, "Software Title:"),
    EXPECTED(kSupportWnd08, "Version:"),
    EXPECTED(kSupportWnd09, "Serial Number:"),
    EXPECTED(kSupportWnd12, "Please select an option:"),
    EXPECTED(kSupportWnd13, "Grid Size:"),
    EXPECTED(kSupportWnd14, "Default Item Type:"),
    EXPECTED(kSupportWnd15, "Map Font:"),
    EXPECTED(kSupportWnd16, "Unit:"),
    EXPECTED(kSupportWnd18, "Pop Server:"),
    EXPECTED(kSupportWnd19, "Account Login:"),
    EXPECTED(kSupportWnd20, "Account Password:"),
    EXPECTED(kSupportWnd21, "SMTP Server:"),
    EXPECTED(kSupportWnd22, "Reply Address:"),
    EXPECTED(kSupportWnd23, "Protect File (encrypt):"),
    EXPECTED(kSupportWnd25, "Edit Workstation Type"),
    EXPECTED(kSupportWnd26, "Edit Network Type"),
    EXPECTED(kSupportWnd27, "Edit Display Type"),
    EXPECTED(kSupportWnd28, "Add Workstation Type"),
    EXPECTED(kSupportWnd29, "Add Network Type"),
    EXPECTED(kSupportWnd30, "Add Display Type"),
    EXPECTED(kSupportWnd31, "Background Image:"),
    EXPECTED(kSupportWnd32, "Manufacturer:"),
    EXPECTED(kSupportWnd33, "Support Number:"),
    EXPECTED(kSupportWnd34, "Support URL:"),
    EXPECTED(kSupportWnd35, "Notes:"),
    EXPECTED(kSupportWnd37, "Color:"),
    EXPECTED(kSupportWnd38, "Workstations"),
    EXPECTED(kSupportWnd39, "Networks"),
    EXPECTED(kSupportWnd40, "Displays"),
    EXPECTED(kSupportWnd41, "Global"),
    EXPECTED(kSupportWnd42, "Icon Location:"),
    EXPECTED(kSupportWnd43, "Width:"),
    EXPECTED(kSupportWnd44, "Restart will be required for changes to take effect."),
};

const ExpectedText kUnit[] = {
    EXPECTED(kUnitInch, "inches"),
    EXPECTED(kUnitCM, "cm"),
};

// kDialogMsg08 and kDialogMsg32 share their English text yet must stay separate entries with
// separate keys.
const ExpectedText kDialogMsg[] = {
    EXPECTED(kDialogMsg01, "There is not enough memory to create a map this large. To continue, increase the "
                           "application memory or designate a smaller map size."),
    EXPECTED(kDialogMsg03, "You cannot delete the root object."),
    EXPECTED(kDialogMsg04, "There is not enough memory to print the vantor."),
    EXPECTED(kDialogMsg05,
             "The file of the selected link cannot be found. Please relink the file in the properties tab."),
    EXPECTED(kDialogMsg06, "There is not enough memory to continue. Vantor has to quit."),
    EXPECTED(kDialogMsg07, "Are you sure you want to delete this item?"),
    EXPECTED(kDialogMsg08, "This action cannot be undone."),
    EXPECTED(kDialogMsg09, "An error occured when the file was being written!"),
    EXPECTED(kDialogMsg10, "There is not enough memory to continue. Please increase the application memory."),
    EXPECTED(kDialogMsg11, "The file could not be opened."),
    EXPECTED(kDialogMsg12, "An error occured while writing the preferences!"),
    EXPECTED(kDialogMsg15, "The Email preferences have not been completely setup. Please make sure to fill "
                           "in all fields or leave all fields blank."),
    EXPECTED(kDialogMsg20, "This map has been modified. Would you like to save the changes?"),
    EXPECTED(kDialogMsg21, "untitled vantor.vnt"),
    EXPECTED(kDialogMsg22, "Vantor Preferences"),
    EXPECTED(kDialogMsg23, "initializing"),
    EXPECTED(kDialogMsg24, "loading workstation icons"),
    EXPECTED(kDialogMsg25, "loading network icons"),
    EXPECTED(kDialogMsg26, "loading printer icons"),
    EXPECTED(kDialogMsg27, "loading other icons"),
    EXPECTED(kDialogMsg28, "loading link icons"),
    EXPECTED(kDialogMsg29, "This workstation type is in use by one or more items in the current map, are you "
                           "sure you want to delete this type?"),
    EXPECTED(kDialogMsg30, "This network interface type is in use by one or more items in the current map, "
                           "are you sure you want to delete this type?"),
    EXPECTED(kDialogMsg31, "This display type is in use by one or more items in the current map, are you "
                           "sure you want to delete this type?"),
    EXPECTED(kDialogMsg32, "This action cannot be undone."),
    EXPECTED(kDialogMsg45,
             "The Email settings cannot hold line breaks. The previous Email settings are kept."),
    EXPECTED(kDialogMsg46,
             "This picture is too large for the map's background: it has X pixels, and the map "
             "draws a background picture of at most Y pixels. The background picture stays as it "
             "was."),
    EXPECTED(kDialogMsg47, "Not a regular file"),
    EXPECTED(kDialogMsg48, "The file has X bytes; a map file may have at most Y bytes."),
    EXPECTED(kDialogMsg49, "The map's page is X by Y points; each side of a page must be more than 0 and at "
                           "most # points."),
    EXPECTED(kDialogMsg50, "The map's page is X by Y points, # square points in all; a page may have at most "
                           "% square points."),
    EXPECTED(kDialogMsg51, "Not a Vantor map"),
    EXPECTED(kDialogMsg52,
             "The map now holds a password, so its file was made readable and writable by its owner only."),
    EXPECTED(kDialogMsg53,
             "\"X\" is not a number: Width, Height and Grid Size each take digits with at most one "
             "decimal point, such as 8.5. Nothing was changed."),
};
} // namespace expected

// Pairs a family's name as the table spells it with its expected texts and a separately written
// member count.
struct ExpectedFamily {
    const char *name;
    // Kept apart from texts.size() so that adding or dropping a line in an array without changing
    // this number fails the ASSERT in the first test.
    qsizetype members;
    std::span<const ExpectedText> texts;
};

// Families in table order; the counts add up to 5+4+5+34+4+22+6+4+3+13+7+31+15+12+37+2+34 = 238,
// the table size the first test expects.
const ExpectedFamily families[] = {
    {"kMainTab", 5, expected::kMainTab},
    {"kMainProp", 4, expected::kMainProp},
    {"kMainLayoutPop", 5, expected::kMainLayoutPop},
    {"kMainLayoutStatic", 34, expected::kMainLayoutStatic},
    {"kMainActions", 4, expected::kMainActions},
    {"kMainHardwareColumn", 22, expected::kMainHardwareColumn},
    {"kMainHardwareStatic", 6, expected::kMainHardwareStatic},
    {"kMainSoftwareColumn", 4, expected::kMainSoftwareColumn},
    {"kMainSoftwareStatic", 3, expected::kMainSoftwareStatic},
    {"kMainStatsStatic", 13, expected::kMainStatsStatic},
    {"kMainMessageStatic", 7, expected::kMainMessageStatic},
    {"kMainMessageComm", 31, expected::kMainMessageComm},
    {"kButton", 15, expected::kButton},
    {"kWndTitle", 12, expected::kWndTitle},
    {"kSupportWnd", 37, expected::kSupportWnd},
    {"kUnit", 2, expected::kUnit},
    {"kDialogMsg", 34, expected::kDialogMsg},
};

// Builds a key such as "localization.kMainTabLayout" from "kMainTabLayout"; every constant of this
// module is looked up under that prefix.
QString keyOf(const char *name)
{
    return QStringLiteral("localization.") + QLatin1StringView(name);
}

// Walks the table and the expected arrays in step with one running index, so a family out of
// order, a text in the wrong place or an extra entry each fail at the first entry that differs.
TEST(Localization, EveryFamilyHoldsExactlyItsTextsWithTheirEnglishDefaults)
{
    const auto table = localization::allTexts();
    // Checked directly as well, so a wrong total is reported even when the walk stops early at an
    // ASSERT.
    EXPECT_EQ(table.size(), 238u);

    // Index into the table; it advances once per expected text across all families, never
    // resetting between them.
    qsizetype next = 0; // the table lists the families in this order, each as one run
    for (const ExpectedFamily &family : families) {
        SCOPED_TRACE(family.name);
        // ASSERT rather than EXPECT: a wrong count makes the remaining index positions meaningless
        // for this family.
        ASSERT_EQ(qsizetype(family.texts.size()), family.members);
        for (const ExpectedText &e : family.texts) {
            SCOPED_TRACE(e.name);
            // Stops the test before reading past the end when the table holds fewer entries than
            // the arrays expect.
            ASSERT_LT(next, qsizetype(table.size()));
            const localization::TextEntry &entry = table[next++];
            // STREQ compares the C strings' contents, not their pointers, so the table may hold
            // its own copies of the names.
            EXPECT_STREQ(entry.family, family.name);
            EXPECT_EQ(QString::fromUtf8(entry.key), keyOf(e.name));
            EXPECT_STREQ(entry.englishText, e.englishText);
            // Function-pointer equality proves the entry calls this exact accessor, not merely one
            // with the same text.
            EXPECT_EQ(entry.text, e.text);
            // With no language installed the constant is its default to the last blank.
            EXPECT_EQ(e.text(), QString::fromUtf8(e.englishText));
        }
    }
    // After every expected text is consumed the index must sit exactly at the end, so the table
    // holds no entries beyond the 238 listed.
    EXPECT_EQ(next, qsizetype(table.size()));
}

// Runs with no translator installed, so text() returns the defaults; the blanks belong to the text
// and are not trimmed off.
TEST(Localization, SevenDefaultsEndInABlankThatIsKept)
{
    QStringList withBlank;
    for (const localization::TextEntry &entry : localization::allTexts()) {
        // Only a final ASCII space counts; a blank elsewhere in a text does not put its key on
        // this list.
        if (entry.text().endsWith(u' '))
            withBlank << QString::fromUtf8(entry.key);
    }
    // The list is in table order, which is why both kMainLayoutStatic keys come before
    // kMainActions03.
    EXPECT_EQ(withBlank, QStringList({"localization.kMainLayoutStatic33", "localization.kMainLayoutStatic34",
                                      "localization.kMainActions03", "localization.kMainStatsStatic07",
                                      "localization.kMainMessageComm02", "localization.kMainMessageComm04",
                                      "localization.kMainMessageComm15"}));
    // Checked again through the accessors themselves, not only through the table's function
    // pointers.
    EXPECT_EQ(localization::kMainStatsStatic07(), "Statistics for: ");
    EXPECT_EQ(localization::kMainLayoutStatic33(), "Version: ");
}

// Two checks: keys are unique across the whole table, and each accessor passes its own key to the
// translator.
TEST(Localization, EveryConstantLooksUpItsOwnKey)
{
    QSet<QString> keys;
    for (const localization::TextEntry &entry : localization::allTexts())
        keys.insert(QString::fromUtf8(entry.key));
    // A set drops duplicates, so equal sizes mean no two of the 238 entries share a key.
    EXPECT_EQ(qsizetype(keys.size()), qsizetype(localization::allTexts().size()));

    // A language that words every text as its own key shows which key each constant asked for.
    ScopedTranslator echo([](const QString &key) { return u'<' + key + u'>'; });
    // With the echo translator, kMainTabLayout must return "<localization.kMainTabLayout>"; an
    // accessor that asked for a neighbour's key would show that key instead.
    for (const ExpectedFamily &family : families) {
        for (const ExpectedText &e : family.texts)
            EXPECT_EQ(e.text(), u'<' + keyOf(e.name) + u'>');
    }
}

// Translation goes by key, not by English text, and the effect lasts only while the translator
// object lives.
TEST(Localization, AnInstalledTranslationWinsForItsKeyAlone)
{
    {
        // The lambda returns an empty QString for every key but two, and the checks below expect
        // those keys to keep their English text.
        ScopedTranslator french([](const QString &key) {
            if (key == "localization.kMainTabSoftware")
                return QStringLiteral("Logiciels");
            // The translated text keeps its trailing blank too; what the translator returns is
            // used as given.
            if (key == "localization.kMainActions03")
                return QStringLiteral("Dernier ping : ");
            return QString();
        });
        EXPECT_EQ(localization::kMainTabSoftware(), "Logiciels");
        EXPECT_EQ(localization::kMainActions03(), "Dernier ping : ");
        // The same English text under other keys is not translated with it.
        for (auto *sameEnglish : {&localization::kMainProp2, &localization::kMainSoftwareColumn01,
                                  &localization::kMainLayoutStatic27, &localization::kMainStatsStatic11})
            EXPECT_EQ(sameEnglish(), "Software");
        // A key the translator answers with an empty string falls back to its English default.
        EXPECT_EQ(localization::kButtonOK(), "OK");
    }
    // Nothing of a lookup outlives it: with the language gone the default is back.
    EXPECT_EQ(localization::kMainTabSoftware(), "Software");
    EXPECT_EQ(localization::kMainActions03(), "Last ping: ");
}

// lookUp takes the full key and the default as UTF-8 bytes, so other modules can use it under
// their own key prefixes.
TEST(Localization, LookUpServesOtherOwnersAndKeepsUtf8Defaults)
{
    EXPECT_EQ(localization::lookUp("finderFileInterface.kMiEdit", "Edit"), "Edit");
    // The literal is split because a hex escape would otherwise absorb the following letters "b"
    // and "e" as further hex digits; the two-byte UTF-8 sequence must come back as the single
    // character the expected value names.
    EXPECT_EQ(localization::lookUp("finderFileInterface.kMiEdit", "\xc3\x9c"
                                                                  "bersicht"),
              u"\u00dcbersicht");

    // Lives until the end of the test, so the lookUp calls below see this translator.
    ScopedTranslator german([](const QString &key) {
        return key == "finderFileInterface.kMiEdit" ? QStringLiteral("Bearbeiten") : QString();
    });
    EXPECT_EQ(localization::lookUp("finderFileInterface.kMiEdit", "Edit"), "Bearbeiten");
    // Same suffix under another prefix: the translator matches the whole key, so this call keeps
    // its default.
    EXPECT_EQ(localization::lookUp("localization.kMiEdit", "Edit"), "Edit");
}

} // namespace
