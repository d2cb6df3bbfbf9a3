#include "app/ui/menu.h"

#include "app/menutable.h"
#include "app/ui/finderfileinterface.h"
#include "app/ui/menuclient.h"
#include "document/globalcode.h"
#include "document/textrules.h"
#include "widgets/typingfilter.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace
{

const char *const kNameProperty = "vantorMenuName";

Menu *theMenu = nullptr;

// The fields whose text the user edits or selects: line fields (a list's cell editor too) and text areas.
bool isTextField(const QWidget *widget)
{
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QTextEdit *>(widget) ||
           qobject_cast<const QPlainTextEdit *>(widget);
}

// The items whose marks show a flag, with the flag.
struct FlagItem {
    const char *name;
    bool *flag;
};
const FlagItem kFlagItems[] = {
    {"MapNodeGrouping", &globalCode::gNodeGrouping},
    {"SiteGrid", &globalCode::gDrawGrid},
    {"MapSnaptoGrid", &globalCode::gGridSnapActive},
    {"MapSnapToItems", &globalCode::gSnapActive},
    {"ViewDropNumbers", &globalCode::gViewDrops},
    {"ViewLinks", &globalCode::gViewLinks},
    {"ViewBackgroundImage", &globalCode::gViewBackgroundImage},
    {"SiteLockItems", &globalCode::gItemsLocked},
};

} // namespace

Menu *Menu::instance()
{
    if (!theMenu)
        theMenu = new Menu;
    return theMenu;
}

bool Menu::exists()
{
    return theMenu != nullptr;
}

void Menu::release()
{
    delete theMenu;
    theMenu = nullptr;
}

Menu::Menu()
{
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();
    Untitled5();
    if (qApp)
        qApp->installEventFilter(this);
}

Menu::~Menu()
{
    qDeleteAll(menus_);
}

void Menu::Untitled1()
{
    build(0);
}
void Menu::Untitled2()
{
    build(1);
}
void Menu::Untitled3()
{
    build(2);
}
void Menu::Untitled4()
{
    build(3);
}
void Menu::Untitled5()
{
    build(4);
}

// Builds the menu at position with its items in the table's order. The preferences item stands at the end
// of the Edit menu, as Linux programs put it; it is built with the Help menu's rows and moved there.
void Menu::build(int position)
{
    const QString menuName = QString::fromLatin1(menuTable::menuNames()[position]);
    auto *menu = new QMenu;
    const menuTable::Row *menuRow = menuTable::row(menuName);
    menu->setTitle(QString::fromUtf8(menuRow->text));
    menu->setObjectName(menuName);
    menu->menuAction()->setObjectName(menuName);
    menu->menuAction()->setProperty(kNameProperty, menuName);
    connect(menu, &QMenu::aboutToShow, this, &Menu::enableMenuItems);
    menus_.append(menu);

    QHash<QString, QMenu *> parents{{menuName.toCaseFolded(), menu}};
    for (const menuTable::Row &row : menuTable::rows()) {
        if (!row.parent)
            continue;
        QMenu *parent = parents.value(QString::fromLatin1(row.parent).toCaseFolded());
        if (!parent)
            continue; // an item of another menu
        const QString name = QString::fromLatin1(row.name);
        QAction *action = nullptr;
        if (row.kind == menuTable::Kind::submenu) {
            QMenu *sub = parent->addMenu(QString::fromUtf8(row.text));
            sub->setObjectName(name);
            connect(sub, &QMenu::aboutToShow, this, &Menu::enableMenuItems);
            parents.insert(name.toCaseFolded(), sub);
            action = sub->menuAction();
        } else if (row.kind == menuTable::Kind::separator) {
            // Drawn as a line: a separator with a text would show it as a heading.
            action = parent->addSeparator();
        } else {
            QMenu *target = parent;
            if (row.kind == menuTable::Kind::preferencesItem && menus_.size() > 1) {
                target = menus_[1];
                target->addSeparator();
            }
            action = target->addAction(QString::fromUtf8(row.text));
            if (row.shortcut)
                action->setShortcut(QKeySequence(menuTable::portableShortcut(row.shortcut)));
            connect(action, &QAction::triggered, this, [this, name] { dispatch(name); });
        }
        action->setObjectName(name);
        action->setProperty(kNameProperty, name);
        action->setEnabled(false);
        actions_.append(action);
    }
    for (const FlagItem &flagItem : kFlagItems)
        if (QAction *action = item(QString::fromLatin1(flagItem.name)))
            action->setCheckable(true);
}

QMenu *Menu::menu(int position) const
{
    return menus_.value(position);
}

QList<QMenu *> Menu::menus() const
{
    return menus_;
}

QString Menu::nameOf(const QAction *action)
{
    return action ? action->property(kNameProperty).toString() : QString();
}

QAction *Menu::item(const QString &name) const
{
    for (QMenu *menu : menus_)
        if (vantor::sameText(nameOf(menu->menuAction()), name))
            return menu->menuAction();
    for (QAction *action : actions_)
        if (vantor::sameText(nameOf(action), name))
            return action;
    return nullptr;
}

