/*
 * Holds the English defaults of the program's interface texts as X-macro lists, which expand to
 * nothing until a user supplies the macros. VANTOR_LOCALIZATION_FAMILIES calls its FAMILY argument
 * once per family, passing the family's prefix and the name of that family's list macro. Each list
 * macro calls its TEXT argument once per entry, passing a name and a string literal. A user
 * defines FAMILY so that it expands the list it is given, for instance by writing list(TEXT), and
 * so walks every entry in written order, family by family. Adding a text takes one TEXT line;
 * adding a family takes a list macro named VANTOR_TEXTS_ plus the prefix, and a FAMILY line naming
 * it.
 */
#pragma once

// The interface texts of the module localization, one list per family. Each entry is the constant's
// name and its English default, exactly as shown, trailing blanks included. The lists are the single
// source of the constants: localization.h declares a function per entry and localization.cpp defines it
// with the key "localization." + name, so a name, its key and its default can never drift apart.
//
// Several constants share an English text on purpose (three "Serial Number" headings, five "Software"
// captions): each keeps its own key, so a language may word them differently.
//
// Texts that the program also uses as data, and what their users rely on:
// - kMainLayoutPop01..05 equal, but for case, the item kind keywords the document stores; 04 ("Other")
//   is also the stored value of an unset model, display or interface field.
// - kMainHardwareColumn01..22 are how the hardware list recognises a column.
// - kMainActions01 is the ping button's caption while a ping runs; kMainActions03 before its first ":"
//   marks a status line that survives stopping the ping.
// - kMainSoftwareStatic03, kMainStatsStatic09..11, kSupportWnd38..40, kButtonDuplicate and kButtonPing
//   are popup and menu rows recognised by their text; kWndTitle05, 09, 10, 11 and 12 are window titles
//   that choose a dialog's mode.
// - kUnitInch and kUnitCM equal, but for case, the unit keywords "inches" and "cm" (see units.h).
// - kDialogMsg21 is the default map file name, kDialogMsg22 the preferences file name.
//
// Texts holding placeholders that the caller fills in (see placeholders.h): kMainLayoutStatic26 and
// kMainMessageComm08/09 ("X", "Y"), kMainMessageComm16, 19, 25, 28 and 30 ("X"), kMainMessageComm31 ("X",
// "Y"), kMainMessageComm20 ("#", "%",
// "*"), kDialogMsg46 ("X", "Y"), kDialogMsg48 ("X", "Y"), kDialogMsg49 ("X", "Y", "#"), kDialogMsg50 ("X",
// "Y", "#", "%"), kDialogMsg53 ("X").

// FAMILY(family, list): every family with the list macro of its texts.
#define VANTOR_LOCALIZATION_FAMILIES(FAMILY)                                                                 \
    FAMILY(kMainTab, VANTOR_TEXTS_kMainTab)                                                                  \
    FAMILY(kMainProp, VANTOR_TEXTS_kMainProp)                                                                \
    FAMILY(kMainLayoutPop, VANTOR_TEXTS_kMainLayoutPop)                                                      \
    FAMILY(kMainLayoutStatic, VANTOR_TEXTS_kMainLayoutStatic)                                                \
    FAMILY(kMainActions, VANTOR_TEXTS_kMainActions)                                                          \
    FAMILY(kMainHardwareColumn, VANTOR_TEXTS_kMainHardwareColumn)                                            \
    FAMILY(kMainHardwareStatic, VANTOR_TEXTS_kMainHardwareStatic)                                            \
    FAMILY(kMainSoftwareColumn, VANTOR_TEXTS_kMainSoftwareColumn)                                            \
    FAMILY(kMainSoftwareStatic, VANTOR_TEXTS_kMainSoftwareStatic)                                            \
    FAMILY(kMainStatsStatic, VANTOR_TEXTS_kMainStatsStatic)                                                  \
    FAMILY(kMainMessageStatic, VANTOR_TEXTS_kMainMessageStatic)                                              \
    FAMILY(kMainMessageComm, VANTOR_TEXTS_kMainMessageComm)                                                  \
    FAMILY(kButton, VANTOR_TEXTS_kButton)                                                                    \
    FAMILY(kWndTitle, VANTOR_TEXTS_kWndTitle)                                                                \
    FAMILY(kSupportWnd, VANTOR_TEXTS_kSupportWnd)                                                            \
    FAMILY(kUnit, VANTOR_TEXTS_kUnit)                                                                        \
    FAMILY(kDialogMsg, VANTOR_TEXTS_kDialogMsg)

