/*
 * A modal dialog that edits the icon folder and the defaults for new documents: kind, unit and
 * font. instance() gives back the open window or builds one, which sets its frame, builds its
 * controls and fills the three popups from globalCode::gAppDefaults; Event_Open then fills the
 * path field from globalCode::gIconLoc. OK writes the field and the popups' texts back into those
 * globals and closes; Cancel and Escape close without writing, so the globals change only on OK.
 */
#include "app/ui/preferenceswnd.h"

#include "app/appfolders.h"
#include "document/globalcode.h"
#include "document/textrules.h"
#include "document/uiservices.h"
#include "render/pixelfont.h"
#include "strings/localization.h"
#include "widgets/numerickeyfilter.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

namespace
{

// A label in pixelFont(10), at a fixed geometry given in its parent's coordinates.
QLabel *caption(QWidget *parent, const char *name, const QString &text, QRect geometry)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(pixelFont(10));
    label->setGeometry(geometry);
    return label;
}

// A combo box in pixelFont(10), at a fixed geometry in its parent's coordinates; it is filled
// later.
QComboBox *popup(QWidget *parent, const char *name, QRect geometry)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFont(pixelFont(10));
    box->setGeometry(geometry);
    return box;
}

} // namespace

// A second call returns the open window as it stands: Event_Open runs only for a new one, so an
// edited path field is not reset.
preferencesWnd *preferencesWnd::instance()
{
    if (isOpen())
        return openWindow();
    preferencesWnd *window = adopt(new preferencesWnd);
    window->Event_Open();
    return window;
}

preferencesWnd::preferencesWnd()
{
    Layout();
    CreateControls();
}

void preferencesWnd::Layout()
{
    // Every close, through OK or Cancel, destroys the window with its controls.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("preferencesWnd"));
    setWindowTitle(QStringLiteral("Preferences"));
    // A movable modal dialog without a close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::ApplicationModal);
    // The fixed size holds the absolute geometries below: OK at x 390 and 60 wide ends at 450,
    // leaving 20 pixels to the right edge, as the group does (20 + 430).
    setFixedSize(470, 202);
}

void preferencesWnd::CreateControls()
{
    GroupBox1_ = new QGroupBox(QStringLiteral("New Document Defaults"), this);
    GroupBox1_->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1_->setFont(pixelFont(10, QString(), true));
    GroupBox1_->setGeometry(20, 59, 430, 77);

    // The group's controls keep window coordinates: they are placed relative to the group.
    const QPoint group = GroupBox1_->pos();
    // The group stands at (20, 59), so the unit popup at window point (126, 107) is placed at
    // (106, 48) inside the group.
    unitPop_ = popup(GroupBox1_, "unitPop", QRect(QPoint(126, 107) - group, QSize(110, 20)));
    fontPop_ = popup(GroupBox1_, "fontPop", QRect(QPoint(329, 83) - group, QSize(110, 20)));
    typePop_ = popup(GroupBox1_, "typePop", QRect(QPoint(126, 83) - group, QSize(110, 20)));
    StaticText3_ = caption(GroupBox1_, "StaticText3", localization::kSupportWnd14(),
                           QRect(QPoint(30, 85) - group, QSize(95, 18)));
    StaticText2_ = caption(GroupBox1_, "StaticText2", localization::kSupportWnd15(),
                           QRect(QPoint(265, 85) - group, QSize(61, 18)));
    StaticText1_ = caption(GroupBox1_, "StaticText1", localization::kSupportWnd16(),
                           QRect(QPoint(30, 109) - group, QSize(87, 18)));

    okBtn_ = new QPushButton(localization::kButtonOK(), this);
    okBtn_->setObjectName(QStringLiteral("okBtn"));
    okBtn_->setFont(pixelFont(10));
    okBtn_->setGeometry(390, 162, 60, 20);
    // OK is the default button; Cancel does not become the default when it takes the focus.
    okBtn_->setDefault(true);

    cancelBtn_ = new QPushButton(localization::kButtonCancel(), this);
    cancelBtn_->setObjectName(QStringLiteral("cancelBtn"));
    cancelBtn_->setFont(pixelFont(10));
    cancelBtn_->setGeometry(320, 162, 60, 20);
    cancelBtn_->setAutoDefault(false);

    iconPathBBtn_ = new QToolButton(this);
    iconPathBBtn_->setObjectName(QStringLiteral("iconPathBBtn"));
    iconPathBBtn_->setText(QStringLiteral("..."));
    iconPathBBtn_->setGeometry(432, 14, 18, 18);
    // Tab passes over the chooser button; it is also left out of the tab order below.
    iconPathBBtn_->setFocusPolicy(Qt::NoFocus);

    iconPathEF_ = new QLineEdit(this);
    iconPathEF_->setObjectName(QStringLiteral("iconPathEF"));
    iconPathEF_->setFont(pixelFont(10));
    iconPathEF_->setGeometry(131, 14, 296, 18);
    // The path changes through the chooser; a pasted path enters as it is.
    NumericKeyFilter::install(iconPathEF_, 0, NumericKeyFilter::Pastes::unfiltered);

    iconsLocFld_ = caption(this, "iconsLocFld", localization::kSupportWnd42(), QRect(20, 17, 105, 18));

    // Shown only after a folder is picked with the chooser; a path typed into the field does not
    // show it.
    restartFld_ = caption(this, "restartFld", localization::kSupportWnd44(), QRect(131, 32, 319, 18));
    restartFld_->setFont(pixelFont(10, QString(), false, true));
    restartFld_->hide();

    // Tab runs OK, Cancel, path field, unit, font, kind.
    setTabOrder(okBtn_, cancelBtn_);
    setTabOrder(cancelBtn_, iconPathEF_);
    setTabOrder(iconPathEF_, unitPop_);
    setTabOrder(unitPop_, fontPop_);
    setTabOrder(fontPop_, typePop_);

    connect(okBtn_, &QPushButton::clicked, this, &preferencesWnd::okBtn_Action);
    connect(cancelBtn_, &QPushButton::clicked, this, &preferencesWnd::cancelBtn_Action);
    connect(iconPathBBtn_, &QToolButton::clicked, this, &preferencesWnd::iconPathBBtn_Action);

    // Each popup is filled under a QSignalBlocker, so filling and selecting send no change
    // signals.
    unitPop_Open();
    fontPop_Open();
    typePop_Open();
}

