#pragma once

#include "widgets/singlewindow.h"

#include <QDialog>
#include <QStringList>

class RegisterListView;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The software item dialog: adds an entry to the software register, edits the entry of the register
// list's selected row, or records an upgrade of it. Its window title carries its mode; OK commits by
// that mode and closes (but stays, with a beep, for a count of seats above the maximum), Cancel and
// Escape close and change nothing. Every opening makes a fresh dialog with the layout's defaults. It
// reaches the register list only through the RegisterListView its opener hands it.
class newSoftwareWnd : public QDialog, public SingleWindow<newSoftwareWnd>
{
    Q_OBJECT

  public:
    // The open dialog, or a new one with its layout's defaults (not yet shown).
    static newSoftwareWnd *instance();
    // Closes the dialog when one is open, as Cancel does.
    static void closeIfOpen();
    // The list whose selected row Edit and Upgrade commit to, and which shows a committed change; null, or
    // never set, and OK commits as with no row selected and shows nothing. The opener hands it over before
    // it shows the dialog, and withdraws it before it goes away.
    void setRegisterList(RegisterListView *list);
    // An open dialog that uses list uses none from now on.
    static void withdrawRegisterList(const RegisterListView *list);

    // The Edit mode for a register row's cells: every field from its cell.
    void prepareEdit(const QStringList &cells);
    // The Upgrade mode for a register row's cells: the title and the (hidden) licences from the row, an
    // empty version and serial number, and the window cut to those three fields.
    void prepareUpgrade(const QStringList &cells);

    QLabel *StaticText1() const { return StaticText1_; }
    QPushButton *okBtn() const { return okBtn_; }
    QPushButton *cancelBtn() const { return cancelBtn_; }
    QLineEdit *titleEF() const { return titleEF_; }
    QLabel *StaticText2() const { return StaticText2_; }
    QLineEdit *versionEF() const { return versionEF_; }
    QLabel *StaticText3() const { return StaticText3_; }
    QLineEdit *serialnumberEF() const { return serialnumberEF_; }
    QGroupBox *GroupBox1() const { return GroupBox1_; }
    QRadioButton *siteNumRad() const { return siteNumRad_; }
    QRadioButton *siteUnlimitedRad() const { return siteUnlimitedRad_; }
    QLineEdit *siteLicenseNumEF() const { return siteLicenseNumEF_; }
    QLabel *StaticText4() const { return StaticText4_; }
    QLabel *StaticText5() const { return StaticText5_; }
    QLineEdit *manufacturerEF() const { return manufacturerEF_; }
    QLabel *StaticText6() const { return StaticText6_; }
    QLineEdit *supportNumEF() const { return supportNumEF_; }
    QLineEdit *supportURLEF() const { return supportURLEF_; }
    QLineEdit *notesEF() const { return notesEF_; }
    QLabel *StaticText7() const { return StaticText7_; }

    void Event_Open();
    void StaticText1_Open();
    void StaticText2_Open();
    void StaticText3_Open();
    void StaticText4_Open();
    void StaticText5_Open();
    void StaticText6_Open();
    void StaticText7_Open();
    void okBtn_Open();
    void cancelBtn_Open();
    void siteNumRad_Action();
    void siteUnlimitedRad_Action();
    void okBtn_Action();
    void cancelBtn_Action();

  protected:
    void closeEvent(QCloseEvent *event) override;

  private:
    newSoftwareWnd();
    void Layout();
    void CreateControls();
    void presetLicences(const QString &licences);

    QLabel *StaticText1_ = nullptr;
    QPushButton *okBtn_ = nullptr;
    QPushButton *cancelBtn_ = nullptr;
    QLineEdit *titleEF_ = nullptr;
    QLabel *StaticText2_ = nullptr;
    QLineEdit *versionEF_ = nullptr;
    QLabel *StaticText3_ = nullptr;
    QLineEdit *serialnumberEF_ = nullptr;
    QGroupBox *GroupBox1_ = nullptr;
    QRadioButton *siteNumRad_ = nullptr;
    QRadioButton *siteUnlimitedRad_ = nullptr;
    QLineEdit *siteLicenseNumEF_ = nullptr;
    QLabel *StaticText4_ = nullptr;
    QLabel *StaticText5_ = nullptr;
    QLineEdit *manufacturerEF_ = nullptr;
    QLabel *StaticText6_ = nullptr;
    QLineEdit *supportNumEF_ = nullptr;
    QLineEdit *supportURLEF_ = nullptr;
    QLineEdit *notesEF_ = nullptr;
    QLabel *StaticText7_ = nullptr;
    RegisterListView *registerList_ = nullptr;
};