// TEXT(name, englishDefault) per list.
#define VANTOR_TEXTS_kMainTab(TEXT)                                                                          \
    TEXT(kMainTabLayout, "Layout")                                                                           \
    TEXT(kMainTabHardware, "Hardware")                                                                       \
    TEXT(kMainTabSoftware, "Software")                                                                       \
    TEXT(kMainTabStatistics, "Statistics")                                                                   \
    TEXT(kMainTabMessages, "Messages")

// Entries carry plain numbers 1 to 4 without a leading zero, unlike the two-digit suffixes of most
// other lists, so the name is kMainProp2, not kMainProp02. kMainProp2 is one of the five
// "Software" captions, along with kMainTabSoftware, kMainLayoutStatic27, kMainSoftwareColumn01 and
// kMainStatsStatic11. kMainProp4 "Network" matches kMainHardwareStatic05 in English but has its
// own key, so each can be translated on its own.
#define VANTOR_TEXTS_kMainProp(TEXT)                                                                         \
    TEXT(kMainProp1, "Properties")                                                                           \
    TEXT(kMainProp2, "Software")                                                                             \
    TEXT(kMainProp3, "Devices")                                                                              \
    TEXT(kMainProp4, "Network")

// The order 01 to 05 is workstation, network device, printer, other, link. kDialogMsg24 to 28 name
// the icon sets being loaded in the same order. Lowering the case of a default gives its keyword:
// "Network Device" becomes "network device", and "Other" becomes "other". Only the last TEXT line
// of a list lacks the trailing backslash, so appending an entry means adding a backslash to the
// line above it, or the new line falls outside the macro.
#define VANTOR_TEXTS_kMainLayoutPop(TEXT)                                                                    \
    TEXT(kMainLayoutPop01, "Workstation")                                                                    \
    TEXT(kMainLayoutPop02, "Network Device")                                                                 \
    TEXT(kMainLayoutPop03, "Printer")                                                                        \
    TEXT(kMainLayoutPop04, "Other")                                                                          \
    TEXT(kMainLayoutPop05, "Link")