void preferencesWnd::unitPop_Open()
{
    const QSignalBlocker blocker(unitPop_);
    unitPop_->addItem(localization::kUnitCM());
    unitPop_->addItem(localization::kUnitInch());
    // Only a stored "CM", in any case, selects the first item; any other value, or no second entry
    // at all, selects the inch item.
    unitPop_->setCurrentIndex(vantor::sameText(globalCode::gAppDefaults.value(1), u"CM") ? 0 : 1);
}

void preferencesWnd::fontPop_Open()
{
    const QSignalBlocker blocker(fontPop_);
    // A font is matched by its exact family name, case included.
    fontPop_->addItems(QFontDatabase::families());
    const QString font = globalCode::gAppDefaults.value(2);
    for (int row = 0; row < fontPop_->count(); ++row) {
        if (fontPop_->itemText(row) == font) {
            fontPop_->setCurrentIndex(row);
            return;
        }
    }
    // A font that is not installed stands, after a separator, at the end of the list.
    if (fontPop_->count() > 0)
        fontPop_->insertSeparator(fontPop_->count());
    // With 40 installed families and a default that is not among them, the separator takes row 40
    // and the font row 41, which is selected.
    fontPop_->addItem(font);
    fontPop_->setCurrentIndex(fontPop_->count() - 1);
}

void preferencesWnd::typePop_Open()
{
    const QSignalBlocker blocker(typePop_);
    typePop_->addItem(localization::kMainLayoutPop01());
    typePop_->addItem(localization::kMainLayoutPop02());
    typePop_->addItem(localization::kMainLayoutPop03());
    typePop_->addItem(localization::kMainLayoutPop04());
    // The separator takes row 4, so the fifth kind stands at row 5. A stored kind that matches no
    // item, in any case, leaves the first item selected.
    typePop_->insertSeparator(4);
    typePop_->addItem(localization::kMainLayoutPop05());
    const QString kind = globalCode::gAppDefaults.value(0);
    for (int row = 0; row < typePop_->count(); ++row) {
        if (vantor::sameText(typePop_->itemText(row), kind)) {
            typePop_->setCurrentIndex(row);
            break;
        }
    }
}

void preferencesWnd::Event_Open()
{
    // A stored relative path shows resolved against the current directory.
    iconPathEF_->setText(globalCode::gIconLoc.isEmpty() ? QString()
                                                        : QDir(globalCode::gIconLoc).absolutePath());
}

void preferencesWnd::iconPathBBtn_Action()
{
    const QString folder = globalCode::ui().chooseFolder(QString());
    // An empty answer counts as a cancelled choice: the field and the notice stay as they are.
    if (folder.isEmpty())
        return;
    iconPathEF_->setText(QDir(folder).absolutePath());
    restartFld_->show();
}

void preferencesWnd::okBtn_Action()
{
    // Only an absolute path names a folder; anything else stands for the default location.
    const QString path = iconPathEF_->text();
    // The path is tidied before it is stored: "/a/b/../icons/" becomes "/a/icons".
    globalCode::gIconLoc =
        QDir::isAbsolutePath(path) ? QDir::cleanPath(path) : appFolders::defaultIconLocation();
    // The list is padded so entries 0 to 2 exist; entries beyond them are kept as they are.
    while (globalCode::gAppDefaults.size() < 3)
        globalCode::gAppDefaults.append(QString());
    // The popups' shown texts are stored, the unit popup's as its visible caption.
    globalCode::gAppDefaults[0] = typePop_->currentText();
    globalCode::gAppDefaults[1] = unitPop_->currentText();
    globalCode::gAppDefaults[2] = fontPop_->currentText();
    close();
}

void preferencesWnd::cancelBtn_Action()
{
    close();
}

void preferencesWnd::reject()
{
    // Escape is Cancel.
    cancelBtn_Action();
}

void preferencesWnd::closeEvent(QCloseEvent *event)
{
    // Every close is accepted; closed_ records that the window has been closed.
    event->accept();
    closed_ = true;
}
