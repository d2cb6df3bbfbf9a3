/*
 * Builds the single-list type editor window and routes its buttons and list to a TypeNameList. Add
 * and a double click ask for a name through singleInput and act only in its callback; Delete asks
 * names_ directly; Done hands the rows to the map and closes. After every change showRows rebuilds
 * the list widget from names_ with no row selected. names_ starts with no rows and gains them only
 * through Add. The list kind is read from the window title on each call.
 */
#include "settings/ui/editlistwnd.h"

#include "document/globalcode.h"
#include "mailbox/singleinput.h"
#include "render/pixelfont.h"
#include "strings/localization.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>

editListWnd *editListWnd::instance()
{
    // Only one editor exists at a time: a second call returns the open one, and only a newly made
    // window is shown here.
    if (isOpen())
        return openWindow();
    editListWnd *window = adopt(new editListWnd);
    window->show();
    return window;
}

editListWnd::editListWnd()
{
    Layout();
    CreateControls();
    Event_Open();
}

void editListWnd::Layout()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("editListWnd"));
    // A document window without a close box; Done closes it.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
    // Fixed size: the controls below are placed at absolute positions inside it.
    setFixedSize(260, 298);
}

void editListWnd::CreateControls()
{
    typesLst_ = new QListWidget(this);
    typesLst_->setObjectName(QStringLiteral("typesLst"));
    typesLst_->setGeometry(13, 13, 160, 272);
    typesLst_->setSelectionMode(QAbstractItemView::SingleSelection);
    typesLst_->setFont(pixelFont(12));
    // Every button shares one column at x 187, 60 by 20 points; only the top differs.
    const auto button = [this](const char *name, const QString &caption, int top) {
        auto *made = new QPushButton(caption, this);
        made->setObjectName(QString::fromLatin1(name));
        made->setFont(pixelFont(9, QStringLiteral("Geneva")));
        made->setGeometry(187, top, 60, 20);
        return made;
    };
    addBtn_ = button("addBtn", localization::kButtonAdd(), 13);
    deleteBtn_ = button("deleteBtn", localization::kButtonDelete(), 45);
    // Delete stays disabled until typesLst_Change sees a selected row.
    deleteBtn_->setEnabled(false);
    doneBtn_ = button("doneBtn", localization::kButtonDone(), 265);
    doneBtn_->setDefault(true);
    setTabOrder(typesLst_, addBtn_);
    setTabOrder(addBtn_, deleteBtn_);
    setTabOrder(deleteBtn_, doneBtn_);

    connect(typesLst_, &QListWidget::itemDoubleClicked, this, &editListWnd::typesLst_DoubleClick);
    connect(typesLst_, &QListWidget::itemSelectionChanged, this, &editListWnd::typesLst_Change);
    connect(addBtn_, &QPushButton::clicked, this, &editListWnd::addBtn_Action);
    connect(deleteBtn_, &QPushButton::clicked, this, &editListWnd::deleteBtn_Action);
    connect(doneBtn_, &QPushButton::clicked, this, &editListWnd::doneBtn_Action);
}

void editListWnd::Event_Open()
{
    setWindowTitle(localization::kWndTitle05());
    // The middle of the main screen.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QSize area = screen->size();
        // Centred on the screen's full size: a 1920 by 1080 screen puts the 260 by 298 window at
        // 830, 391.
        move(int(area.width() / 2.0 - width() / 2.0), int(area.height() / 2.0 - height() / 2.0));
    }
}

typeEditor::ListKind editListWnd::kind() const
{
    // Read from the title on each call, so changing the title changes the list every later action
    // edits.
    return typeEditor::kindOfTitle(windowTitle());
}

void editListWnd::showRows()
{
    {
        // Signals are blocked while the widget is refilled, so no half-built selection reaches
        // names_; typesLst_Change then brings names_ and the Delete button up to date once.
        const QSignalBlocker blocker(typesLst_);
        typesLst_->clear();
        typesLst_->addItems(names_.rows());
        typesLst_->setCurrentRow(-1);
    }
    typesLst_Change();
}

void editListWnd::typesLst_Change()
{
    const QList<QListWidgetItem *> chosen = typesLst_->selectedItems();
    // The widget's first selected row becomes the selection in names_; no selected row gives -1.
    names_.select(chosen.isEmpty() ? -1 : typesLst_->row(chosen.first()));
    deleteBtn_->setEnabled(names_.selected() >= 0);
}

void editListWnd::addBtn_Action()
{
    // The mode text is in place before the one-field dialog opens.
    globalCode::ggSingleWndType = QStringLiteral("Add");
    singleInput::Actions actions;
    // Only the add action is set; the list changes when the dialog calls it back.
    actions.add = [this](const QString &name) {
        names_.add(name);
        showRows();
    };
    singleInput::ask(typeEditor::addingTitle(kind()), QString(), actions);
}

void editListWnd::typesLst_DoubleClick()
{
    globalCode::ggSingleWndType = QStringLiteral("Edit");
    // Without a selected row the dialog opens with an empty name.
    const QString name = names_.selected() >= 0 ? names_.rows().at(names_.selected()) : QString();
    singleInput::Actions actions;
    actions.edit = [this](const QString &newName) {
        // Without a selected name there is nothing to rename.
        if (names_.selected() < 0)
            return;
        names_.rename(kind(), newName);
        showRows();
    };
    singleInput::ask(typeEditor::renamingTitle(kind()), name, actions);
}

void editListWnd::deleteBtn_Action()
{
    // False when no row was selected or the in-use warning was cancelled; the list then stays as
    // shown.
    if (names_.deleteSelected(kind()))
        showRows();
}

void editListWnd::doneBtn_Action()
{
    // done runs before close, while names_ still exists; the window is deleted on close
    // (WA_DeleteOnClose).
    names_.done(kind());
    close();
}

void editListWnd::closeEvent(QCloseEvent *event)
{
    // closed_ is set on every close, by Done or otherwise, before the base handling.
    closed_ = true;
    QWidget::closeEvent(event);
}
