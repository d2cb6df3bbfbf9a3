#pragma once

#include "app/iconlibrary.h"
#include "widgets/singlewindow.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

// The small window with two uses: the loading window at start-up, which does the one-time start-up work
// and shows the icon library's progress, and the about box afterwards, which shows the version and stays
// until OK. Neither closes on Escape, and closing either never quits the application.
class aboutBoxWnd : public QDialog, public SingleWindow<aboutBoxWnd>, private IconLoadProgress
{
    Q_OBJECT

  public:
    // The open window, or a new one, shown, its Open event run.
    static aboutBoxWnd *instance();
    // The loading window of the start-up, as against the about box: it has no OK button, asks nothing and
    // closes by itself.
    bool isLoadingWindow() const;

    QPushButton *okBtn() const { return okBtn_; }
    QLabel *textFld(int index = 0) const { return index == 0 ? textFld_ : nullptr; }
    QLabel *splashWell() const { return splashWell_; }
    QTimer *delayTimer() const { return delayTimer_; }
    QProgressBar *loadingPBar() const { return loadingPBar_; }
    QLabel *progressFld() const { return progressFld_; }
    QLabel *versionFld() const { return versionFld_; }
    QWidget *urlCnvs() const { return urlCnvs_; }

    // The Open event: the version, and the first time only the start-up work and the icon library.
    void Event_Open();
    // Fills the icon library, showing its progress, and arms the delay timer.
    void loadIconArrays();

    // How many cooperative yields one pause step makes; tests make it 0.
    static void setYieldsPerPause(int yields);

    void okBtn_Action();
    void delayTimer_Action();

  protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

  private:
    aboutBoxWnd();
    void Layout();
    void CreateControls();
    void Event_Close();

    // IconLoadProgress
    void showText(const QString &text) override;
    void pause(int value) override;

    QPushButton *okBtn_ = nullptr;
    QLabel *textFld_ = nullptr;
    QLabel *splashWell_ = nullptr;
    QTimer *delayTimer_ = nullptr;
    QProgressBar *loadingPBar_ = nullptr;
    QLabel *progressFld_ = nullptr;
    QLabel *versionFld_ = nullptr;
    QWidget *urlCnvs_ = nullptr;
};
