#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// The one-field dialog: one line of text, OK and Cancel; Return presses OK and Escape Cancel. Its opener
// titles it and may preset the text; what OK does with the text is the opener's (see
// mailbox/singleinput.h). The window opens at 227 by 87 and may be made as small as 64 by 64; the
// controls keep their places.
class singleInputWnd : public QDialog
{
    Q_OBJECT

  public:
    // Shows a fresh dialog modally, titled title with text in its field; true and text set to the
    // field's text when OK closed it.
    static bool ask(QWidget *parent, const QString &title, QString &text);

    QLineEdit *singleEF() const { return singleEF_; }
    QPushButton *okBtn() const { return okBtn_; }
    QPushButton *cancelBtn() const { return cancelBtn_; }

    void okBtn_Open();
    void cancelBtn_Open();
    void okBtn_Action();
    void cancelBtn_Action();

    // The dialog as it opens, before its opener sets the title and the text; the caller owns it.
    static singleInputWnd *make(QWidget *parent);

  private:
    explicit singleInputWnd(QWidget *parent);

    QLineEdit *singleEF_ = nullptr;
    QPushButton *okBtn_ = nullptr;
    QPushButton *cancelBtn_ = nullptr;
};
