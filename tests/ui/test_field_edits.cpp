// A paste, a drop or an input method's commit into a field of the real window is in that field, and in the
// item or entry the field belongs to, by the time its event returns: the user's next key or click, already
// queued behind it, finds it there.

#include "editingwndfixture.h"
#include "inventory/ui/newsoftwarewnd.h"
#include "widgets/bevelbutton.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <functional>

namespace
{

using namespace globalCode;

class FieldEditsTest : public EditingWindowTest
{
  protected:
    void SetUp() override
    {
        EditingWindowTest::SetUp();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }

    // Each way text comes into a field, with no turn of the event loop after it.
    static void shiftInsert(QLineEdit *field)
    {
        QApplication::clipboard()->setText(QStringLiteral("Pro\tEd"));
        QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
    }
    static void drop(QLineEdit *field)
    {
        QMimeData data;
        data.setText(QStringLiteral("Pro\tEd"));
        // At the field's right end, past its text.
        const QPoint at(field->width() - 4, field->height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &enter);
        QDropEvent dropped(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &dropped);
    }
    static void commit(QLineEdit *field)
    {
        QInputMethodEvent event;
        event.setCommitString(QStringLiteral("Pro\tEd"));
        QApplication::sendEvent(field, &event);
    }
};

TEST_F(FieldEditsTest, WhatEntersAFieldIsThereForTheNextKeyOrClick)
{
    const QString question = "showMsgDialog:This map has been modified. Would you like to save the "
                             "changes?||Save|Don't Save|cancel";
    const struct {
        const char *name;
        std::function<QLineEdit *()> field;
        void (*bring)(QLineEdit *);
        std::function<void(QLineEdit *)> then;
        std::function<void(QLineEdit *)> check;
    } cases[] = {
        {"Shift+Insert into the title, then a key", [this] { return w->itemNameEF(); }, &shiftInsert,
         [](QLineEdit *field) { QTest::keyClick(field, Qt::Key_X); },
         [this](QLineEdit *field) {
             EXPECT_EQ(field->text(), "PC-12Pro Edx");
             EXPECT_EQ(a->itemTitle, "PC-12Pro Edx");
         }},
        {"Shift+Insert into a serial number, then another item chosen", [this] { return w->systemSnEF(); },
         &shiftInsert, [this](QLineEdit *) { click(QPoint(260, 110)); },
         [this](QLineEdit *) {
             ASSERT_EQ(gHilitedItem, 1);
             w->saveProperties();
             EXPECT_EQ(a->systemSerialNumber, "Pro Ed");
             EXPECT_EQ(b->systemSerialNumber, "");
         }},
        {"Shift+Insert into the software dialog's title, then OK",
         [this] {
             w->addItemBtn()->click();
             return newSoftwareWnd::instance()->titleEF();
         },
         &shiftInsert,
         [](QLineEdit *) { QTest::mouseClick(newSoftwareWnd::instance()->okBtn(), Qt::LeftButton); },
         [](QLineEdit *) {
             ASSERT_EQ(softwareList.size(), 1);
             EXPECT_EQ(softwareList[0]->title, "Pro Ed");
         }},
        {"a drop into a serial number, then another item chosen", [this] { return w->systemSnEF(); }, &drop,
         [this](QLineEdit *) { click(QPoint(260, 110)); },
         [this](QLineEdit *) {
             ASSERT_EQ(gHilitedItem, 1);
             w->saveProperties();
             EXPECT_EQ(a->systemSerialNumber, "Pro Ed");
             EXPECT_EQ(b->systemSerialNumber, "");
         }},
        {"an input method's commit into the title, then a key", [this] { return w->itemNameEF(); }, &commit,
         [](QLineEdit *field) { QTest::keyClick(field, Qt::Key_X); },
         [this](QLineEdit *field) {
             EXPECT_EQ(field->text(), "PC-12Pro Edx");
             EXPECT_EQ(a->itemTitle, "PC-12Pro Edx");
         }},
        {"Shift+Insert on a saved map, then Ctrl+W", [this] { return w->systemSnEF(); }, &shiftInsert,
         [](QLineEdit *field) { QTest::keyClick(field, Qt::Key_W, Qt::ControlModifier); },
         [this, question](QLineEdit *) {
             EXPECT_EQ(ui.calls.count(question), 1) << ui.calls.join('\n').toStdString();
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(gHilitedItem, 0);
        ASSERT_FALSE(gDocumentChanged);
        QLineEdit *field = c.field();
        field->setFocus();
        field->end(false);
        c.bring(field);
        c.then(field);
        // Whatever the two events left for later runs now, and changes nothing.
        QCoreApplication::processEvents();
        c.check(field);
        flushDeletes();
        // The next case starts from the map as it opened.
        if (!mainWnd::openInstance())
            break;
        a->itemTitle = "PC-12";
        a->systemSerialNumber.clear();
        b->systemSerialNumber.clear();
        softwareList.clear();
        gHilitedItem = 0;
        clearLoadedFlags();
        w->updateProperties();
        gDocumentChanged = false;
        ui.calls.clear();
    }
}

} // namespace
