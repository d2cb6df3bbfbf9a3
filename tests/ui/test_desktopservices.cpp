#include "app/ui/desktopservices.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace
{

// What a message box shows, read while it is open and then closed.
struct ShownBox {
    QString text;
    QString informative;
    Qt::TextFormat informativeFormat = Qt::AutoText;
};

ShownBox showAndRead(DesktopServices &desktop, const QString &message, const QString &detail)
{
    ShownBox shown;
    QTimer::singleShot(0, [&shown] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        shown.text = box->text();
        shown.informative = box->informativeText();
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
    const ShownBox shown = showAndRead(desktop, "The file could not be opened.",
                                       "/tmp/<b>maps</b>/office.vnt: No such file or directory");
    EXPECT_EQ(shown.text, "The file could not be opened.");
    EXPECT_EQ(shown.informative, "/tmp/<b>maps</b>/office.vnt: No such file or directory");
    EXPECT_EQ(shown.informativeFormat, Qt::PlainText);

    const ShownBox plain = showAndRead(desktop, "You cannot delete the root object.", QString());
    EXPECT_EQ(plain.text, "You cannot delete the root object.");
    EXPECT_TRUE(plain.informative.isEmpty());
}

} // namespace
