#pragma once

#include "widgets/singlewindow.h"

#include <QDialog>

class Canvas;
class QLabel;
class QPainter;
class QPushButton;

// The page-shrink warning: what becomes of the items outside a smaller page. Its buttons leave their
// choice ("delete", "move", "cancel") in globalCode::gResizeWarningResult and close it; Return and Escape
// mean Cancel; its close box leaves no choice, which the settings' OK takes as Cancel.
class resizeWarningWnd : public QDialog, public SingleWindow<resizeWarningWnd>
{
    Q_OBJECT

  public:
    // The open warning, or a new one (not yet shown).
    static resizeWarningWnd *instance();

    QLabel *StaticText1() const { return StaticText1_; }
    QPushButton *cancelbtn() const { return cancelbtn_; }
    QPushButton *moveBtn() const { return moveBtn_; }
    Canvas *warningIconCanvas() const { return warningIconCanvas_; }
    QPushButton *deleteBtn() const { return deleteBtn_; }

    void cancelbtn_Action();
    void moveBtn_Action();
    void deleteBtn_Action();

  protected:
    void closeEvent(QCloseEvent *event) override;

  private:
    resizeWarningWnd();
    void Layout();
    void CreateControls();
    void Event_Paint(QPainter &g);

    QLabel *StaticText1_ = nullptr;
    QPushButton *cancelbtn_ = nullptr;
    QPushButton *moveBtn_ = nullptr;
    Canvas *warningIconCanvas_ = nullptr;
    QPushButton *deleteBtn_ = nullptr;
};