// Labels for item fields, most ending in a colon. 06 and 09 share the text "Serial Number:"; 06
// follows 05 "Workstation Model:" and 09 follows 08 "Display Model:", and their separate keys let
// a language tell the two apart. Units are part of the wording here, "(IN)" in 07 and "(MB)" in 14
// to 17, and do not come from kUnit. 28 "Ver.", 29 "version" and 33 "Version: " are three distinct
// wordings of one word. 33 and 34 end in a blank that belongs to the default.
#define VANTOR_TEXTS_kMainLayoutStatic(TEXT)                                                                 \
    TEXT(kMainLayoutStatic01, "Item Name:")                                                                  \
    TEXT(kMainLayoutStatic02, "Item Type:")                                                                  \
    TEXT(kMainLayoutStatic03, "Non-Printing")                                                                \
    TEXT(kMainLayoutStatic04, "Item Icon:")                                                                  \
    TEXT(kMainLayoutStatic05, "Workstation Model:")                                                          \
    TEXT(kMainLayoutStatic06, "Serial Number:")                                                              \
    TEXT(kMainLayoutStatic07, "Display size (IN):")                                                          \
    TEXT(kMainLayoutStatic08, "Display Model:")                                                              \
    TEXT(kMainLayoutStatic09, "Serial Number:")                                                              \
    TEXT(kMainLayoutStatic10, "Notes:")                                                                      \
    TEXT(kMainLayoutStatic11, "File Name:")                                                                  \
    TEXT(kMainLayoutStatic12, "Browse")                                                                      \
    TEXT(kMainLayoutStatic13, "System/Version:")                                                             \
    TEXT(kMainLayoutStatic14, "RAM (MB):")                                                                   \
    TEXT(kMainLayoutStatic15, "VRAM (MB):")                                                                  \
    TEXT(kMainLayoutStatic16, "Storage Capacity (MB):")                                                      \
    TEXT(kMainLayoutStatic17, "Anticipated Usage (MB):")                                                     \
    TEXT(kMainLayoutStatic18, "Drop Number:")                                                                \
    TEXT(kMainLayoutStatic19, "IP Address:")                                                                 \
    TEXT(kMainLayoutStatic20, "Machine/Domain Name:")                                                        \
    TEXT(kMainLayoutStatic21, "Owner Name/Login:")                                                           \
    TEXT(kMainLayoutStatic22, "Interface Type:")                                                             \
    TEXT(kMainLayoutStatic23, "Email Account:")                                                              \
    TEXT(kMainLayoutStatic24, "Password:")                                                                   \
    TEXT(kMainLayoutStatic25, "Email Alias(es):")                                                            \
    TEXT(kMainLayoutStatic26, "X of Y")                                                                      \
    TEXT(kMainLayoutStatic27, "Software")                                                                    \
    TEXT(kMainLayoutStatic28, "Ver.")                                                                        \
    TEXT(kMainLayoutStatic29, "version")                                                                     \
    TEXT(kMainLayoutStatic30, "-not found-")                                                                 \
    TEXT(kMainLayoutStatic31, "Number of Licenses:")                                                         \
    TEXT(kMainLayoutStatic32, "Upgrade Path")                                                                \
    TEXT(kMainLayoutStatic33, "Version: ")                                                                   \
    TEXT(kMainLayoutStatic34, "Licenses: ")

// The text before the first colon of 03 is "Last ping": the colon sits right after the nine
// characters "L-a-s-t, blank, p-i-n-g". A translation of 03 therefore has to keep a colon after
// the words that mark the status line, or that prefix no longer exists in the text. 01 "Stop"
// shares nothing with kButtonPing "Ping", so the caption while a ping runs and the row recognised
// as kButtonPing cannot be confused in English. 02 ends in a period; 04 does not.
#define VANTOR_TEXTS_kMainActions(TEXT)                                                                      \
    TEXT(kMainActions01, "Stop")                                                                             \
    TEXT(kMainActions02, "No ping active.")                                                                  \
    TEXT(kMainActions03, "Last ping: ")                                                                      \
    TEXT(kMainActions04, "Invalid IP address")

// Twenty-two headings, numbered 01 to 22 without a gap, none ending in a colon. Two pairs repeat
// in English: 03 and 12 both read "Model", and 06 and 13 both read "Serial Number". 12 and 13
// follow 11 "Display", while 03 and 06 sit among the system columns. 15 "IP Address" is the
// colon-less form of kMainLayoutStatic19. 21 "Mail Aliases" is worded differently from
// kMainLayoutStatic25 "Email Alias(es):", so the heading and the field label are separate texts,
// not one text with and without a colon.
#define VANTOR_TEXTS_kMainHardwareColumn(TEXT)                                                               \
    TEXT(kMainHardwareColumn01, "Item")                                                                      \
    TEXT(kMainHardwareColumn02, "Type")                                                                      \
    TEXT(kMainHardwareColumn03, "Model")                                                                     \
    TEXT(kMainHardwareColumn04, "System")                                                                    \
    TEXT(kMainHardwareColumn05, "Notes")                                                                     \
    TEXT(kMainHardwareColumn06, "Serial Number")                                                             \
    TEXT(kMainHardwareColumn07, "RAM")                                                                       \
    TEXT(kMainHardwareColumn08, "VRAM")                                                                      \
    TEXT(kMainHardwareColumn09, "Storage")                                                                   \
    TEXT(kMainHardwareColumn10, "Used Storage")                                                              \
    TEXT(kMainHardwareColumn11, "Display")                                                                   \
    TEXT(kMainHardwareColumn12, "Model")                                                                     \
    TEXT(kMainHardwareColumn13, "Serial Number")                                                             \
    TEXT(kMainHardwareColumn14, "Drop")                                                                      \
    TEXT(kMainHardwareColumn15, "IP Address")                                                                \
    TEXT(kMainHardwareColumn16, "Interface")                                                                 \
    TEXT(kMainHardwareColumn17, "Machine/Domain Name")                                                       \
    TEXT(kMainHardwareColumn18, "Owner Name/Login")                                                          \
    TEXT(kMainHardwareColumn19, "Email Account")                                                             \
    TEXT(kMainHardwareColumn20, "Password")                                                                  \
    TEXT(kMainHardwareColumn21, "Mail Aliases")                                                              \
    TEXT(kMainHardwareColumn22, "MAC Address")

