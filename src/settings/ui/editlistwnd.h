#pragma once

#include "settings/typenamelist.h"
#include "widgets/singlewindow.h"

#include <QWidget>

class QListWidget;
class QPushButton;

// The single-list type editor: a modeless window over the names of one of the map's type lists, told by
// its title ("Edit Workstation List" when it opens). Add and a double click on a name ask for a name in the
// one-field dialog; Done hands the names to the map and closes the window. No command of the program
// opens it.
class editListWnd : public QWidget, public SingleWindow<editListWnd>
{
    Q_OBJECT

  public:
    // The open editor, or a new one, shown.
    static editListWnd *instance();

    QListWidget *typesLst() const { return typesLst_; }
    QPushButton *addBtn() const { return addBtn_; }
    QPushButton *deleteBtn() const { return deleteBtn_; }
    QPushButton *doneBtn() const { return doneBtn_; }

    void typesLst_DoubleClick();
    void typesLst_Change();
    void addBtn_Action();
    void deleteBtn_Action();
    void doneBtn_Action();

  protected:
    void closeEvent(QCloseEvent *event) override;

  private:
    editListWnd();
    void Layout();
    void CreateControls();
    void Event_Open();
    typeEditor::ListKind kind() const;
    // The list shows the rows anew, none selected.
    void showRows();

    QListWidget *typesLst_ = nullptr;
    QPushButton *addBtn_ = nullptr;
    QPushButton *deleteBtn_ = nullptr;
    QPushButton *doneBtn_ = nullptr;
    typeEditor::TypeNameList names_;
};
