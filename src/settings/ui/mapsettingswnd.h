#pragma once

#include "settings/typelistseditor.h"
#include "widgets/singlewindow.h"

#include <QDialog>
#include <QImage>
#include <memory>

class BevelButton;
class Canvas;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPainter;
class QPushButton;
class TabPanel;

// The map settings dialog: the open map's page, grid, unit, font, default item kind and background picture
// (Layout tab), its help-request mail account (Email tab) and its three type lists with the line colours
// and widths of network types (Item Types tab). It works on copies made when it opens; only OK writes
// them into the map, Cancel drops them. Every opening builds a fresh dialog.
class mapSettingsWnd : public QDialog, public SingleWindow<mapSettingsWnd>
{
    Q_OBJECT

  public:
    // The open dialog, or a new one filled from the open map (not yet shown).
    static mapSettingsWnd *instance();

    QPushButton *okBtn() const { return okBtn_; }
    QPushButton *cancelBtn() const { return cancelBtn_; }
    QLabel *StaticText6() const { return StaticText6_; }
    QCheckBox *encryptChk() const { return encryptChk_; }
    TabPanel *TabPanel1() const { return TabPanel1_; }
    QCheckBox *getMailChk() const { return getMailChk_; }
    QLineEdit *replyAddressEF() const { return replyAddressEF_; }
    QLabel *StaticText7() const { return StaticText7_; }
    QLineEdit *smtpEF() const { return smtpEF_; }
    QLabel *StaticText4() const { return StaticText4_; }
    QLineEdit *passwordEF() const { return passwordEF_; }
    QLabel *passwordFld() const { return passwordFld_; }
    QLineEdit *loginEF() const { return loginEF_; }
    QLabel *loginFld() const { return loginFld_; }
    QLineEdit *serverEF() const { return serverEF_; }
    QLabel *serverFld() const { return serverFld_; }
    QListWidget *itemTypeLst() const { return itemTypeLst_; }
    BevelButton *addItemTypeBtn() const { return addItemTypeBtn_; }
    BevelButton *deleteItemTypeBtn() const { return deleteItemTypeBtn_; }
    QLabel *StaticText11() const { return StaticText11_; }
    QFrame *networkItemColorWell() const { return networkItemColorWell_; }
    Canvas *networkItemColorCnvs() const { return networkItemColorCnvs_; }
    QLabel *StaticText12() const { return StaticText12_; }
    QCheckBox *itemGlobalChk() const { return itemGlobalChk_; }
    QComboBox *itemTypePop() const { return itemTypePop_; }
    QLabel *StaticText13() const { return StaticText13_; }
    QLineEdit *pageWidthEF() const { return pageWidthEF_; }
    QLabel *StaticText14() const { return StaticText14_; }
    QLineEdit *pageHeightEF() const { return pageHeightEF_; }
    QFrame *Separator1() const { return Separator1_; }
    QLabel *StaticText1() const { return StaticText1_; }
    QLabel *StaticText2() const { return StaticText2_; }
    QComboBox *typePop() const { return typePop_; }
    QLabel *StaticText3() const { return StaticText3_; }
    QComboBox *fontPop() const { return fontPop_; }
    QLabel *StaticText8() const { return StaticText8_; }
    QComboBox *unitPop() const { return unitPop_; }
    QLabel *StaticText9() const { return StaticText9_; }
    QLineEdit *imageEF() const { return imageEF_; }
    QLineEdit *gridSizeEF() const { return gridSizeEF_; }
    BevelButton *imageBBtn() const { return imageBBtn_; }
    QLabel *unitFld() const { return unitFld_; }
    QLabel *unitFld1() const { return unitFld1_; }
    QLabel *unitFld2() const { return unitFld2_; }
    QLabel *StaticText15() const { return StaticText15_; }
    QComboBox *lineWidthPop() const { return lineWidthPop_; }

    // The working values.
    mapSettings::TypeListsEditor &types() { return *types_; }
    const QString &tempFile() const { return tempFile_; }
    int gTempGridSize() const { return gTempGridSize_; }
    const QImage &gNetItemPic() const { return gNetItemPic_; }