// Group captions for the hardware view; of these six, only 01 "Display:" ends in a colon. 02
// "System" equals kMainHardwareColumn04, and 05 "Network" equals kMainProp4, word for word in
// English. Each keeps a key of its own, so changing one in a language leaves the others as they
// are.
#define VANTOR_TEXTS_kMainHardwareStatic(TEXT)                                                               \
    TEXT(kMainHardwareStatic01, "Display:")                                                                  \
    TEXT(kMainHardwareStatic02, "System")                                                                    \
    TEXT(kMainHardwareStatic03, "Memory")                                                                    \
    TEXT(kMainHardwareStatic04, "Video")                                                                     \
    TEXT(kMainHardwareStatic05, "Network")                                                                   \
    TEXT(kMainHardwareStatic06, "Email")

// The four software-list headings, in written order. 01 is one of the five "Software" captions. 03
// is the third "Serial Number" heading, along with kMainHardwareColumn06 and 13. 04 "Assigned To"
// is the colon-less counterpart of kMainSoftwareStatic02 "Assigned To:", kept as a separate text
// so that a heading and a label may differ in a language.
#define VANTOR_TEXTS_kMainSoftwareColumn(TEXT)                                                               \
    TEXT(kMainSoftwareColumn01, "Software")                                                                  \
    TEXT(kMainSoftwareColumn02, "Version")                                                                   \
    TEXT(kMainSoftwareColumn03, "Serial Number")                                                             \
    TEXT(kMainSoftwareColumn04, "Assigned To")

// 03 "no one" is lower case with no period, and it is recognised by its text as a popup row. 02
// "Assigned To:" labels the field whose heading is kMainSoftwareColumn04. 01 "Upgrade" is a single
// word, while kMainLayoutStatic32 "Upgrade Path" and kWndTitle12 "Upgrade Software Item" are
// longer wordings held under their own keys.
#define VANTOR_TEXTS_kMainSoftwareStatic(TEXT)                                                               \
    TEXT(kMainSoftwareStatic01, "Upgrade")                                                                   \
    TEXT(kMainSoftwareStatic02, "Assigned To:")                                                              \
    TEXT(kMainSoftwareStatic03, "no one")

