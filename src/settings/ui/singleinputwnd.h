#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// The one-field dialog: one text, OK and Cancel. Its opener titles it and may preset the text; the
// caller acts on the text at OK.
class singleInputWnd : public QDialog
{
    Q_OBJECT

  public:
    // Shows the dialog modally; true and text set to the field's text when OK closed it.
    static bool ask(QWidget *parent, const QString &title, QString &text);

    QLineEdit *singleEF() const { return singleEF_; }
    QPushButton *okBtn() const { return okBtn_; }
    QPushButton *cancelBtn() const { return cancelBtn_; }

  private:
    explicit singleInputWnd(QWidget *parent);

    QLineEdit *singleEF_ = nullptr;
    QPushButton *okBtn_ = nullptr;
    QPushButton *cancelBtn_ = nullptr;
};
