/*
 * Implements the UI services with Qt's standard dialogs and the project's own windows. Message
 * boxes and the file, folder, colour and input choosers stand over dialogParent(), which passes
 * over the loading window. Message boxes live on the heap under QPointer, so one destroyed with
 * its parent during exec is seen as null afterwards. showMsgDialog maps the caller's icon and
 * buttons onto a QMessageBox and maps the pressed button back to action, alternate or cancel. The
 * project windows run modally through exec, except the reorder window, which is only shown.
 */
#include "app/ui/desktopservices.h"

#include "app/ui/aboutboxwnd.h"
#include "document/filecommands.h"
#include "document/filetypes.h"
#include "editor/ui/reorderwnd.h"
#include "inventory/ui/newsoftwarewnd.h"
#include "mailbox/ui/singleinputwnd.h"
#include "properties/ui/devicewnd.h"
#include "settings/ui/mapsettingswnd.h"
#include "settings/ui/newdocumentwnd.h"
#include "settings/ui/resizewarningwnd.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QUrl>

namespace
{

// The window in front, which a dialog stands over. The loading window closes on its own timer and would
// take a question asked over it away unseen: such a question stands on its own. Any other window may
// still close while a dialog waits on it, so dialogs are made on the heap and watched.
QWidget *dialogParent()
{
    QWidget *front = QApplication::activeWindow();
    // A null parent makes the dialog a top-level window of its own.
    return qobject_cast<aboutBoxWnd *>(front) ? nullptr : front;
}

} // namespace

void DesktopServices::beep()
{
    QApplication::beep();
}