// 01 to 06 are headings that end in a colon. 07 "Statistics for: " ends in a colon and a blank, so
// whatever is written after it on the same line stays separated by that blank. 09 "Storage", 10
// "Systems" and 11 "Software" are rows recognised by their text; 11 is also one of the five
// "Software" captions. 12 "Used:" and 13 "Available:" are the two halves of a storage figure's
// labels.
#define VANTOR_TEXTS_kMainStatsStatic(TEXT)                                                                  \
    TEXT(kMainStatsStatic01, "Total Systems:")                                                               \
    TEXT(kMainStatsStatic02, "Total Storage Capacity:")                                                      \
    TEXT(kMainStatsStatic03, "Anticipated Storage Usage:")                                                   \
    TEXT(kMainStatsStatic04, "Systems Breakdown:")                                                           \
    TEXT(kMainStatsStatic05, "Software Breakdown:")                                                          \
    TEXT(kMainStatsStatic06, "Device Breakdown:")                                                            \
    TEXT(kMainStatsStatic07, "Statistics for: ")                                                             \
    TEXT(kMainStatsStatic08, "User")                                                                         \
    TEXT(kMainStatsStatic09, "Storage")                                                                      \
    TEXT(kMainStatsStatic10, "Systems")                                                                      \
    TEXT(kMainStatsStatic11, "Software")                                                                     \
    TEXT(kMainStatsStatic12, "Used:")                                                                        \
    TEXT(kMainStatsStatic13, "Available:")

// Labels for one request's fields, all ending in a colon. 02 to 04 give when the request was made,
// who made it and for whom. 06 and 07 give when it was completed and by whom. 05 "Subject:" has no
// trailing blank and differs by key and by that blank from kMainMessageComm15 "Subject: ". 01
// "Filter:" labels the list's filter rather than a request field.
#define VANTOR_TEXTS_kMainMessageStatic(TEXT)                                                                \
    TEXT(kMainMessageStatic01, "Filter:")                                                                    \
    TEXT(kMainMessageStatic02, "Requested On:")                                                              \
    TEXT(kMainMessageStatic03, "Requested By:")                                                              \
    TEXT(kMainMessageStatic04, "Requested For:")                                                             \
    TEXT(kMainMessageStatic05, "Subject:")                                                                   \
    TEXT(kMainMessageStatic06, "Completed On:")                                                              \
    TEXT(kMainMessageStatic07, "Completed By:")

// Mail progress and result lines. With X=2 and Y=5, 08 reads "Getting mail message: 2 of 5". 17
// and 29 write the count 1 out and hold no placeholder. 20 uses "#", "%" and "*" rather than
// letters: "#" follows "sent on", "%" sits inside the parentheses after "today", and "*" follows
// "by". The 50 MB and 200 MB figures in 24, 28, 29 and 30 are literal text, not placeholders. 31
// escapes the quotes around X. 02, 04 and 15 end in a blank.
#define VANTOR_TEXTS_kMainMessageComm(TEXT)                                                                  \
    TEXT(kMainMessageComm01, "Contacting server...")                                                         \
    TEXT(kMainMessageComm02, "Internal Error: ")                                                             \
    TEXT(kMainMessageComm03, "Error: Connection Time Out")                                                   \
    TEXT(kMainMessageComm04, "The mail server reported an error: ")                                          \
    TEXT(kMainMessageComm05, "Sending user name...")                                                         \
    TEXT(kMainMessageComm06, "Sending password...")                                                          \
    TEXT(kMainMessageComm07, "Getting number of emails...")                                                  \
    TEXT(kMainMessageComm08, "Getting mail message: X of Y")                                                 \
    TEXT(kMainMessageComm09, "Deleting mail message: X of Y")                                                \
    TEXT(kMainMessageComm10, "No new messages.")                                                             \
    TEXT(kMainMessageComm11, "Sending identity name...")                                                     \
    TEXT(kMainMessageComm12, "Sending recipient name...")                                                    \
    TEXT(kMainMessageComm13, "Sending message...")                                                           \
    TEXT(kMainMessageComm14, "Logging off...")                                                               \
    TEXT(kMainMessageComm15, "Subject: ")                                                                    \
    TEXT(kMainMessageComm16, "You have X new messages.")                                                     \
    TEXT(kMainMessageComm17, "You have 1 new message.")                                                      \
    TEXT(kMainMessageComm18, "Message sent.")                                                                \
    TEXT(kMainMessageComm19, "There was an error in the mail process (at X).")                               \
    TEXT(kMainMessageComm20, "The requested item, sent on #, has been completed today (%) by *.")            \
    TEXT(kMainMessageComm21, "Original Request:")                                                            \
    TEXT(kMainMessageComm22, "The mail account holds a line break or a null character.")                     \
    TEXT(kMainMessageComm23, "The reply was not sent: its recipient is not one mail address.")               \
    TEXT(kMainMessageComm24, "Error: The mail server sent a reply larger than 50 MB.")                       \
    TEXT(kMainMessageComm25, "You have X new messages; more wait on the server.")                            \
    TEXT(kMainMessageComm26, "Get Mail was stopped; nothing was deleted on the server.")                     \
    TEXT(kMainMessageComm27, "The reply was stopped; it may not have been sent.")                            \
    TEXT(kMainMessageComm28, "X messages larger than 50 MB stay on the server.")                             \
    TEXT(kMainMessageComm29, "1 message larger than 50 MB stays on the server.")                             \
    TEXT(kMainMessageComm30,                                                                                 \
         "Error: The mail server sent message X larger than 200 MB; it stays on the server, and nothing "    \
         "was deleted there.")                                                                               \
    TEXT(kMainMessageComm31,                                                                                 \
         "The reply to the request \"X\" from Y was stopped before the mail server took "                    \
         "it; it may not have been sent. The request stays marked completed.")

