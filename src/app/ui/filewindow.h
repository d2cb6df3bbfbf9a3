#pragma once

#include "app/ui/menuclient.h"
#include "widgets/singlewindow.h"

#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The start window, shown while no map is open: the splash picture, a prompt, and New, Open and Quit
// under their icons. New lengthens the window to show the page size of the new map and an OK button.
class FileWindow : public QWidget, public SingleWindow<FileWindow>, public MenuClient
{
    Q_OBJECT

  public:
    // The open start window, or a new one, shown.
    static FileWindow *instance();
    // Closes the open start window, as the program does once a map is open. Any other close of the window
    // (the window manager's close button, Alt+F4) acts as its Quit button.
    static void closeIfOpen();

    QLabel *splashWell() const { return splashWell_; }
    QPushButton *PushButton1() const { return PushButton1_; }
    QPushButton *PushButton2() const { return PushButton2_; }
    QLabel *StaticText1() const { return StaticText1_; }
    QPushButton *PushButton3() const { return PushButton3_; }
    QLabel *StaticText2() const { return StaticText2_; }
    QPushButton *newOKBtn() const { return newOKBtn_; }
    QLineEdit *pageWidthEF() const { return pageWidthEF_; }
    QLabel *StaticText3() const { return StaticText3_; }
    QLineEdit *pageHeightEF() const { return pageHeightEF_; }
    QLabel *Canvas1() const { return Canvas1_; }
    QLabel *Canvas2() const { return Canvas2_; }
    QLabel *Canvas3() const { return Canvas3_; }
    QFrame *Separator1() const { return Separator1_; }

    void PushButton1_Action();
    void PushButton2_Action();
    void PushButton3_Action();
    void newOKBtn_Action();

    // MenuClient
    QWidget *menuWindow() override { return this; }
    void enableMenuItems(Menu &menu) override;
    bool menuAction(const QString &itemName) override;

  protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

  private:
    FileWindow();
    ~FileWindow() override;
    void Layout();
    void CreateControls();
    void Event_Open();
    void Event_Close();

    QLabel *splashWell_ = nullptr;
    QPushButton *PushButton1_ = nullptr;
    QPushButton *PushButton2_ = nullptr;
    QLabel *StaticText1_ = nullptr;
    QPushButton *PushButton3_ = nullptr;
    QLabel *StaticText2_ = nullptr;
    QPushButton *newOKBtn_ = nullptr;
    QLineEdit *pageWidthEF_ = nullptr;
    QLabel *StaticText3_ = nullptr;
    QLineEdit *pageHeightEF_ = nullptr;
    QLabel *Canvas1_ = nullptr;
    QLabel *Canvas2_ = nullptr;
    QLabel *Canvas3_ = nullptr;
    QFrame *Separator1_ = nullptr;
    bool dismissing_ = false;
};
