/*
 * Opens the real desktop message box and file chooser and reads what they show while they are
 * modal. showAndRead and chooserOf both set a timer before calling code that blocks in a modal
 * loop; the timer fires inside that loop, reads the front modal widget and then closes it, so the
 * call returns. chooserOf's timer keeps firing until the command returns, because a save prompt
 * can come before the chooser. The save test changes global document and UI state, and it resets
 * that state itself at the end.
 */
#include "app/ui/desktopservices.h"
#include "document/documentview.h"
#include "document/filecommands.h"
#include "document/filetypes.h"
#include "document/globalcode.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace
{

// What a message box shows, read while it is open and then closed.
struct ShownBox {
    QString text;
    QString informative;
    Qt::TextFormat informativeFormat = Qt::AutoText;
};

// The zero-delay timer can fire only once messageBox is running its modal loop, so the box is then
// the active modal widget. If no box is in front, the returned ShownBox keeps its defaults: empty
// strings and AutoText.
ShownBox showAndRead(DesktopServices &desktop, const QString &message, const QString &detail)
{
    ShownBox shown;
    QTimer::singleShot(0, [&shown] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        shown.text = box->text();
        shown.informative = box->informativeText();
        // The label is looked up by the object name QMessageBox gives it. If it is not found, the
        // format stays AutoText and the PlainText check below fails.
        if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
            shown.informativeFormat = label->textFormat();
        box->accept();
    });
    desktop.messageBox(message, detail);
    return shown;
}

TEST(DesktopServicesTest, AMessageBoxShowsItsDetailUnderTheTextAsPlainText)
{
    DesktopServices desktop;
    // The detail holds markup tags, so only plain text shows them as written, with no bold.
    const ShownBox shown = showAndRead(desktop, "The file could not be opened.",
                                       "/tmp/<b>maps</b>/office.vnt: No such file or directory");
    EXPECT_EQ(shown.text, "The file could not be opened.");
    EXPECT_EQ(shown.informative, "/tmp/<b>maps</b>/office.vnt: No such file or directory");
    EXPECT_EQ(shown.informativeFormat, Qt::PlainText);

    // An empty detail must leave the box with no informative text.
    const ShownBox plain = showAndRead(desktop, "You cannot delete the root object.", QString());
    EXPECT_EQ(plain.text, "You cannot delete the root object.");
    EXPECT_TRUE(plain.informative.isEmpty());
}

// What the file chooser offered, read while it was open; the chooser is then cancelled. A three-button
// question asked first is answered with its button of that caption.
struct ShownChooser {
    QStringList filters;
    QString selected;
};

// The timer repeats every 20 ms instead of firing once. The first tick may find a question box,
// and a later tick finds the chooser it opens. With no button of that caption, the box is left
// open.
ShownChooser chooserOf(const std::function<void()> &command, const QString &answer)
{
    ShownChooser shown;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget *front = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(front)) {
            for (QAbstractButton *button : box->buttons())
                if (button->text() == answer)
                    button->click();
        } else if (auto *chooser = qobject_cast<QFileDialog *>(front)) {
            shown.filters = chooser->nameFilters();
            shown.selected = chooser->selectedNameFilter();
            // Rejecting the chooser cancels the save. That is why both commands report nothing
            // saved and the save location stays empty.
            chooser->reject();
        }
    });
    watch.start(20);
    command();
    return shown;
}

// Save As and the save prompt's Save on a map without a file offer maps first, as File > Open does.
TEST(DesktopServicesTest, TheSaveChoosersOfferVantorMapsFirst)
{
    FileTypes::_Initialize();
    DesktopServices desktop;
    globalCode::resetDocument();
    globalCode::setUiServices(&desktop);
    // A window whose map the prompt asks about.
    globalCode::setMainWindowProvider([](bool) -> DocumentView * {
        // A function-local static, so each call returns the same view, and it outlives the test.
        static QuietView window;
        return &window;
    });

    const QStringList offered = {"Vantor map (*.vnt)", "All files (*)"};
    const struct {
        const char *command;
        std::function<void()> run;
    } cases[] = {
        {"Save As", [] { EXPECT_FALSE(globalCode::fileSaveAs()); }},
        {"the save prompt's Save",
         [] {
             // Marks the map as changed so that savePrompt asks its three-button question. Its
             // Save leads to the chooser, and the cancelled chooser makes the outcome abandoned.
             globalCode::gDocumentChanged = true;
             EXPECT_EQ(globalCode::savePrompt(), globalCode::SavePromptOutcome::abandoned);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.command);
        const ShownChooser shown = chooserOf(c.run, QStringLiteral("Save"));
        EXPECT_EQ(shown.filters, offered);
        EXPECT_EQ(shown.selected, offered.first());
        EXPECT_TRUE(globalCode::gSaveLocation.isEmpty());
    }
    // No fixture undoes these globals, so the test restores them here.
    globalCode::setMainWindowProvider(nullptr);
    globalCode::setUiServices(nullptr);
    globalCode::resetDocument();
}

} // namespace