// Names here are words rather than numbers and appear sorted in byte order. That is why
// kButtonDSave precedes kButtonDelete: "S" sorts before "e" because upper-case letters come first.
// kButtonDuplicate and kButtonPing are also rows recognised by their text. kButtonDSave holds an
// apostrophe inside an ordinary string literal, so no escaping is needed there.
#define VANTOR_TEXTS_kButton(TEXT)                                                                           \
    TEXT(kButtonAdd, "Add")                                                                                  \
    TEXT(kButtonCancel, "Cancel")                                                                            \
    TEXT(kButtonDSave, "Don't Save")                                                                         \
    TEXT(kButtonDelete, "Delete")                                                                            \
    TEXT(kButtonDone, "Done")                                                                                \
    TEXT(kButtonDown, "Down")                                                                                \
    TEXT(kButtonDuplicate, "Duplicate")                                                                      \
    TEXT(kButtonMove, "Move")                                                                                \
    TEXT(kButtonNew, "New")                                                                                  \
    TEXT(kButtonOK, "OK")                                                                                    \
    TEXT(kButtonOpen, "Open")                                                                                \
    TEXT(kButtonPing, "Ping")                                                                                \
    TEXT(kButtonQuit, "Quit")                                                                                \
    TEXT(kButtonSave, "Save")                                                                                \
    TEXT(kButtonUp, "Up")

// 01 and 02 are the add and edit titles for a hardware device, and 06 and 09 the add and edit
// titles for a software item. 05, 11 and 10 edit the workstation, network and display lists, the
// same three kinds as the rows kSupportWnd38 "Workstations", 39 "Networks" and 40 "Displays".
// Because 05, 09, 10, 11 and 12 choose a dialog's mode by their text, those five titles differ
// from one another in English.
#define VANTOR_TEXTS_kWndTitle(TEXT)                                                                         \
    TEXT(kWndTitle01, "Add Hardware Device")                                                                 \
    TEXT(kWndTitle02, "Edit Hardware Device")                                                                \
    TEXT(kWndTitle03, "Warning")                                                                             \
    TEXT(kWndTitle04, "New Map")                                                                             \
    TEXT(kWndTitle05, "Edit Workstation List")                                                               \
    TEXT(kWndTitle06, "Add Software Item")                                                                   \
    TEXT(kWndTitle07, "Reorder Items")                                                                       \
    TEXT(kWndTitle08, "Map Settings")                                                                        \
    TEXT(kWndTitle09, "Edit Software Item")                                                                  \
    TEXT(kWndTitle10, "Edit Display List")                                                                   \
    TEXT(kWndTitle11, "Edit Network List")                                                                   \
    TEXT(kWndTitle12, "Upgrade Software Item")

