/*
 * Implements the modal reorder dialog. instance returns the open dialog or adopts a new one, then
 * fills it through the Open methods: the list from the items as they are at that moment, and the
 * texts. Up and Down move the selected row, and Done gathers the row texts, closes, then hands
 * them to applyItemOrder. Closing is refused until finishing_ is set, and reject does nothing.
 */
#include "editor/ui/reorderwnd.h"

#include "document/globalcode.h"
#include "editor/itemorder.h"
#include "render/pixelfont.h"
#include "strings/localization.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QPushButton>

namespace
{

} // namespace

reorderWnd *reorderWnd::instance()
{
    if (isOpen())
        return openWindow();
    // The Open calls run after construction, so the list reflects the items at the moment the
    // dialog is made, not when it is shown.
    reorderWnd *dialog = adopt(new reorderWnd);
    dialog->reorderListbox_Open();
    dialog->moveUpBtn_Open();
    dialog->moveDownBtn_Open();
    dialog->PushButton1_Open();
    dialog->Event_Open();
    return dialog;
}

reorderWnd::reorderWnd()
{
    Layout();
    CreateControls();
}

void reorderWnd::Layout()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("reorderWnd"));
    // A movable modal dialog without a close control.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::ApplicationModal);
    // Matches the controls: the list ends at 13 + 272 = 285 and Done at 265 + 20 = 285, leaving 13
    // points below, and the buttons end at 247 of 260.
    setFixedSize(260, 298);
}

void reorderWnd::CreateControls()
{
    reorderListbox_ = new QListWidget(this);
    reorderListbox_->setObjectName(QStringLiteral("reorderListbox"));
    reorderListbox_->setGeometry(13, 13, 160, 272);
    reorderListbox_->setSelectionMode(QAbstractItemView::SingleSelection);
    reorderListbox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    reorderListbox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    reorderListbox_->setFont(pixelFont(12));

    const auto button = [this](const char *name, int top) {
        auto *made = new QPushButton(this);
        made->setObjectName(QString::fromLatin1(name));
        made->setFont(pixelFont(9, QStringLiteral("Geneva")));
        made->setGeometry(187, top, 60, 20);
        // Only Done is default, so Return presses Done rather than whichever button has focus.
        made->setAutoDefault(false);
        return made;
    };
    moveUpBtn_ = button("moveUpBtn", 13);
    moveDownBtn_ = button("moveDownBtn", 45);
    PushButton1_ = button("PushButton1", 265);
    PushButton1_->setDefault(true);

    setTabOrder(reorderListbox_, moveUpBtn_);
    setTabOrder(moveUpBtn_, moveDownBtn_);
    setTabOrder(moveDownBtn_, PushButton1_);

    connect(moveUpBtn_, &QPushButton::clicked, this, &reorderWnd::moveUpBtn_Action);
    connect(moveDownBtn_, &QPushButton::clicked, this, &reorderWnd::moveDownBtn_Action);
    connect(PushButton1_, &QPushButton::clicked, this, &reorderWnd::PushButton1_Action);
}

void reorderWnd::reorderListbox_Open()
{
    // Rows are made one per item in document order, and a null item gives an empty row.
    for (const ItemRef &item : std::as_const(globalCode::items))
        reorderListbox_->addItem(item ? item->itemTitle : QString());
    reorderListbox_->setCurrentRow(0);
}

void reorderWnd::moveUpBtn_Open()
{
    moveUpBtn_->setText(localization::kButtonUp());
}

void reorderWnd::moveDownBtn_Open()
{
    moveDownBtn_->setText(localization::kButtonDown());
}

void reorderWnd::PushButton1_Open()
{
    PushButton1_->setText(localization::kButtonDone());
}

void reorderWnd::Event_Open()
{
    setWindowTitle(localization::kWndTitle07());
}

void reorderWnd::moveSelectedRow(int by)
{
    const QList<QListWidgetItem *> selected = reorderListbox_->selectedItems();
    if (selected.isEmpty())
        return;
    const int row = reorderListbox_->row(selected.first());
    const int to = row + by;
    // Row 0 moved up gives -1 and the last row moved down gives count, so both leave the list as
    // it is. Row 2 moved up is taken out and reinserted at 1.
    if (to < 0 || to >= reorderListbox_->count())
        return;
    QListWidgetItem *moved = reorderListbox_->takeItem(row);
    reorderListbox_->insertItem(to, moved);
    reorderListbox_->setCurrentItem(moved);
}

void reorderWnd::moveUpBtn_Action()
{
    moveSelectedRow(-1);
}

void reorderWnd::moveDownBtn_Action()
{
    moveSelectedRow(1);
}

void reorderWnd::PushButton1_Action()
{
    QStringList titles;
    // The titles are read before close(), because the dialog deletes itself on close.
    for (int row = 0; row < reorderListbox_->count(); ++row)
        titles << reorderListbox_->item(row)->text();
    // Must be set before close(), or closeEvent ignores the close.
    finishing_ = true;
    close();
    globalCode::applyItemOrder(titles);
}

void reorderWnd::reject() {}

void reorderWnd::closeEvent(QCloseEvent *event)
{
    // Any close not started by Done, whether the window's control or a programmatic close, is
    // refused here.
    if (!finishing_) {
        event->ignore();
        return;
    }
    // The dialog's own close handling would ask reject(), which keeps it open.
    closed_ = true;
    event->accept();
}