QAction *Menu::child(QAction *parent, const QString &name) const
{
    if (!parent || !parent->menu())
        return nullptr;
    for (QAction *action : parent->menu()->actions())
        if (vantor::sameText(nameOf(action), name))
            return action;
    // The preferences item is shown in the Edit menu but belongs to the Help menu's rows.
    for (QAction *action : actions_) {
        const menuTable::Row *row = menuTable::row(nameOf(action));
        if (row && row->parent && vantor::sameText(QString::fromLatin1(row->parent), nameOf(parent)) &&
            vantor::sameText(nameOf(action), name))
            return action;
    }
    return nullptr;
}

MenuClient *Menu::frontClient() const
{
    QWidget *active = QApplication::activeWindow();
    for (auto it = clients_.crbegin(); it != clients_.crend(); ++it)
        if ((*it)->menuWindow() == active)
            return *it;
    // A platform that reports no active window: the newest window that shows.
    for (auto it = clients_.crbegin(); it != clients_.crend(); ++it)
        if ((*it)->menuWindow()->isVisible())
            return *it;
    return nullptr;
}

void Menu::enableMenuItems()
{
    MenuClient *front = frontClient();
    const bool documentInFront = front && front->isDocumentWindow();
    for (QAction *action : actions_) {
        const menuTable::Row *row = menuTable::row(nameOf(action));
        if (!row || row->kind == menuTable::Kind::separator)
            continue;
        action->setEnabled(row->autoEnable && documentInFront);
    }
    // The quit command works whatever window is in front.
    if (QAction *quit = item(QStringLiteral("FileQuit")))
        quit->setEnabled(true);
    if (front)
        front->enableMenuItems(*this);
    showFlags();
}

void Menu::showFlags()
{
    for (const FlagItem &flagItem : kFlagItems)
        if (QAction *action = item(QString::fromLatin1(flagItem.name)))
            action->setChecked(*flagItem.flag);
}

void Menu::dispatch(const QString &itemName)
{
    MenuClient *front = frontClient();
    const bool handled = front && front->menuAction(itemName);
    const menuTable::Row *row = menuTable::row(itemName);
    if (!handled && row && row->kind == menuTable::Kind::quitItem)
        App()->quitApplication();
    if (!handled)
        editFocusedText(itemName);
    // A click toggles a checkable action by itself; the mark shows the flag again.
    if (theMenu)
        showFlags();
}

void Menu::editFocusedText(const QString &itemName)
{
    // Cut, Copy and Paste carry out no command of the map: they are the clipboard's in the focused field.
    QWidget *focus = QApplication::focusWidget();
    const auto apply = [&](auto *field) {
        if (vantor::sameText(itemName, u"EditCut"))
            field->cut();
        else if (vantor::sameText(itemName, u"EditCopy"))
            field->copy();
        else if (vantor::sameText(itemName, u"EditPaste"))
            field->paste();
    };
    if (auto *line = qobject_cast<QLineEdit *>(focus)) {
        // A paste goes through the field's rules, as the field's own keys' does.
        if (vantor::sameText(itemName, u"EditPaste"))
            TypingFilter::paste(line);
        else
            apply(line);
    } else if (auto *text = qobject_cast<QTextEdit *>(focus))
        apply(text);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(focus))
        apply(plain);
}

void Menu::addClient(MenuClient *client)
{
    if (!clients_.contains(client))
        clients_.append(client);
}

void Menu::removeClient(MenuClient *client)
{
    clients_.removeAll(client);
}

bool Menu::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    // Sent before the key is matched against the shortcuts: the enabled states are then up to date.
    enableMenuItems();
    // Select All (Ctrl+A, also Add Item's key) belongs to the text field that has the focus, as Cut, Copy
    // and Paste act on it: the key is claimed for the field and reaches it as a key press. A read-only
    // text area, which would not claim the key itself, selects its text on it too.
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->matches(QKeySequence::SelectAll) && isTextField(QApplication::focusWidget())) {
        key->accept();
        return true;
    }
    // Any other command of the menus wins over a text field's own use of its key: the field is not asked.
    const QKeySequence pressed(key->keyCombination());
    for (QAction *action : std::as_const(actions_))
        if (action->isEnabled() && !action->shortcut().isEmpty() && action->shortcut() == pressed)
            return true;
    return false;
}

namespace menuItems
{
QAction *ViewBackgroundImage()
{
    return Menu::instance()->item(QStringLiteral("ViewBackgroundImage"));
}
QAction *ViewDropNumbers()
{
    return Menu::instance()->item(QStringLiteral("ViewDropNumbers"));
}
QAction *ViewLinks()
{
    return Menu::instance()->item(QStringLiteral("ViewLinks"));
}
QAction *MapSnapToItems()
{
    return Menu::instance()->item(QStringLiteral("MapSnapToItems"));
}
QAction *MapSnaptoGrid()
{
    return Menu::instance()->item(QStringLiteral("MapSnaptoGrid"));
}
QAction *SiteGrid()
{
    return Menu::instance()->item(QStringLiteral("SiteGrid"));
}
QAction *MapNodeGrouping()
{
    return Menu::instance()->item(QStringLiteral("MapNodeGrouping"));
}
QAction *SiteLockItems()
{
    return Menu::instance()->item(QStringLiteral("SiteLockItems"));
}
QAction *FileQuit()
{
    return Menu::instance()->item(QStringLiteral("FileQuit"));
}
} // namespace menuItems