// The suffixes are not consecutive; for example, there is no 02, 06 or 10. The names are labels,
// not positions, so nothing here lets code count its way to a name. 03 is written as two string
// literals that the compiler joins into one; the first piece ends in "What would you " so that the
// blank keeps "you" and "like" apart. 25 to 27 edit, and 28 to 30 add, workstation, network and
// display types, in that order. 18 to 22 label the mail settings. 23 reads "Protect File
// (encrypt):".
#define VANTOR_TEXTS_kSupportWnd(TEXT)                                                                       \
    TEXT(kSupportWnd01, "Enter the description of the attached hardware device:")                            \
    TEXT(kSupportWnd03, "The specified page size is smaller than the previous page size. What would you "    \
                        "like to do with items outside of the page?")                                        \
    TEXT(kSupportWnd04, "Map Width")                                                                         \
    TEXT(kSupportWnd05, "Map Height")                                                                        \
    TEXT(kSupportWnd07, "Software Title:")                                                                   \
    TEXT(kSupportWnd08, "Version:")                                                                          \
    TEXT(kSupportWnd09, "Serial Number:")                                                                    \
    TEXT(kSupportWnd12, "Please select an option:")                                                          \
    TEXT(kSupportWnd13, "Grid Size:")                                                                        \
    TEXT(kSupportWnd14, "Default Item Type:")                                                                \
    TEXT(kSupportWnd15, "Map Font:")                                                                         \
    TEXT(kSupportWnd16, "Unit:")                                                                             \
    TEXT(kSupportWnd18, "Pop Server:")                                                                       \
    TEXT(kSupportWnd19, "Account Login:")                                                                    \
    TEXT(kSupportWnd20, "Account Password:")                                                                 \
    TEXT(kSupportWnd21, "SMTP Server:")                                                                      \
    TEXT(kSupportWnd22, "Reply Address:")                                                                    \
    TEXT(kSupportWnd23, "Protect File (encrypt):")                                                           \
    TEXT(kSupportWnd25, "Edit Workstation Type")                                                             \
    TEXT(kSupportWnd26, "Edit Network Type")                                                                 \
    TEXT(kSupportWnd27, "Edit Display Type")                                                                 \
    TEXT(kSupportWnd28, "Add Workstation Type")                                                              \
    TEXT(kSupportWnd29, "Add Network Type")                                                                  \
    TEXT(kSupportWnd30, "Add Display Type")                                                                  \
    TEXT(kSupportWnd31, "Background Image:")                                                                 \
    TEXT(kSupportWnd32, "Manufacturer:")                                                                     \
    TEXT(kSupportWnd33, "Support Number:")                                                                   \
    TEXT(kSupportWnd34, "Support URL:")                                                                      \
    TEXT(kSupportWnd35, "Notes:")                                                                            \
    TEXT(kSupportWnd37, "Color:")                                                                            \
    TEXT(kSupportWnd38, "Workstations")                                                                      \
    TEXT(kSupportWnd39, "Networks")                                                                          \
    TEXT(kSupportWnd40, "Displays")                                                                          \
    TEXT(kSupportWnd41, "Global")                                                                            \
    TEXT(kSupportWnd42, "Icon Location:")                                                                    \
    TEXT(kSupportWnd43, "Width:")                                                                            \
    TEXT(kSupportWnd44, "Restart will be required for changes to take effect.")

// The English defaults are exactly the lower-case unit keywords "inches" and "cm", with no label
// text around them. kSupportWnd16 "Unit:" is the label placed before the choice between the two.
#define VANTOR_TEXTS_kUnit(TEXT)                                                                             \
    TEXT(kUnitInch, "inches")                                                                                \
    TEXT(kUnitCM, "cm")

