/*
 * Tests the map settings dialog and the smaller dialogs around it: new document, preferences, the
 * shrink warning and the type list editor. Each test opens a fresh copy of a seed map and drives
 * the dialogs through their widgets, keys and clipboard. The fake ui records beeps, messages and
 * choosers in ui.calls and answers them from queued lists. Dialogs are singletons reached through
 * instance(). After a close, flushDeletes must run before instance() builds a new one that reads
 * the current globals. Results are checked in the globals the dialogs write, or as the bytes of a
 * saved file.
 */
#include "app/ui/preferenceswnd.h"
#include "document/mapfile.h"
#include "document/typeentry.h"
#include "mainwndfixture.h"
#include "pngfile.h"
#include "render/backgroundpicture.h"
#include "settings/ui/editlistwnd.h"
#include "settings/ui/mapsettingswnd.h"
#include "settings/ui/newdocumentwnd.h"
#include "settings/ui/resizewarningwnd.h"
#include "strings/localization.h"
#include "strings/placeholders.h"
#include "testdatacopy.h"
#include "widgets/bevelbutton.h"
#include "widgets/canvas.h"
#include "widgets/tabpanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace
{

using namespace globalCode;

// Field separator of a stored type entry. An entry joins name, scope, colour and line width with
// it, as in "Wireless" + sep + "global" + sep + "255,0,0" + sep + "5". An empty field is left
// blank between two separators.
const QString sep = QStringLiteral("<(*&^&*)>");

class SettingsWindowTest : public MainWndTest
{
  protected:
    // The map is opened from a copy so no test can alter the shared test data. Clearing ui.calls
    // drops what opening recorded, so each test sees only its own calls.
    void SetUp() override
    {
        MainWndTest::SetUp();
        ASSERT_TRUE(openRoutine(testDataCopy(QStringLiteral("seed-current.vnt"))));
        ui.calls.clear();
    }
    // Closes a dialog a failed test left open before pending deletions run and the base fixture
    // resets the document.
    void TearDown() override
    {
        if (mapSettingsWnd::isOpen())
            mapSettingsWnd::instance()->close();
        flushDeletes();
        MainWndTest::TearDown();
    }

    // The dialog shown, active with the keyboard, on its Item Types tab; null when it never became active.
    static mapSettingsWnd *activeOnItemTypes()
    {
        mapSettingsWnd *d = mapSettingsWnd::instance();
        d->show();
        d->activateWindow();
        QApplication::setActiveWindow(d);
        // Keyboard tests need the dialog active. When the window system never activates it, the
        // caller gets null and stops with an assertion instead of sending keys nowhere.
        if (!QTest::qWaitForWindowActive(d))
            return nullptr;
        // Value 2 is the Item Types tab, the third tab of the panel.
        d->TabPanel1()->setValue(2);
        return d;
    }

    // Saves the current map to the given path and returns its bytes. Comparing two such results
    // shows whether anything in the map changed between them. As a side effect, gSaveLocation is
    // left pointing at the path.
    static QByteArray saved(const QString &path)
    {
        gSaveLocation = path;
        EXPECT_TRUE(saveFile());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    static QStringList shownRows(QListWidget *list)
    {
        QStringList names;
        for (int i = 0; i < list->count(); ++i)
            names << list->item(i)->text();
        return names;
    }
};

// The page is 612 x 792 points with a 36-point grid. In inches that is 612/72 = 8.50, 792/72 =
// 11.00 and 36/72 = 0.50. In centimetres each inch value is multiplied by 2.54, giving 21.59,
// 27.94 and 1.27. The unit name matches without regard to case, and an empty unit shows inches. A
// font the list lacks is added as its last row.
TEST_F(SettingsWindowTest, TheDialogOpensOnTheMapInItsUnit)
{
    const struct {
        const char *unit;
        const char *width, *height, *grid, *label, *unitRow;
    } cases[] = {
        {"inches", "8.50", "11.00", "0.50", "(inches)", "inches"},
        {"CM", "21.59", "27.94", "1.27", "(cm)", "cm"},
        {"cm", "21.59", "27.94", "1.27", "(cm)", "cm"},
        {"", "8.50", "11.00", "0.50", "(inches)", "inches"},
    };
    for (const auto &c : cases) {
        // Each case opens its own dialog, closed and deleted at the end of the iteration, so the
        // next instance() reads that case's globals.
        SCOPED_TRACE(c.unit);
        gCurPageWidth = 612;
        gCurPageHeight = 792;
        gGridSize = 36;
        ggUnit = QString::fromLatin1(c.unit);
        gDefaultItem = "link";
        gUseFont = "No Such Font Here";
        mapSettingsWnd *d = mapSettingsWnd::instance();
        EXPECT_EQ(d->windowTitle(), "Map Settings");
        EXPECT_EQ(d->TabPanel1()->value(), 0);
        EXPECT_EQ(d->pageWidthEF()->text(), QLatin1String(c.width));
        EXPECT_EQ(d->pageHeightEF()->text(), QLatin1String(c.height));
        EXPECT_EQ(d->gridSizeEF()->text(), QLatin1String(c.grid));
        for (QLabel *label : {d->unitFld(), d->unitFld1(), d->unitFld2()})
            EXPECT_EQ(label->text(), QLatin1String(c.label));
        EXPECT_EQ(d->unitPop()->currentText(), QLatin1String(c.unitRow));
        // Row 5 of the type list is "Link", the row matching the default item "link".
        EXPECT_EQ(d->typePop()->currentIndex(), 5);
        EXPECT_EQ(d->typePop()->currentText(), "Link");
        EXPECT_EQ(d->fontPop()->currentText(), "No Such Font Here");
        EXPECT_EQ(d->fontPop()->currentIndex(), d->fontPop()->count() - 1);
        d->close();
        flushDeletes();
    }
}

// With fetching off, the five account fields are disabled. Checking the box enables them, and the
// password shows six mask characters rather than its text. Unchecking disables them again but
// keeps what they hold. The encryption label and check box stay hidden.
TEST_F(SettingsWindowTest, TheEmailTabShowsTheAccountWithThePasswordMasked)
{
    mailMethods::gGetMessages = false;
    mailMethods::gPassword = "secret";
    mapSettingsWnd *d = mapSettingsWnd::instance();
    EXPECT_EQ(d->passwordEF()->text(), "secret");
    EXPECT_EQ(d->passwordEF()->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(d->serverEF()->isEnabled());
    d->getMailChk()->click();
    for (QLineEdit *field : {d->serverEF(), d->loginEF(), d->passwordEF(), d->smtpEF(), d->replyAddressEF()})
        EXPECT_TRUE(field->isEnabled());
    EXPECT_EQ(d->passwordEF()->displayText().size(), 6);
    EXPECT_FALSE(d->passwordEF()->displayText().contains("secret"));
    d->getMailChk()->click();
    EXPECT_FALSE(d->replyAddressEF()->isEnabled());
    EXPECT_EQ(d->passwordEF()->text(), "secret");
    EXPECT_FALSE(d->StaticText6()->isVisibleTo(d));
    EXPECT_FALSE(d->encryptChk()->isVisibleTo(d));
}

TEST_F(SettingsWindowTest, UnitSwitchesCarryTheGridOverAndShowThePageAsOpened)
{
    gCurPageWidth = 612;
    gCurPageHeight = 792;
    ggUnit = "inches";
    mapSettingsWnd *d = mapSettingsWnd::instance();
    // The typed width "10" is not carried over by the unit switch. The page fields show the opened
    // page of 612 points, 21.59 cm, while the typed grid of 1 inch becomes 2.54 cm, still 72
    // points. Switching back turns 2.54 cm into 1.00 inch.
    d->gridSizeEF()->setText("1");
    d->pageWidthEF()->setText("10");
    d->unitPop()->setCurrentIndex(0);
    EXPECT_EQ(d->gridSizeEF()->text(), "2.54");
    EXPECT_EQ(d->gTempGridSize(), 72);
    EXPECT_EQ(d->pageWidthEF()->text(), "21.59");
    EXPECT_EQ(d->unitFld1()->text(), "(cm)");
    d->unitPop()->setCurrentIndex(1);
    EXPECT_EQ(d->gridSizeEF()->text(), "1.00");
    EXPECT_EQ(d->pageHeightEF()->text(), "11.00");
    EXPECT_EQ(d->unitFld()->text(), "(inches)");
}

// Each field refuses "a", "-" and "," with one beep each and inserts nothing. Then "1.5", Left and
// Backspace deletes the point to give "15", and no fourth beep is recorded. The grid field stops
// typed text at four characters and the width field at five.
TEST_F(SettingsWindowTest, TheNumberFieldsTakeDigitsPointAndEditingKeysOnly)
{
    mapSettingsWnd *d = mapSettingsWnd::instance();
    for (QLineEdit *field : {d->pageWidthEF(), d->pageHeightEF(), d->gridSizeEF(), d->imageEF()}) {
        SCOPED_TRACE(field->objectName().toStdString());
        field->clear();
        ui.calls.clear();
        QTest::keyClicks(field, "a-,");
        EXPECT_EQ(field->text(), "");
        EXPECT_EQ(ui.calls, QStringList({"beep", "beep", "beep"}));
        QTest::keyClicks(field, "1.5");
        QTest::keyClick(field, Qt::Key_Left);
        QTest::keyClick(field, Qt::Key_Backspace);
        EXPECT_EQ(field->text(), "15");
        EXPECT_EQ(ui.calls.size(), 3);
    }
    // Typed characters stop at each field's limit.
    d->gridSizeEF()->clear();
    QTest::keyClicks(d->gridSizeEF(), "123456");
    EXPECT_EQ(d->gridSizeEF()->text(), "1234");
    d->pageWidthEF()->clear();
    QTest::keyClicks(d->pageWidthEF(), "123456");
    EXPECT_EQ(d->pageWidthEF()->text(), "12345");
}

// A number field takes by paste only what it takes by typing, and OK applies the number the field shows:
// a paste holding anything but digits, "." and blanks is refused whole, as typing refuses its keys; one
// past the limit is cut to it; a typed text that would read as another number is refused by OK.
TEST_F(SettingsWindowTest, APastedNumberIsTakenAsTypedAndOkAppliesOnlyWhatTheFieldShows)
{
    // Page width starts at 612 points, shown as 8.50 inches. Blanks and line ends are dropped from
    // a paste, so " 9.5\r\n" applies 9.5 x 72 = 684. "10.255" is cut to five characters, "10.25",
    // which applies 738. A paste holding a comma, a letter or a unit beeps once and leaves 8.50.
    // "9.5.1" is typed whole but refused by OK with message 53, its X replaced by the text shown.
    enum Entry { pasted, typed };
    const struct {
        const char *name;
        Entry entry;
        QString entered;
        QString shown;
        int beeps;
        double applied; // the page width OK applies, in points; 0: OK refuses the text with a message
    } cases[] = {
        {"a decimal comma", pasted, "9,5", "8.50", 1, 612},
        {"an exponent", pasted, "1e3", "8.50", 1, 612},
        {"a unit", pasted, "12,5 in", "8.50", 1, 612},
        {"a number among blanks and line ends", pasted, " 9.5\r\n", "9.5", 0, 684},
        {"a number past the limit", pasted, "10.255", "10.25", 0, 738},
        {"a second point typed", typed, "9.5.1", "9.5.1", 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        gCurPageWidth = 612;
        gCurPageHeight = 792;
        ggUnit = "inches";
        mapSettingsWnd *d = mapSettingsWnd::instance();
        QLineEdit *width = d->pageWidthEF();
        ASSERT_EQ(width->text(), "8.50");
        // Selecting everything makes the paste or the typing replace the whole text.
        width->selectAll();
        ui.calls.clear();
        if (c.entry == pasted) {
            QApplication::clipboard()->setText(c.entered);
            QTest::keyClick(width, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(width, c.entered);
        }
        EXPECT_EQ(width->text(), c.shown);
        EXPECT_EQ(ui.calls.count("beep"), c.beeps);
        ui.calls.clear();
        d->okBtn()->click();
        flushDeletes();
        if (c.applied > 0) {
            EXPECT_FALSE(mapSettingsWnd::isOpen());
            EXPECT_DOUBLE_EQ(gCurPageWidth, c.applied);
        } else {
            EXPECT_TRUE(mapSettingsWnd::isOpen());
            EXPECT_DOUBLE_EQ(gCurPageWidth, 612);
            EXPECT_EQ(ui.calls,
                      QStringList{"messageBox:" + localization::fillPlaceholders(localization::kDialogMsg53(),
                                                                                 {{u'X', c.shown}})});
            // A refused OK leaves the dialog open, so Cancel closes it and the next case gets a
            // fresh dialog.
            d->cancelBtn()->click();
            flushDeletes();
        }
    }
}

// One Ctrl+Z after a paste gives the number field back as it was, its selection too: the next key replaces
// the whole text again.
TEST_F(SettingsWindowTest, UndoAfterAPasteGivesBackTheSelectionTheNextKeyReplaces)
{
    // 918 / 72 = 12.75 inches. The pasted "13 .5" loses its blank to show "13.5".
    gCurPageWidth = 918; // 12.75 inches
    ggUnit = "inches";
    QLineEdit *width = mapSettingsWnd::instance()->pageWidthEF();
    ASSERT_EQ(width->text(), "12.75");
    width->selectAll();
    QApplication::clipboard()->setText("13 .5");
    QTest::keyClick(width, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(width->text(), "13.5");
    // Undo must restore the selection along with the text, which the next key, 9, then replaces.
    QTest::keyClick(width, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(width->text(), "12.75");
    QTest::keyClick(width, Qt::Key_9);
    EXPECT_EQ(width->text(), "9");
}

// Escape cancels a dialog wherever the keyboard is in it, its number fields included: the dialog closes,
// and what was typed reaches neither the map nor the settings.
TEST_F(SettingsWindowTest, EscapeInANumberFieldCancelsTheDialog)
{
    // The bytes saved before any dialog opens are compared with a save after each Escape. Known
    // app defaults and icon location are set so their survival can be checked too.
    QTemporaryDir folder;
    const QByteArray before = saved(folder.filePath("before.vnt"));
    gAppDefaults = {"Workstation", "inches", "Arial"};
    gIconLoc = folder.path();
    const struct {
        const char *name;
        // Calling field() opens the dialog that owns the field through its instance().
        std::function<QLineEdit *()> field; // opens the dialog
        std::function<bool()> isOpen;
    } cases[] = {
        {"Map Settings, Width", [] { return mapSettingsWnd::instance()->pageWidthEF(); },
         &mapSettingsWnd::isOpen},
        {"Map Settings, Height", [] { return mapSettingsWnd::instance()->pageHeightEF(); },
         &mapSettingsWnd::isOpen},
        {"Map Settings, Grid Size", [] { return mapSettingsWnd::instance()->gridSizeEF(); },
         &mapSettingsWnd::isOpen},
        {"Map Settings, picture", [] { return mapSettingsWnd::instance()->imageEF(); },
         &mapSettingsWnd::isOpen},
        {"New map, Width", [] { return newDocumentWnd::instance()->pageWidthEF(); }, &newDocumentWnd::isOpen},
        {"New map, Height", [] { return newDocumentWnd::instance()->pageHeightEF(); },
         &newDocumentWnd::isOpen},
        {"Preferences, Icon Location", [] { return preferencesWnd::instance()->iconPathEF(); },
         &preferencesWnd::isOpen},
    };
    int run = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit *field = c.field();
        // Moving to the end without selecting makes "7" append to what the field shows, so the
        // text differs from the stored value.
        field->end(false);
        QTest::keyClicks(field, "7");
        ui.calls.clear();
        QTest::keyClick(field, Qt::Key_Escape);
        flushDeletes();
        EXPECT_FALSE(c.isOpen());
        // Escape must cancel rather than be refused as a key, so it records no beep.
        EXPECT_TRUE(ui.calls.isEmpty()); // no beep
        // Each run saves to a new numbered file, because every save writes gSaveLocation.
        EXPECT_EQ(saved(folder.filePath(QString::number(++run) + ".vnt")), before);
        EXPECT_EQ(gAppDefaults, QStringList({"Workstation", "inches", "Arial"}));
        EXPECT_EQ(gIconLoc, folder.path());
    }
}

// Examples on a five-character limit. With "23" selected in "12345", typing 9 gives "1945". With
// only "2" selected, 8 replaces it to make "18345", back at the limit, and the following 9 is
// refused without a beep. Left, then Shift+Home, selects "1234", which 6 replaces to give "65". A
// letter, or Delete, over a selection beeps and keeps both the text and the selection.
TEST_F(SettingsWindowTest, NumberFieldsMoveSelectAndTypeOverASelectionUpToTheirLimit)
{
    // One press: a key with its modifiers; a digit is typed as its character.
    struct Press {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    };
    const struct {
        const char *name;
        const char *text;   // the field's text, typed, at its limit of five or below it
        int cursor;         // where the cursor stands before the presses
        int selectedFrom;   // with selectedLength, the selection before the presses
        int selectedLength; // 0: none
        std::vector<Press> presses;
        const char *after;
        const char *selectedAfter;
        int beeps;
    } cases[] = {
        {"shift+left selects", "12345", 5, 0, 0, {{Qt::Key_Left, Qt::ShiftModifier}}, "12345", "5", 0},
        {"shift+right selects", "12345", 0, 0, 0, {{Qt::Key_Right, Qt::ShiftModifier}}, "12345", "1", 0},
        {"shift+home selects", "12345", 3, 0, 0, {{Qt::Key_Home, Qt::ShiftModifier}}, "12345", "123", 0},
        {"shift+end selects", "12345", 1, 0, 0, {{Qt::Key_End, Qt::ShiftModifier}}, "12345", "2345", 0},
        {"home then typing", "1234", 4, 0, 0, {{Qt::Key_Home}, {Qt::Key_9}}, "91234", "", 0},
        {"end then typing", "1234", 0, 0, 0, {{Qt::Key_End}, {Qt::Key_9}}, "12349", "", 0},
        {"typing over a selection at the limit", "12345", 0, 1, 2, {{Qt::Key_9}}, "1945", "", 0},
        {"typing over all at the limit", "12345", 0, 0, 5, {{Qt::Key_7}, {Qt::Key_Period}}, "7.", "", 0},
        {"shift+home then typing at the limit",
         "12345",
         5,
         0,
         0,
         {{Qt::Key_Left}, {Qt::Key_Home, Qt::ShiftModifier}, {Qt::Key_6}},
         "65",
         "",
         0},
        {"plain typing at the limit is refused", "12345", 2, 0, 0, {{Qt::Key_9}}, "12345", "", 0},
        {"the selection's own length counts", "12345", 0, 1, 1, {{Qt::Key_8}, {Qt::Key_9}}, "18345", "", 0},
        {"a letter over a selection beeps", "12345", 0, 0, 5, {{Qt::Key_A}}, "12345", "12345", 1},
        {"delete stays refused", "12345", 0, 0, 2, {{Qt::Key_Delete}}, "12345", "12", 1},
    };
    mapSettingsWnd *settings = mapSettingsWnd::instance();
    newDocumentWnd *newMap = newDocumentWnd::instance();
    // The same cases run on the settings dialog's width and height and on the new map dialog's
    // width, so all three fields must keep the same limits.
    for (QLineEdit *field : {settings->pageWidthEF(), settings->pageHeightEF(), newMap->pageWidthEF()}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(field->window()->objectName().toStdString() + " " +
                         field->objectName().toStdString() + ": " + c.name);
            field->clear();
            QTest::keyClicks(field, c.text);
            ASSERT_EQ(field->text(), c.text);
            field->setCursorPosition(c.cursor);
            if (c.selectedLength > 0)
                field->setSelection(c.selectedFrom, c.selectedLength);
            ui.calls.clear();
            for (const Press &press : c.presses) {
                // Qt's digit keys are consecutive, so subtracting Key_0 yields the digit.
                // Printable keys are sent as characters so the field receives text. Navigation and
                // Delete keys are sent as key codes with their modifiers.
                const int digit = press.key - Qt::Key_0;
                const char typed = press.key == Qt::Key_Period ? '.'
                                   : digit >= 0 && digit <= 9  ? char('0' + digit)
                                   : press.key == Qt::Key_A    ? 'a'
                                                               : 0;
                if (typed)
                    QTest::keyClick(field, typed, press.modifiers);
                else
                    QTest::keyClick(field, press.key, press.modifiers);
            }
            EXPECT_EQ(field->text(), c.after);
            EXPECT_EQ(field->selectedText(), c.selectedAfter);
            EXPECT_EQ(ui.calls.count("beep"), c.beeps);
        }
    }
    // The fixture only closes the settings dialog, so the new map dialog opened here is closed
    // explicitly.
    newDocumentWnd::closeIfOpen();
}

// Return commits "Copper" to the added row, while Escape leaves that row empty. Either way the
// inline editor must be gone afterwards. The keys sent to whatever has focus then must not rename
// a row. If Return went on to press OK, the map's two original entries are checked instead.
TEST_F(SettingsWindowTest, ANameEditorClosedByReturnOrEscapeLeavesNoEditorOpen)
{
    for (const Qt::Key ending : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(ending == Qt::Key_Return ? "Return" : "Escape");
        gNetworkTypes = {"Ethernet" + sep + sep + "0,0,255" + sep + "3", "Fiber" + sep + sep + sep + "2"};
        mapSettingsWnd *d = activeOnItemTypes();
        ASSERT_NE(d, nullptr);
        QListWidget *list = d->itemTypeLst();

        d->addItemTypeBtn()->click();
        // The list's inline editor is the QLineEdit child of its viewport; none exists when no row
        // is being edited.
        auto *editor = list->viewport()->findChild<QLineEdit *>();
        ASSERT_NE(editor, nullptr);
        editor->setFocus();
        ASSERT_TRUE(editor->hasFocus());
        QTest::keyClicks(editor, "Copper");
        QTest::keyClick(editor, ending);
        QApplication::processEvents();
        flushDeletes();

        EXPECT_EQ(list->viewport()->findChild<QLineEdit *>(), nullptr);
        const QString added = ending == Qt::Key_Return ? "Copper" : "";
        EXPECT_EQ(shownRows(list), QStringList({"Ethernet", "Fiber", added}));
        // The next keys reach no editor: no row is renamed or emptied.
        QWidget *focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClicks(focus, "x");
        QTest::keyClick(focus, Qt::Key_Backspace);
        QTest::keyClick(focus, Qt::Key_Return);
        QApplication::processEvents();
        if (mapSettingsWnd::isOpen()) {
            EXPECT_EQ(shownRows(list), QStringList({"Ethernet", "Fiber", added}));
            // saveCurList copies the shown rows into the dialog's type store, whose first two
            // entries must still equal the map's.
            d->saveCurList();
            EXPECT_EQ(d->types().list(mapSettings::TypeKind::networks).mid(0, 2), gNetworkTypes);
            d->cancelBtn()->click();
        } else {
            // Return pressed OK: the map holds both types with their colours and widths.
            EXPECT_EQ(gNetworkTypes.mid(0, 2), QStringList({"Ethernet" + sep + sep + "0,0,255" + sep + "3",
                                                            "Fiber" + sep + sep + sep + "2"}));
        }
        flushDeletes();
    }
}

// A type's name opens whole in its editor, however long, and closed without an edit stays as it was.
TEST_F(SettingsWindowTest, ALongNameOpensWholeInItsEditor)
{
    // A 40000-character name checks the editor opens on the whole name, not a truncated one.
    // Closing it with Return and no edit must leave both the row and the stored entry equal to the
    // original.
    const QString name = QString(40000, u'n');
    gNetworkTypes = {name + sep + sep + "0,0,255" + sep + "3"};
    mapSettingsWnd *d = activeOnItemTypes();
    ASSERT_NE(d, nullptr);
    QListWidget *list = d->itemTypeLst();
    list->editItem(list->item(0));
    auto *editor = list->viewport()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text().size(), name.size());
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(list->item(0)->text() == name);
    d->saveCurList();
    EXPECT_TRUE(d->types().list(mapSettings::TypeKind::networks).value(0) == gNetworkTypes.value(0));
    d->cancelBtn()->click();
    flushDeletes();
}

// Twenty rows overflow the list's view. Adding gives row 20, which must be current, the only
// selection, scrolled into view and covered by a focused editor. Its controls switch at once from
// the first row's width 3 to the new row's width 2 and black colour. Index 4 of the width list
// stores "5". The saved entry has empty scope and colour fields.
TEST_F(SettingsWindowTest, PlusShowsTheRowItAddsSelectedInViewWithItsEditorOpen)
{
    // More rows than the list shows, and the last row selected before: the new row comes below the view.
    gNetworkTypes.clear();
    for (int i = 0; i < 20; ++i)
        gNetworkTypes << QStringLiteral("Net %1").arg(i) + sep + sep + "0,0,255" + sep + "3";
    mapSettingsWnd *d = activeOnItemTypes();
    ASSERT_NE(d, nullptr);
    QListWidget *list = d->itemTypeLst();
    list->setCurrentRow(0);
    ASSERT_EQ(d->lineWidthPop()->currentText(), "3");

    d->addItemTypeBtn()->click();
    QApplication::processEvents();
    ASSERT_EQ(list->count(), 21);
    QListWidgetItem *added = list->item(20);
    EXPECT_EQ(list->currentItem(), added);
    EXPECT_EQ(list->selectedItems(), QList<QListWidgetItem *>({added}));
    EXPECT_EQ(d->types().selected(), 20);
    EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(added)));
    auto *editor = list->viewport()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(editor->hasFocus());
    EXPECT_TRUE(list->visualItemRect(added).intersects(editor->geometry()));
    // The controls of the selected row show the new row's colour and width at once.
    EXPECT_TRUE(d->deleteItemTypeBtn()->isEnabled());
    EXPECT_TRUE(d->itemGlobalChk()->isEnabled());
    EXPECT_TRUE(d->networkItemColorCnvs()->isVisible());
    EXPECT_TRUE(d->networkItemColorWell()->isEnabled());
    EXPECT_EQ(QColor(d->gNetItemPic().pixel(5, 5)), QColor(Qt::black));
    EXPECT_TRUE(d->lineWidthPop()->isEnabled());
    EXPECT_EQ(d->lineWidthPop()->currentText(), "2");
    d->lineWidthPop()->setCurrentIndex(4);

    QTest::keyClicks(editor, "Copper");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    flushDeletes();
    EXPECT_EQ(list->viewport()->findChild<QLineEdit *>(), nullptr);
    EXPECT_TRUE(mapSettingsWnd::isOpen());
    EXPECT_TRUE(added->isSelected());
    d->saveCurList();
    EXPECT_EQ(d->types().list(mapSettings::TypeKind::networks).last(), "Copper" + sep + sep + sep + "5");
    d->cancelBtn()->click();
}

// With no row selected, delete, width and colour are unavailable. A new row defaults to black,
// width 2. The colour chooser opens on the current colour, 0,0,0. The one queued answer makes it
// red, and the second click, with no answer left, cancels and keeps red. Workstations, index 1,
// have no colour or width. Deleting row 0 leaves no row selected, so delete is disabled again.
TEST_F(SettingsWindowTest, TheItemTypesTabAddsDeletesAndSetsScopeColourAndWidth)
{
    gNetworkTypes = {"Ethernet" + sep + sep + "0,0,255" + sep + "3"};
    gWorkstationTypes = {"Mac" + sep};
    mapSettingsWnd *d = mapSettingsWnd::instance();
    EXPECT_EQ(d->itemTypePop()->currentText(), "Networks");
    EXPECT_EQ(shownRows(d->itemTypeLst()), QStringList({"Ethernet"}));
    EXPECT_FALSE(d->deleteItemTypeBtn()->isEnabled());
    EXPECT_FALSE(d->lineWidthPop()->isEnabled());
    // The double negative asserts that the colour canvas starts hidden.
    EXPECT_FALSE(!d->networkItemColorCnvs()->isHidden());

    // Add: a row whose name is typed into its editor.
    d->addItemTypeBtn()->click();
    QApplication::processEvents();
    ASSERT_EQ(d->itemTypeLst()->count(), 2);
    d->itemTypeLst()->item(1)->setText("Wireless");
    d->itemTypeLst()->setCurrentRow(1);
    EXPECT_TRUE(d->deleteItemTypeBtn()->isEnabled());
    EXPECT_TRUE(!d->networkItemColorCnvs()->isHidden());
    EXPECT_EQ(d->lineWidthPop()->currentText(), "2");
    EXPECT_EQ(QColor(d->gNetItemPic().pixel(5, 5)), QColor(Qt::black));

    // Colour, width and scope of the selected row.
    ui.colourAnswers = {{255, 0, 0}};
    QTest::mouseClick(d->networkItemColorCnvs(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(ui.calls.last(), "chooseColour:Network Type Color:0,0,0");
    EXPECT_EQ(QColor(d->gNetItemPic().pixel(5, 5)), QColor(Qt::red));
    QTest::mouseClick(d->networkItemColorCnvs(), Qt::LeftButton, {}, QPoint(5, 5)); // cancelled
    EXPECT_EQ(QColor(d->gNetItemPic().pixel(5, 5)), QColor(Qt::red));
    d->lineWidthPop()->setCurrentIndex(4);
    d->itemGlobalChk()->click();
    d->saveCurList();
    EXPECT_EQ(d->types().list(mapSettings::TypeKind::networks).last(),
              "Wireless" + sep + "global" + sep + "255,0,0" + sep + "5");

    // Workstations show no colour or width.
    d->itemTypePop()->setCurrentIndex(1);
    EXPECT_EQ(shownRows(d->itemTypeLst()), QStringList({"Mac"}));
    EXPECT_FALSE(d->lineWidthPop()->isEnabled());
    EXPECT_FALSE(d->networkItemColorWell()->isEnabled());

    // Delete the selected row.
    d->itemTypePop()->setCurrentIndex(0);
    d->itemTypeLst()->setCurrentRow(0);
    d->deleteItemTypeBtn()->click();
    EXPECT_EQ(shownRows(d->itemTypeLst()), QStringList({"Wireless"}));
    EXPECT_FALSE(d->deleteItemTypeBtn()->isEnabled());
}

// The first click, on row 1, selects "Fiber" and shows its width of 2. A click in the empty space
// below the rows must keep that selection rather than clear it.
TEST_F(SettingsWindowTest, AClickSelectsARowAndAClickBelowTheRowsKeepsTheSelection)
{
    gNetworkTypes = {"Ethernet" + sep + sep + "0,0,255" + sep + "3", "Fiber" + sep + sep + sep + "2"};
    mapSettingsWnd *d = mapSettingsWnd::instance();
    d->show();
    d->TabPanel1()->setValue(2);
    QListWidget *list = d->itemTypeLst();
    const QRect second = list->visualItemRect(list->item(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(d->types().selected(), 1);
    EXPECT_TRUE(d->networkItemColorCnvs()->isVisible());
    EXPECT_EQ(d->lineWidthPop()->currentText(), "2");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(10, list->viewport()->height() - 5));
    EXPECT_EQ(d->types().selected(), 1);
    EXPECT_TRUE(list->item(1)->isSelected());

    // A row added and named in its editor is selected by the next click too.
    d->addItemTypeBtn()->click();
    flushDeletes();
    auto *editor = list->viewport()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    QTest::keyClicks(editor, "Copper");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(list->item(2)->text(), "Copper");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
    EXPECT_EQ(d->types().selected(), 2);
}

// Index 1 is workstations. After "Mac" is edited to "iMac", Down moves the kind to "Displays", and
// returning to index 1 must show the edit, so leaving a kind by keyboard stores its rows.
TEST_F(SettingsWindowTest, AKindChosenFromTheKeyboardKeepsTheEditsOfTheRowsShown)
{
    gWorkstationTypes = {"Mac" + sep};
    mapSettingsWnd *d = mapSettingsWnd::instance();
    d->itemTypePop()->setCurrentIndex(1);
    d->itemTypeLst()->item(0)->setText("iMac");
    d->itemTypePop()->setFocus();
    QTest::keyClick(d->itemTypePop(), Qt::Key_Down);
    EXPECT_EQ(d->itemTypePop()->currentText(), "Displays");
    d->itemTypePop()->setCurrentIndex(1);
    EXPECT_EQ(shownRows(d->itemTypeLst()), QStringList({"iMac"}));
}

TEST_F(SettingsWindowTest, TypedTypeNamesLoseTabsAndFieldSeparators)
{
    mapSettingsWnd *d = mapSettingsWnd::instance();
    d->addItemTypeBtn()->click();
    // The tab and the separator are both stripped, so a typed name cannot add fields to its stored
    // entry.
    d->itemTypeLst()->item(d->itemTypeLst()->count() - 1)->setText("Fiber\t<(*&^&*)>global");
    EXPECT_EQ(d->itemTypeLst()->item(d->itemTypeLst()->count() - 1)->text(), "Fiberglobal");
}

// A width of 9 inches is 648 points, which also sets the page picture's width. Type index 2 stores
// "Printer". The main window's interface popup lists "Other", a divider and then each network
// type. Checking mail with the addresses filled enables the messages button.
TEST_F(SettingsWindowTest, OkWritesTheMapAndRefillsTheTypePopups)
{
    ::mainWnd &w = *::mainWnd::instance();
    gCurPageWidth = 612;
    gCurPageHeight = 792;
    ggUnit = "inches";
    gNetworkTypes = {"Ethernet" + sep + sep + "0,0,255" + sep + "3"};
    mapSettingsWnd *d = mapSettingsWnd::instance();
    d->pageWidthEF()->setText("9");
    d->fontPop()->setCurrentIndex(0);
    d->typePop()->setCurrentIndex(2);
    d->addItemTypeBtn()->click();
    d->itemTypeLst()->item(1)->setText("Wireless");
    for (QLineEdit *field : {d->serverEF(), d->loginEF(), d->passwordEF(), d->smtpEF(), d->replyAddressEF()})
        field->setText("127.0.0.1");
    d->getMailChk()->setChecked(true);
    d->okBtn()->click();
    flushDeletes();
    EXPECT_FALSE(mapSettingsWnd::isOpen());
    EXPECT_EQ(gCurPageWidth, 648);
    EXPECT_EQ(gDefaultItem, "Printer");
    EXPECT_EQ(gNetworkTypes.last(), "Wireless" + sep + sep + sep + "2");
    EXPECT_EQ(rows(w.interfaceTypePop()), QStringList({"Other", "-", "Ethernet", "Wireless"}));
    EXPECT_TRUE(w.messagesBtn()->isEnabled());
    EXPECT_EQ(mailMethods::gSMTP, "127.0.0.1");
    EXPECT_EQ(gOffscreenGraphics->width(), 648);
}

// Every kind of edit is made before each cancel, including saveCurList, which writes only to the
// dialog's own type store. Cancel and Escape must then leave the saved bytes equal to those
// before. No shrink warning may be shown, though the width was reduced.
TEST_F(SettingsWindowTest, CancelLeavesTheSavedMapByteForByte)
{
    QTemporaryDir folder;
    const QByteArray before = saved(folder.filePath("before.vnt"));
    // saved() moved gSaveLocation to the temporary folder, so it is pointed back at a copy of the
    // seed map.
    gSaveLocation = testDataCopy(QStringLiteral("seed-current.vnt"));
    for (const bool escape : {false, true}) {
        mapSettingsWnd *d = mapSettingsWnd::instance();
        d->unitPop()->setCurrentIndex(d->unitPop()->currentIndex() == 0 ? 1 : 0);
        d->pageWidthEF()->setText("5");
        d->gridSizeEF()->setText("3");
        d->typePop()->setCurrentIndex(3);
        d->imageEF()->clear();
        ui.fileAnswers = {QStringLiteral(VANTOR_PICTURES "/default link icon.png")};
        d->imageBBtn()->click();
        d->serverEF()->setText("changed");
        d->addItemTypeBtn()->click();
        d->itemTypeLst()->item(d->itemTypeLst()->count() - 1)->setText("New type");
        d->itemTypeLst()->setCurrentRow(0);
        d->deleteItemTypeBtn()->click();
        d->saveCurList();
        if (escape)
            QTest::keyClick(d, Qt::Key_Escape);
        else
            d->cancelBtn()->click();
        flushDeletes();
        EXPECT_FALSE(mapSettingsWnd::isOpen());
        EXPECT_EQ(saved(folder.filePath(escape ? "escape.vnt" : "cancel.vnt")), before) << escape;
    }
    EXPECT_FALSE(ui.calls.contains("showResizeWarningWnd"));
}

// The chooser answers a valid picture, then an empty choice that cancels, then a text file named
// .png. Each failure keeps the earlier choice in the field and in tempFile, so OK applies the
// valid picture.
TEST_F(SettingsWindowTest, ThePictureButtonKeepsTheChoiceBeforeOnACancelOrAnUnreadableFile)
{
    QTemporaryDir folder;
    QFile text(folder.filePath("notes.png"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    gBackgroundImage.clear();
    mapSettingsWnd *d = mapSettingsWnd::instance();
    ui.fileAnswers = {QStringLiteral(VANTOR_PICTURES "/default link icon.png"), "",
                      folder.filePath("notes.png")};
    d->imageBBtn()->click();
    EXPECT_EQ(d->imageEF()->text(), "default link icon.png");
    d->imageBBtn()->click();
    d->imageBBtn()->click();
    // The file is named, with the picture reader's reason.
    EXPECT_EQ(ui.calls.last(), "messageBox:" + localization::kDialogMsg11() + "|" +
                                   QDir::toNativeSeparators(folder.filePath("notes.png")) +
                                   ": Unsupported image format");
    EXPECT_EQ(d->imageEF()->text(), "default link icon.png");
    EXPECT_EQ(d->tempFile(), QStringLiteral(VANTOR_PICTURES "/default link icon.png"));
    d->okBtn()->click();
    EXPECT_EQ(gBackgroundImage, QStringLiteral(VANTOR_PICTURES "/default link icon.png"));
}

// The limit is formatted with English grouping, as the message shows it. Columns are kMaxPixels /
// 1000, so columns x 1001 rows exceeds the limit and columns x 1000 does not. The 30000 x 30000
// picture is far over it. Each refusal shows one message naming the limit and keeps the earlier
// picture.
TEST_F(SettingsWindowTest, APictureLargerThanTheDrawingTakesIsRefusedWithTheLimitAndTheBackgroundStays)
{
    // The drawing's limit in pixels, as the message names it, and pictures just over and at it.
    const QString limit = QLocale(QLocale::English).toString(BackgroundPicture::kMaxPixels);
    const int rows = 1000;
    const int columns = int(BackgroundPicture::kMaxPixels / rows);
    QTemporaryDir folder;
    const QString huge = folder.filePath("huge.png");
    const QString overByARow = folder.filePath("over.png");
    const QString atTheLimit = folder.filePath("at the limit.png");
    ASSERT_TRUE(pngFile::write(huge, pngFile::header(30000, 30000)));
    ASSERT_TRUE(pngFile::write(overByARow, pngFile::header(columns, rows + 1)));
    ASSERT_TRUE(pngFile::write(atTheLimit, pngFile::header(columns, rows)));

    const QString before = QStringLiteral(VANTOR_PICTURES "/default link icon.png");
    gBackgroundImage = before;
    mapSettingsWnd *d = mapSettingsWnd::instance();
    ui.fileAnswers = {huge, overByARow};
    for (int i = 0; i < 2; ++i) {
        ui.calls.clear();
        d->imageBBtn()->click();
        ASSERT_EQ(ui.calls.filter("messageBox:").size(), 1);
        EXPECT_TRUE(ui.calls.last().contains(limit)) << ui.calls.last().toStdString();
        EXPECT_EQ(d->imageEF()->text(), "default link icon.png");
        EXPECT_EQ(d->tempFile(), before);
    }
    d->okBtn()->click();
    EXPECT_EQ(gBackgroundImage, before);

    // A picture of as many pixels as the drawing takes is taken.
    d = mapSettingsWnd::instance();
    ui.calls.clear();
    ui.fileAnswers = {atTheLimit};
    d->imageBBtn()->click();
    EXPECT_TRUE(ui.calls.filter("messageBox:").isEmpty());
    EXPECT_EQ(d->imageEF()->text(), "at the limit.png");
    EXPECT_EQ(d->tempFile(), atTheLimit);
}

// What the chooser takes, the map draws: a picture of 16 bits a channel of more than half the pixel limit
// takes more memory decoded than the limit's pixels at the page picture's depth.
TEST_F(SettingsWindowTest, APictureTheChooserTakesIsDrawnWhateverItsDepth)
{
    QTemporaryDir folder;
    const QString deep = folder.filePath("deep.png");
    ASSERT_TRUE(pngFile::write(
        deep, pngFile::uniform(6000, 6000, 16, pngFile::rgb, QByteArray::fromHex("ffff80800000"))));
    gViewBackgroundImage = true;
    mapSettingsWnd *d = mapSettingsWnd::instance();
    ui.fileAnswers = {deep};
    d->imageBBtn()->click();
    EXPECT_TRUE(ui.calls.filter("messageBox:").isEmpty()) << ui.calls.join(", ").toStdString();
    EXPECT_EQ(d->imageEF()->text(), "deep.png");
    d->okBtn()->click();
    EXPECT_EQ(gBackgroundImage, deep);
    // The square picture takes the page's height from the top-left corner, under the items.
    EXPECT_EQ(QColor(gOffscreenGraphics->pixel(2, 2)), QColor(255, 128, 0));
    EXPECT_EQ(QColor(gOffscreenGraphics->pixel(2, gOffscreenGraphics->height() - 3)), QColor(255, 128, 0));
}

// The delete and move buttons record their choice and mark the document changed. Cancel, Return
// and Escape all record "cancel", so Return acts on a cancel default. Closing the window records
// an empty choice. Neither of these changes the document.
TEST_F(SettingsWindowTest, TheShrinkWarningsButtonsLeaveTheirChoice)
{
    const struct {
        const char *press; // a button's name, or a key
        const char *choice;
        bool changed;
    } cases[] = {
        {"deleteBtn", "delete", true}, {"moveBtn", "move", true},   {"cancelbtn", "cancel", false},
        {"Return", "cancel", false},   {"Escape", "cancel", false}, {"close", "", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.press);
        gResizeWarningResult.clear();
        gDocumentChanged = false;
        resizeWarningWnd *warning = resizeWarningWnd::instance();
        warning->show();
        EXPECT_EQ(warning->windowTitle(), "Warning");
        EXPECT_EQ(warning->StaticText1()->text(), localization::kSupportWnd03());
        const QString press = QString::fromLatin1(c.press);
        if (press == u"Return")
            QTest::keyClick(warning, Qt::Key_Return);
        else if (press == u"Escape")
            QTest::keyClick(warning, Qt::Key_Escape);
        else if (press == u"close")
            warning->close();
        else
            warning->findChild<QPushButton *>(press)->click();
        flushDeletes();
        EXPECT_EQ(gResizeWarningResult, QLatin1String(c.choice));
        EXPECT_EQ(gDocumentChanged, c.changed);
    }
}

// The editor opens empty, positioned 130 and 149 pixels left of and above the screen centre.
// Adding "Zeta" and then "Alpha" lists them as Alpha, Zeta, so row 1 is "Zeta". Double-clicking it
// asks with "Zeta" and renames it to the third answer, "Beta". Done writes the names to the map
// and the workstation popup.
TEST_F(SettingsWindowTest, TheTypeEditorAddsRenamesAndHandsItsNamesToTheMapAtDone)
{
    ::mainWnd &w = *::mainWnd::instance();
    editListWnd *e = editListWnd::instance();
    EXPECT_EQ(e->windowTitle(), "Edit Workstation List");
    EXPECT_EQ(e->typesLst()->count(), 0);
    EXPECT_FALSE(e->deleteBtn()->isEnabled());
    const QSize screen = QGuiApplication::primaryScreen()->size();
    EXPECT_EQ(e->pos(), QPoint(screen.width() / 2 - 130, screen.height() / 2 - 149));

    ui.singleInputAnswers = {"Zeta", "Alpha", "Beta"};
    e->addBtn()->click();
    e->addBtn()->click();
    EXPECT_EQ(ui.calls.last(), "askSingleInput:Add Workstation Type:");
    EXPECT_EQ(globalCode::ggSingleWndType, "Add");
    e->typesLst()->setCurrentRow(1);
    EXPECT_TRUE(e->deleteBtn()->isEnabled());
    e->typesLst_DoubleClick();
    EXPECT_EQ(ui.calls.last(), "askSingleInput:Edit Workstation Type:Zeta");
    EXPECT_EQ(e->typesLst()->item(1)->text(), "Beta");
    e->doneBtn()->click();
    flushDeletes();
    EXPECT_FALSE(editListWnd::isOpen());
    EXPECT_EQ(gWorkstationTypes, QStringList({"Alpha", "Beta"}));
    EXPECT_EQ(rows(w.workstationPop()), QStringList({"Other", "-", "Alpha", "Beta"}));
}

// The added type gets red from the chooser and width 5 from index 4. A second item 300 points
// below the first, parented to it and of that type, gives one connection. Its middle, offset 16 to
// the item centre, must draw red, and so must 2 pixels to the right. After a save, reset and
// reopen, the entry keeps its colour and width and draws red again.
TEST_F(SettingsWindowTest, ANetworkTypeAddedInTheDialogColoursItsConnectionsAndIsSavedWithTheMap)
{
    QTemporaryDir folder;
    ::mainWnd &w = *::mainWnd::instance();
    gDrawGrid = false;
    gViewBackgroundImage = false;
    mapSettingsWnd *d = mapSettingsWnd::instance();
    d->addItemTypeBtn()->click();
    const int row = d->itemTypeLst()->count() - 1;
    d->itemTypeLst()->item(row)->setText("Fiber");
    d->itemTypeLst()->setCurrentRow(row);
    ui.colourAnswers = {{255, 0, 0}};
    QTest::mouseClick(d->networkItemColorCnvs(), Qt::LeftButton, {}, QPoint(5, 5));
    d->lineWidthPop()->setCurrentIndex(4);
    d->okBtn()->click();
    flushDeletes();
    ASSERT_TRUE(rows(w.interfaceTypePop()).contains("Fiber"));

    // One connection held by an item of that type, far from every other item.
    const ItemRef holder = items.at(0);
    auto other = std::make_shared<itemTemplate>(*holder);
    other->itemID = holder->itemID + 1;
    other->itemParent = {holder->itemID};
    other->itemInterface = "Fiber";
    other->dropNumber.clear();
    other->itemXLoc = holder->itemXLoc;
    other->itemYLoc = holder->itemYLoc + 300;
    items << other;
    const QPoint middle(holder->itemXLoc + 16, holder->itemYLoc + 16 + 150);
    const auto lineColour = [&] {
        w.offScreenDraw();
        return QColor(gOffscreenGraphics->pixel(middle));
    };
    EXPECT_EQ(lineColour(), QColor(Qt::red));
    EXPECT_EQ(QColor(gOffscreenGraphics->pixel(middle + QPoint(2, 0))), QColor(Qt::red)); // width 5

    gSaveLocation = folder.filePath("fiber.vnt");
    ASSERT_TRUE(saveFile());
    resetDocument();
    ASSERT_TRUE(openRoutine(folder.filePath("fiber.vnt")));
    EXPECT_TRUE(gNetworkTypes.contains("Fiber" + sep + sep + "255,0,0" + sep + "5"));
    // The reopened map sets its own grid and picture flags, so they are switched off again to keep
    // the pixel free of them.
    gDrawGrid = false;
    gViewBackgroundImage = false;
    EXPECT_EQ(lineColour(), QColor(Qt::red));
}

// Seven inches is 504 points. With "move" chosen at the warning, the item at 700,500 is brought to
// 454,454, 50 points inside the new edge. The page picture is resized to match, and the highlight
// goes to item 0.
TEST_F(SettingsWindowTest, ASmallerPageWithMoveBringsTheItemsInside)
{
    ggUnit = "inches";
    items.at(0)->itemXLoc = 700;
    items.at(0)->itemYLoc = 500;
    mapSettingsWnd *d = mapSettingsWnd::instance();
    d->pageWidthEF()->setText("7");
    d->pageHeightEF()->setText("7");
    ui.resizeWarningAnswers = {"move"};
    d->okBtn()->click();
    flushDeletes();
    EXPECT_FALSE(mapSettingsWnd::isOpen());
    EXPECT_EQ(gCurPageWidth, 504);
    EXPECT_EQ(items.at(0)->itemXLoc, 454);
    EXPECT_EQ(items.at(0)->itemYLoc, 454);
    EXPECT_EQ(gOffscreenGraphics->size(), QSize(504, 504));
    EXPECT_EQ(gHilitedItem, 0);
}

// A width of 1 inch shrinks the page. Answering "cancel" keeps the dialog open with the typed
// width. The font choice is not applied, the document stays unchanged, and the page picture keeps
// the size of the old page.
TEST_F(SettingsWindowTest, ACancelledShrinkKeepsTheDialogOpenAndTheMapUnchanged)
{
    const double width = gCurPageWidth;
    gDocumentChanged = false;
    mapSettingsWnd *d = mapSettingsWnd::instance();
    d->pageWidthEF()->setText("1");
    d->fontPop()->setCurrentIndex(0);
    ui.resizeWarningAnswers = {"cancel"};
    d->okBtn()->click();
    flushDeletes();
    EXPECT_TRUE(mapSettingsWnd::isOpen());
    EXPECT_EQ(d->pageWidthEF()->text(), "1");
    EXPECT_EQ(gCurPageWidth, width);
    EXPECT_EQ(gUseFont, "Helvetica");
    EXPECT_FALSE(gDocumentChanged);
    EXPECT_EQ(gOffscreenGraphics->size(), pagePictureSize(gCurPageWidth, gCurPageHeight));
}

} // namespace