    // Handlers, connected in one place.
    void okBtn_Action();
    void cancelBtn_Action();
    void getMailChk_Action();
    void unitPop_Change();
    void imageBBtn_Action();
    void itemTypePop_Change();
    void itemTypePop_MouseEnter();
    void itemTypeLst_Change();
    bool itemTypeLst_CellClick(int row, int column, int x, int y);
    void addItemTypeBtn_Action();
    void deleteItemTypeBtn_Action();
    void itemGlobalChk_Action();
    bool networkItemColorCnvs_MouseDown(int x, int y);
    void networkItemColorCnvs_Paint(QPainter &g);
    void lineWidthPop_Change();
    void saveCurList();

  protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    mapSettingsWnd();
    void Layout();
    void CreateControls();
    void Event_Open();
    // The rows of the kind shown, from the editor, none selected.
    void showRows();
    // Writes an open name editor's text into its row and closes it.
    void finishNameEdit();
    // The swatch painted in a colour.
    void paintSwatch(const vantor::LineColour &colour);

    QPushButton *okBtn_ = nullptr;
    QPushButton *cancelBtn_ = nullptr;
    QLabel *StaticText6_ = nullptr;
    QCheckBox *encryptChk_ = nullptr;
    TabPanel *TabPanel1_ = nullptr;
    QCheckBox *getMailChk_ = nullptr;
    QLineEdit *replyAddressEF_ = nullptr;
    QLabel *StaticText7_ = nullptr;
    QLineEdit *smtpEF_ = nullptr;
    QLabel *StaticText4_ = nullptr;
    QLineEdit *passwordEF_ = nullptr;
    QLabel *passwordFld_ = nullptr;
    QLineEdit *loginEF_ = nullptr;
    QLabel *loginFld_ = nullptr;
    QLineEdit *serverEF_ = nullptr;
    QLabel *serverFld_ = nullptr;
    QListWidget *itemTypeLst_ = nullptr;
    BevelButton *addItemTypeBtn_ = nullptr;
    BevelButton *deleteItemTypeBtn_ = nullptr;
    QLabel *StaticText11_ = nullptr;
    QFrame *networkItemColorWell_ = nullptr;
    Canvas *networkItemColorCnvs_ = nullptr;
    QLabel *StaticText12_ = nullptr;
    QCheckBox *itemGlobalChk_ = nullptr;
    QComboBox *itemTypePop_ = nullptr;
    QLabel *StaticText13_ = nullptr;
    QLineEdit *pageWidthEF_ = nullptr;
    QLabel *StaticText14_ = nullptr;
    QLineEdit *pageHeightEF_ = nullptr;
    QFrame *Separator1_ = nullptr;
    QLabel *StaticText1_ = nullptr;
    QLabel *StaticText2_ = nullptr;
    QComboBox *typePop_ = nullptr;
    QLabel *StaticText3_ = nullptr;
    QComboBox *fontPop_ = nullptr;
    QLabel *StaticText8_ = nullptr;
    QComboBox *unitPop_ = nullptr;
    QLabel *StaticText9_ = nullptr;
    QLineEdit *imageEF_ = nullptr;
    QLineEdit *gridSizeEF_ = nullptr;
    BevelButton *imageBBtn_ = nullptr;
    QLabel *unitFld_ = nullptr;
    QLabel *unitFld1_ = nullptr;
    QLabel *unitFld2_ = nullptr;
    QLabel *StaticText15_ = nullptr;
    QComboBox *lineWidthPop_ = nullptr;

    std::unique_ptr<mapSettings::TypeListsEditor> types_;
    QString tempFile_;
    QImage gNetItemPic_;
    double gTempSizeWidth_ = 0;
    double gTempSizeHeight_ = 0;
    int gTempGridSize_ = 0;
    bool gLoadingSettings_ = false;
    bool filling_ = false; // the program is filling the list or its controls
};