// The suffixes are not consecutive, and 08 and 32 share the text "This action cannot be undone."
// under separate keys. 21 ends in ".vnt", and 22 has no extension. 23 to 28 are lower-case
// progress words. 47 and 51 end without a period. With X=612 and Y=792, 50 takes # as the product,
// 612 × 792 = 484704, so it reads "612 by 792 points, 484704 square points in all". In 53, X sits
// in quotes: given 8,5, it shows "8,5" is not a number.
#define VANTOR_TEXTS_kDialogMsg(TEXT)                                                                        \
    TEXT(kDialogMsg01, "There is not enough memory to create a map this large. To continue, increase the "   \
                       "application memory or designate a smaller map size.")                                \
    TEXT(kDialogMsg03, "You cannot delete the root object.")                                                 \
    TEXT(kDialogMsg04, "There is not enough memory to print the vantor.")                                    \
    TEXT(kDialogMsg05,                                                                                       \
         "The file of the selected link cannot be found. Please relink the file in the properties tab.")     \
    TEXT(kDialogMsg06, "There is not enough memory to continue. Vantor has to quit.")                        \
    TEXT(kDialogMsg07, "Are you sure you want to delete this item?")                                         \
    TEXT(kDialogMsg08, "This action cannot be undone.")                                                      \
    TEXT(kDialogMsg09, "An error occured when the file was being written!")                                  \
    TEXT(kDialogMsg10, "There is not enough memory to continue. Please increase the application memory.")    \
    TEXT(kDialogMsg11, "The file could not be opened.")                                                      \
    TEXT(kDialogMsg12, "An error occured while writing the preferences!")                                    \
    TEXT(kDialogMsg15, "The Email preferences have not been completely setup. Please make sure to fill in "  \
                       "all fields or leave all fields blank.")                                              \
    TEXT(kDialogMsg20, "This map has been modified. Would you like to save the changes?")                    \
    TEXT(kDialogMsg21, "untitled vantor.vnt")                                                                \
    TEXT(kDialogMsg22, "Vantor Preferences")                                                                 \
    TEXT(kDialogMsg23, "initializing")                                                                       \
    TEXT(kDialogMsg24, "loading workstation icons")                                                          \
    TEXT(kDialogMsg25, "loading network icons")                                                              \
    TEXT(kDialogMsg26, "loading printer icons")                                                              \
    TEXT(kDialogMsg27, "loading other icons")                                                                \
    TEXT(kDialogMsg28, "loading link icons")                                                                 \
    TEXT(kDialogMsg29, "This workstation type is in use by one or more items in the current map, are you "   \
                       "sure you want to delete this type?")                                                 \
    TEXT(kDialogMsg30, "This network interface type is in use by one or more items in the current map, are " \
                       "you sure you want to delete this type?")                                             \
    TEXT(kDialogMsg31, "This display type is in use by one or more items in the current map, are you sure "  \
                       "you want to delete this type?")                                                      \
    TEXT(kDialogMsg32, "This action cannot be undone.")                                                      \
    TEXT(kDialogMsg45, "The Email settings cannot hold line breaks. The previous Email settings are kept.")  \
    TEXT(kDialogMsg46, "This picture is too large for the map's background: it has X pixels, and the map "   \
                       "draws a background picture of at most Y pixels. The background picture stays as it " \
                       "was.")                                                                               \
    TEXT(kDialogMsg47, "Not a regular file")                                                                 \
    TEXT(kDialogMsg48, "The file has X bytes; a map file may have at most Y bytes.")                         \
    TEXT(kDialogMsg49, "The map's page is X by Y points; each side of a page must be more than 0 and at "    \
                       "most # points.")                                                                     \
    TEXT(kDialogMsg50, "The map's page is X by Y points, # square points in all; a page may have at most % " \
                       "square points.")                                                                     \
    TEXT(kDialogMsg51, "Not a Vantor map")                                                                   \
    TEXT(kDialogMsg52, "The map now holds a password, so its file was made readable and writable by its "    \
                       "owner only.")                                                                        \
    TEXT(kDialogMsg53,                                                                                       \
         "\"X\" is not a number: Width, Height and Grid Size each take digits with at most one "             \
         "decimal point, such as 8.5. Nothing was changed.")
