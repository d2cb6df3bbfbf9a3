#pragma once

#include "widgets/singlewindow.h"

#include <QDialog>

class QListWidget;
class QPushButton;

// Map > Reorder Items: the items' titles in their drawing order, which the user moves up and down. Done is
// the only way out: it puts the items in the order of the rows, selects the first and redraws the map.
// Escape and the window's close control do nothing. Modal; showing it returns at once.
class reorderWnd : public QDialog, public SingleWindow<reorderWnd>
{
    Q_OBJECT

  public:
    // The open dialog, or a new one that lists the items as they stand now (not yet shown).
    static reorderWnd *instance();

    QListWidget *reorderListbox() const { return reorderListbox_; }
    QPushButton *moveUpBtn() const { return moveUpBtn_; }
    QPushButton *moveDownBtn() const { return moveDownBtn_; }
    QPushButton *PushButton1() const { return PushButton1_; }

    void reorderListbox_Open();
    void moveUpBtn_Action();
    void moveUpBtn_Open();
    void moveDownBtn_Action();
    void moveDownBtn_Open();
    void PushButton1_Action();
    void PushButton1_Open();
    void Event_Open();

    // Escape asks for this: the dialog stays.
    void reject() override;

  protected:
    void closeEvent(QCloseEvent *event) override;

  private:
    reorderWnd();
    void Layout();
    void CreateControls();
    // Moves the selected row by one place up (-1) or down (1) where there is room; it stays selected.
    void moveSelectedRow(int by);

    QListWidget *reorderListbox_ = nullptr;
    QPushButton *moveUpBtn_ = nullptr;
    QPushButton *moveDownBtn_ = nullptr;
    QPushButton *PushButton1_ = nullptr;
    bool finishing_ = false;
};
