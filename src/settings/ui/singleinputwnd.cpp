/*
 * A small modal prompt with one line edit, OK and Cancel, run through ask. ask presets the title
 * and text, waits in exec and copies the edited text back only when the dialog was accepted.
 */
#include "settings/ui/singleinputwnd.h"

#include "strings/localization.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

singleInputWnd::singleInputWnd(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("singleInputWnd"));
    // Without a close-button hint the title bar offers no close box, so the dialog ends only
    // through OK, Cancel or Escape.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(227, 87);
    singleEF_ = new QLineEdit(this);
    singleEF_->setObjectName(QStringLiteral("singleEF"));
    singleEF_->setGeometry(13, 13, 201, 18);
    okBtn_ = new QPushButton(localization::kButtonOK(), this);
    okBtn_->setObjectName(QStringLiteral("okBtn"));
    okBtn_->setGeometry(154, 54, 60, 20);
    okBtn_->setDefault(true);
    cancelBtn_ = new QPushButton(localization::kButtonCancel(), this);
    cancelBtn_->setObjectName(QStringLiteral("cancelBtn"));
    cancelBtn_->setGeometry(85, 54, 60, 20);
    cancelBtn_->setAutoDefault(false);
    connect(okBtn_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelBtn_, &QPushButton::clicked, this, &QDialog::reject);
}

bool singleInputWnd::ask(QWidget *parent, const QString &title, QString &text)
{
    // Made on the heap and watched: the window behind may close while the dialog waits.
    const QPointer<singleInputWnd> dialog = new singleInputWnd(parent);
    dialog->setWindowTitle(title);
    dialog->singleEF_->setText(text);
    // The QPointer becomes null if the parent deleted the dialog during exec. The check keeps a
    // destroyed dialog from counting as accepted or being read, and deleting the null pointer
    // afterwards does nothing.
    const bool accepted = dialog->exec() == QDialog::Accepted && dialog;
    if (accepted)
        text = dialog->singleEF_->text();
    delete dialog;
    return accepted;
}