void DesktopServices::messageBox(const QString &message, const QString &detail)
{
    // If the parent is deleted during exec and takes the box with it, box becomes null.
    const QPointer<QMessageBox> box = new QMessageBox(dialogParent());
    box->setWindowTitle(QApplication::applicationName());
    box->setTextFormat(Qt::PlainText);
    box->setText(message);
    box->setInformativeText(detail);
    // The detail names files and repeats the system's words: never taken for markup.
    if (auto *informative = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
        informative->setTextFormat(Qt::PlainText);
    box->setIcon(QMessageBox::NoIcon);
    box->exec();
    // Deleting a null QPointer does nothing, so a box already gone with its parent is not freed
    // twice.
    delete box;
}

MsgDialogButton DesktopServices::showMsgDialog(const MsgDialog &dialog)
{
    const QPointer<QMessageBox> box = new QMessageBox(dialogParent());
    box->setWindowTitle(QApplication::applicationName());
    box->setTextFormat(Qt::PlainText);
    box->setText(dialog.message);
    box->setInformativeText(dialog.explanation);
    switch (dialog.icon) {
    case MsgDialog::Icon::note:
        box->setIcon(QMessageBox::Information);
        break;
    case MsgDialog::Icon::caution:
        box->setIcon(QMessageBox::Warning);
        break;
    case MsgDialog::Icon::stop:
        box->setIcon(QMessageBox::Critical);
        break;
    }
    // An empty caption gets Qt's standard OK button with its own translated text.
    QPushButton *action = dialog.actionCaption.isEmpty()
                              ? box->addButton(QMessageBox::Ok)
                              : box->addButton(dialog.actionCaption, QMessageBox::AcceptRole);
    QPushButton *alternate = dialog.alternateVisible
                                 ? box->addButton(dialog.alternateCaption, QMessageBox::DestructiveRole)
                                 : nullptr;
    QPushButton *cancel = nullptr;
    if (dialog.cancelVisible) {
        cancel = dialog.cancelCaption.isEmpty()
                     ? box->addButton(QMessageBox::Cancel)
                     : box->addButton(dialog.cancelCaption, QMessageBox::RejectRole);
        // Escape presses Cancel only when Cancel is shown; no escape button is set here otherwise.
        box->setEscapeButton(cancel);
    }
    // Return presses the action button.
    box->setDefaultButton(action);
    box->exec();
    // A dialog gone with its parent answers Cancel.
    const QAbstractButton *pressed = box ? box->clickedButton() : nullptr;
    // Cancel is also the answer when no button was pressed at all, for example when the box closed
    // with its parent.
    MsgDialogButton answer = MsgDialogButton::cancel;
    if (pressed && pressed == action)
        answer = MsgDialogButton::action;
    else if (pressed && pressed == alternate)
        answer = MsgDialogButton::alternate;
    delete box;
    return answer;
}

QString DesktopServices::chooseOpenFile(const QString &typeNames)
{
    // An empty type list gives no filter, so the chooser offers every file.
    return QFileDialog::getOpenFileName(dialogParent(), QString(), globalCode::chooserStartFolder(),
                                        typeNames.isEmpty() ? QString() : chooserFilter(typeNames));
}

QString DesktopServices::chooseSaveFile(const QString &defaultName, const QString &typeNames,
                                        const QString &addedExtension)
{
    const QString filter = typeNames.isEmpty() ? QString() : chooserFilter(typeNames);
    // The chooser opens in the start folder with the default name already filled in.
    QString start = QDir(globalCode::chooserStartFolder()).filePath(defaultName);
    // With no extension to add, Qt's own overwrite question is left in place.
    if (addedExtension.isEmpty())
        return QFileDialog::getSaveFileName(dialogParent(), QString(), start, filter);

    // The name the map is really written under is the one to ask about, so the chooser's own question
    // (about the name without the extension) is replaced by ours.
    for (;;) {
        const QString chosen = QFileDialog::getSaveFileName(dialogParent(), QString(), start, filter, nullptr,
                                                            QFileDialog::DontConfirmOverwrite);
        if (chosen.isEmpty())
            return QString();
        const QString written =
            chosen.endsWith(addedExtension, Qt::CaseInsensitive) ? chosen : chosen + addedExtension;
        if (!QFileInfo::exists(written))
            return chosen;
        const auto answer = QMessageBox::warning(
            dialogParent(), QApplication::applicationName(),
            QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
                .arg(QFileInfo(written).fileName()),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer == QMessageBox::Yes)
            return chosen;
        // After No, the chooser opens again on the name just picked.
        start = chosen;
    }
}

QString DesktopServices::chooseFolder(const QString &startFolder)
{
    return QFileDialog::getExistingDirectory(dialogParent(), QString(), startFolder);
}

void DesktopServices::openWebPage(const QUrl &address)
{
    QDesktopServices::openUrl(address);
}

void DesktopServices::showNewDocumentWnd()
{
    newDocumentWnd::instance()->exec();
}

void DesktopServices::closeNewDocumentWnd()
{
    newDocumentWnd::closeIfOpen();
}

void DesktopServices::showDeviceWnd()
{
    deviceWnd::instance()->exec();
}

void DesktopServices::showReorderWnd()
{
    reorderWnd::instance()->show();
}

bool DesktopServices::showPageSetupDialog(QPrinter &printer)
{
    // No parent: the page setup dialog is not tied to whichever window is in front.
    QPageSetupDialog dialog(&printer, nullptr);
    return dialog.exec() == QDialog::Accepted;
}

bool DesktopServices::showPrintDialog(QPrinter &printer)
{
    QPrintDialog dialog(&printer, nullptr);
    // Allows printing to a file and choosing a page range.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange);
    return dialog.exec() == QDialog::Accepted;
}

void DesktopServices::showNewSoftwareWnd()
{
    newSoftwareWnd::instance()->exec();
}

void DesktopServices::showMapSettingsWnd()
{
    mapSettingsWnd::instance()->exec();
}

void DesktopServices::showResizeWarningWnd()
{
    resizeWarningWnd::instance()->exec();
}

bool DesktopServices::chooseColour(const QString &prompt, vantor::LineColour &colour)
{
    // Opens on the current colour. Cancel returns an invalid colour, and the caller's colour is
    // then left unchanged.
    const QColor chosen =
        QColorDialog::getColor(QColor(colour.red, colour.green, colour.blue), dialogParent(), prompt);
    if (!chosen.isValid())
        return false;
    colour = {chosen.red(), chosen.green(), chosen.blue()};
    return true;
}

bool DesktopServices::askSingleInput(const QString &title, QString &text)
{
    return singleInputWnd::ask(dialogParent(), title, text);
}
