#pragma once

#include "widgets/singlewindow.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// File > New's dialog: the page size of the new map in the default unit of new maps. OK makes the new map
// in place of the open one; Cancel changes nothing. Either closes the dialog.
class newDocumentWnd : public QDialog, public SingleWindow<newDocumentWnd>
{
    Q_OBJECT

  public:
    // The open dialog, or a new one with its initial texts (not yet shown).
    static newDocumentWnd *instance();
    // Closes the dialog when one is open.
    static void closeIfOpen();

    QLabel *StaticText1() const { return StaticText1_; }
    QPushButton *newOKBtn() const { return newOKBtn_; }
    QPushButton *newCancelBtn() const { return newCancelBtn_; }
    QLineEdit *pageWidthEF() const { return pageWidthEF_; }
    QLabel *StaticText2() const { return StaticText2_; }
    QLineEdit *pageHeightEF() const { return pageHeightEF_; }

    void newOKBtn_Action();
    void newCancelBtn_Action();

  protected:
    void closeEvent(QCloseEvent *event) override;

  private:
    newDocumentWnd();
    void Layout();
    void CreateControls();

    QLabel *StaticText1_ = nullptr;
    QPushButton *newOKBtn_ = nullptr;
    QPushButton *newCancelBtn_ = nullptr;
    QLineEdit *pageWidthEF_ = nullptr;
    QLabel *StaticText2_ = nullptr;
    QLineEdit *pageHeightEF_ = nullptr;
};
