#pragma once

#include "widgets/singlewindow.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The preferences window: the icon location and the three defaults of new maps. OK puts them into the
// application's settings in memory (they are written to the preferences file when the application quits
// with a map open); Cancel forgets them.
class preferencesWnd : public QDialog, public SingleWindow<preferencesWnd>
{
    Q_OBJECT

  public:
    // The open preferences window, or a new one built from its layout (not yet shown).
    static preferencesWnd *instance();

    QGroupBox *GroupBox1() const { return GroupBox1_; }
    QComboBox *unitPop() const { return unitPop_; }
    QComboBox *fontPop() const { return fontPop_; }
    QComboBox *typePop() const { return typePop_; }
    QLabel *StaticText3() const { return StaticText3_; }
    QLabel *StaticText2() const { return StaticText2_; }
    QLabel *StaticText1() const { return StaticText1_; }
    QPushButton *okBtn() const { return okBtn_; }
    QPushButton *cancelBtn() const { return cancelBtn_; }
    QToolButton *iconPathBBtn() const { return iconPathBBtn_; }
    QLineEdit *iconPathEF() const { return iconPathEF_; }
    QLabel *iconsLocFld() const { return iconsLocFld_; }
    QLabel *restartFld() const { return restartFld_; }

    void okBtn_Action();
    void cancelBtn_Action();
    void iconPathBBtn_Action();

  protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

  private:
    preferencesWnd();
    void Layout();
    void CreateControls();
    void Event_Open();
    void unitPop_Open();
    void fontPop_Open();
    void typePop_Open();

    QGroupBox *GroupBox1_ = nullptr;
    QComboBox *unitPop_ = nullptr;
    QComboBox *fontPop_ = nullptr;
    QComboBox *typePop_ = nullptr;
    QLabel *StaticText3_ = nullptr;
    QLabel *StaticText2_ = nullptr;
    QLabel *StaticText1_ = nullptr;
    QPushButton *okBtn_ = nullptr;
    QPushButton *cancelBtn_ = nullptr;
    QToolButton *iconPathBBtn_ = nullptr;
    QLineEdit *iconPathEF_ = nullptr;
    QLabel *iconsLocFld_ = nullptr;
    QLabel *restartFld_ = nullptr;
};
