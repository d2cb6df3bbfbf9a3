/*
 * Shows one modal dialog for adding, editing or upgrading a register entry. instance reuses the
 * window that is open or creates one and passes it to adopt; the constructor builds the controls
 * and the _Open methods then set their texts. prepareEdit and prepareUpgrade change the title and
 * fill the fields, and okBtn_Action turns the title back into a mode through
 * registerCommands::modeOfTitle, so the title chosen there decides what OK does. OK commits the
 * fields to globalCode::softwareList with the register list's selected row, reloads that list and
 * marks the document changed.
 */
#include "inventory/ui/newsoftwarewnd.h"

#include "document/globalcode.h"
#include "document/textrules.h"
#include "inventory/registercommands.h"
#include "inventory/registerlistview.h"
#include "inventory/registerrows.h"
#include "inventory/softwareregister.h"
#include "render/pixelfont.h"
#include "strings/localization.h"
#include "widgets/typingfilter.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace
{

constexpr int kWidth = 268;
constexpr int kHeight = 325;
// The Upgrade mode shows only the title, version and serial number rows.
constexpr int kUpgradeCut = 188;
constexpr int kButtonTop = 285;
// The length limit passed to the notes field's typing filter.
constexpr int kNotesLimit = 125;

} // namespace

newSoftwareWnd *newSoftwareWnd::instance()
{
    if (isOpen())
        return openWindow();
    return adopt(new newSoftwareWnd);
}

void newSoftwareWnd::closeIfOpen()
{
    // Goes through cancel, so the dialog rejects and its finished handler sets closed_.
    if (isOpen())
        openWindow()->cancelBtn_Action();
}

void newSoftwareWnd::setRegisterList(RegisterListView *list)
{
    registerList_ = list;
}

// Clears the link only when it is this list, so a list that is gone is never asked for its
// selection or reloaded; OK then commits with no selected row.
void newSoftwareWnd::withdrawRegisterList(const RegisterListView *list)
{
    newSoftwareWnd *dialog = lastWindow();
    if (dialog && dialog->registerList_ == list)
        dialog->registerList_ = nullptr;
}

newSoftwareWnd::newSoftwareWnd()
{
    // Layout and CreateControls come first, since each _Open call sets text on a widget they make.
    Layout();
    CreateControls();
    StaticText1_Open();
    okBtn_Open();
    cancelBtn_Open();
    StaticText2_Open();
    StaticText3_Open();
    StaticText4_Open();
    StaticText5_Open();
    StaticText6_Open();
    StaticText7_Open();
    Event_Open();
}

void newSoftwareWnd::Layout()
{
    // Each window is deleted when it closes; instance makes a new one the next time.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("newSoftwareWnd"));
    // A movable modal dialog without a close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(kWidth, kHeight);
    // Event_Open replaces this title with the localized one.
    setWindowTitle(QStringLiteral("Add Software Item"));
}

void newSoftwareWnd::CreateControls()
{
    // Labels take plain text, 86 by 14, at window coordinates unless a parent is given.
    const auto label = [this](const char *name, int left, int top, QWidget *parent = nullptr) {
        auto *made = new QLabel(parent ? parent : this);
        made->setObjectName(QLatin1String(name));
        made->setFont(pixelFont(9));
        made->setTextFormat(Qt::PlainText);
        made->setGeometry(left, top, 86, 14);
        return made;
    };
    const auto field = [this](const char *name, int left, int top, int width, QWidget *parent = nullptr) {
        auto *made = new QLineEdit(parent ? parent : this);
        made->setObjectName(QLatin1String(name));
        made->setFont(pixelFont(9, QStringLiteral("Geneva")));
        made->setGeometry(left, top, width, 18);
        return made;
    };
    const auto button = [this](const char *name, int left) {
        auto *made = new QPushButton(this);
        made->setObjectName(QLatin1String(name));
        made->setFont(pixelFont(9, QStringLiteral("Geneva")));
        made->setGeometry(left, kButtonTop, 60, 20);
        return made;
    };

    StaticText1_ = label("StaticText1", 13, 17);
    okBtn_ = button("okBtn", 194);
    // Return presses OK; Cancel is never default.
    okBtn_->setDefault(true);
    cancelBtn_ = button("cancelBtn", 124);
    cancelBtn_->setAutoDefault(false);
    titleEF_ = field("titleEF", 104, 13, 150);
    StaticText2_ = label("StaticText2", 13, 40);
    versionEF_ = field("versionEF", 104, 36, 50);
    StaticText3_ = label("StaticText3", 13, 63);
    serialnumberEF_ = field("serialnumberEF", 104, 59, 150);

    // The group's members are placed in its own coordinates.
    GroupBox1_ = new QGroupBox(QStringLiteral("Number of Licenses"), this);
    GroupBox1_->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1_->setFont(pixelFont(9));
    GroupBox1_->setGeometry(13, 91, 241, 74);
    // Window coordinates minus the group's position: the radio at (41, 112) sits at (28, 21) in
    // the group.
    const QPoint group = GroupBox1_->pos();
    siteNumRad_ = new QRadioButton(QStringLiteral("Fixed Number"), GroupBox1_);
    siteNumRad_->setObjectName(QStringLiteral("siteNumRad"));
    siteNumRad_->setFont(pixelFont(9));
    siteNumRad_->setGeometry(QRect(QPoint(41, 112) - group, QSize(100, 20)));
    siteNumRad_->setChecked(true);
    siteUnlimitedRad_ = new QRadioButton(QStringLiteral("Unlimited"), GroupBox1_);
    siteUnlimitedRad_->setObjectName(QStringLiteral("siteUnlimitedRad"));
    siteUnlimitedRad_->setFont(pixelFont(9));
    siteUnlimitedRad_->setGeometry(QRect(QPoint(41, 134) - group, QSize(100, 20)));
    siteLicenseNumEF_ = field("siteLicenseNumEF", 0, 0, 50, GroupBox1_);
    siteLicenseNumEF_->setGeometry(QRect(QPoint(143, 113) - group, QSize(50, 18)));
    // A new entry starts at a fixed count of one.
    siteLicenseNumEF_->setText(QStringLiteral("1"));

    StaticText4_ = label("StaticText4", 13, 227);
    StaticText5_ = label("StaticText5", 13, 181);
    manufacturerEF_ = field("manufacturerEF", 104, 177, 150);
    StaticText6_ = label("StaticText6", 13, 204);
    supportNumEF_ = field("supportNumEF", 104, 200, 150);
    supportURLEF_ = field("supportURLEF", 104, 223, 150);
    notesEF_ = field("notesEF", 104, 246, 150);
    StaticText7_ = label("StaticText7", 13, 250);

    // Each field of an entry is stored as one line of the map file; a paste into the notes is cut to fit.
    for (QLineEdit *each : {titleEF_, versionEF_, serialnumberEF_, siteLicenseNumEF_, manufacturerEF_,
                            supportNumEF_, supportURLEF_})
        TypingFilter::install(each, {});
    TypingFilter::install(notesEF_, {kNotesLimit});

    // Tab starts at OK and runs down the form; focus starts on the title.
    setTabOrder(okBtn_, cancelBtn_);
    setTabOrder(cancelBtn_, titleEF_);
    setTabOrder(titleEF_, versionEF_);
    setTabOrder(versionEF_, serialnumberEF_);
    setTabOrder(serialnumberEF_, siteNumRad_);
    setTabOrder(siteNumRad_, siteUnlimitedRad_);
    setTabOrder(siteUnlimitedRad_, siteLicenseNumEF_);
    setTabOrder(siteLicenseNumEF_, manufacturerEF_);
    setTabOrder(manufacturerEF_, supportNumEF_);
    setTabOrder(supportNumEF_, supportURLEF_);
    setTabOrder(supportURLEF_, notesEF_);
    titleEF_->setFocus();

    connect(okBtn_, &QPushButton::clicked, this, &newSoftwareWnd::okBtn_Action);
    connect(cancelBtn_, &QPushButton::clicked, this, &newSoftwareWnd::cancelBtn_Action);
    connect(siteNumRad_, &QRadioButton::clicked, this, &newSoftwareWnd::siteNumRad_Action);
    connect(siteUnlimitedRad_, &QRadioButton::clicked, this, &newSoftwareWnd::siteUnlimitedRad_Action);
    // Escape, and every other way the dialog finishes.
    connect(this, &QDialog::finished, this, [this] { closed_ = true; });
}

void newSoftwareWnd::Event_Open()
{
    setWindowTitle(localization::kWndTitle06());
}

void newSoftwareWnd::StaticText1_Open()
{
    StaticText1_->setText(localization::kSupportWnd07());
}

void newSoftwareWnd::StaticText2_Open()
{
    StaticText2_->setText(localization::kSupportWnd08());
}

void newSoftwareWnd::StaticText3_Open()
{
    StaticText3_->setText(localization::kSupportWnd09());
}

void newSoftwareWnd::StaticText4_Open()
{
    StaticText4_->setText(localization::kSupportWnd34());
}

void newSoftwareWnd::StaticText5_Open()
{
    StaticText5_->setText(localization::kSupportWnd32());
}

void newSoftwareWnd::StaticText6_Open()
{
    StaticText6_->setText(localization::kSupportWnd33());
}

void newSoftwareWnd::StaticText7_Open()
{
    StaticText7_->setText(localization::kSupportWnd35());
}

void newSoftwareWnd::okBtn_Open()
{
    okBtn_->setText(localization::kButtonOK());
}

void newSoftwareWnd::cancelBtn_Open()
{
    cancelBtn_->setText(localization::kButtonCancel());
}

void newSoftwareWnd::siteNumRad_Action()
{
    // Switching back from Unlimited starts the count at 1 again.
    siteLicenseNumEF_->setText(QStringLiteral("1"));
    siteLicenseNumEF_->setEnabled(true);
}

void newSoftwareWnd::siteUnlimitedRad_Action()
{
    // The empty count is later rewritten to "1" by okBtn_Action, but fields.unlimited still
    // records Unlimited.
    siteLicenseNumEF_->clear();
    siteLicenseNumEF_->setEnabled(false);
}

void newSoftwareWnd::presetLicences(const QString &licences)
{
    // Only the register's text for an unlimited count selects Unlimited; any other cell text goes
    // into the count field as is.
    if (licences == registerRows::kUnlimited) {
        siteUnlimitedRad_->setChecked(true);
        siteUnlimitedRad_Action();
    } else {
        siteNumRad_->setChecked(true);
        siteLicenseNumEF_->setEnabled(true);
        siteLicenseNumEF_->setText(licences);
    }
}

void newSoftwareWnd::prepareEdit(const QStringList &cells)
{
    // This title is what okBtn_Action turns into the edit mode.
    setWindowTitle(localization::kWndTitle09());
    // Trimmed the same way as a stored title, so the row and the entry compare alike.
    titleEF_->setText(softwareRegister::trimmedTitle(cells.value(0)));
    versionEF_->setText(cells.value(1));
    serialnumberEF_->setText(cells.value(2));
    presetLicences(cells.value(6));
    manufacturerEF_->setText(cells.value(7));
    supportNumEF_->setText(cells.value(8));
    supportURLEF_->setText(cells.value(9));
    notesEF_->setText(cells.value(10));
}

void newSoftwareWnd::prepareUpgrade(const QStringList &cells)
{
    // The upgrade's title; version and serial number start empty for the newer entry.
    setWindowTitle(localization::kWndTitle12());
    titleEF_->setText(softwareRegister::trimmedTitle(cells.value(0)));
    versionEF_->clear();
    serialnumberEF_->clear();
    presetLicences(cells.value(6));
    // The rows below the cut fall outside the shorter window and are left as they are.
    setFixedSize(kWidth, kHeight - kUpgradeCut);
    // OK and Cancel keep their distance to the bottom edge.
    okBtn_->move(okBtn_->x(), kButtonTop - kUpgradeCut);
    cancelBtn_->move(cancelBtn_->x(), kButtonTop - kUpgradeCut);
    // The licence group lies above the cut, so it is hidden; it keeps the row's licences, which OK
    // still sends.
    for (QWidget *hidden :
         {static_cast<QWidget *>(siteLicenseNumEF_), static_cast<QWidget *>(siteUnlimitedRad_),
          static_cast<QWidget *>(siteNumRad_), static_cast<QWidget *>(GroupBox1_)})
        hidden->hide();
}

void newSoftwareWnd::okBtn_Action()
{
    // A count below 1, or no number at all, stands for one licence.
    if (vantor::figureValue(siteLicenseNumEF_->text()) < 1)
        siteLicenseNumEF_->setText(QStringLiteral("1"));
    const registerCommands::Mode mode = registerCommands::modeOfTitle(windowTitle());
    registerCommands::DialogFields fields;
    fields.title = titleEF_->text();
    fields.version = versionEF_->text();
    fields.serialnumber = serialnumberEF_->text();
    fields.unlimited = siteUnlimitedRad_->isChecked();
    fields.count = siteLicenseNumEF_->text();
    // An upgrade sends only title, version, serial number and licences; the other fields stay
    // empty.
    if (mode != registerCommands::Mode::upgrade) {
        fields.manufacturer = manufacturerEF_->text();
        fields.supportNum = supportNumEF_->text();
        fields.supportURL = supportURLEF_->text();
        fields.notes = notesEF_->text();
    }
    // No linked list: the commit gets an empty selection.
    const QStringList selected = registerList_ ? registerList_->selectedSoftwareRow() : QStringList();
    const registerCommands::CommitResult result =
        registerCommands::commit(globalCode::softwareList, mode, fields, selected);
    // The dialog stays open so the count can be changed.
    if (result == registerCommands::CommitResult::countTooLarge) {
        globalCode::ui().beep();
        return;
    }
    // The list is reloaded only after a commit that stored something, and only when still linked.
    if (result == registerCommands::CommitResult::committed && registerList_)
        registerList_->reloadSoftwareList();
    // Any other result also closes the dialog, but only a commit marks the document changed.
    accept();
    if (result == registerCommands::CommitResult::committed)
        globalCode::gDocumentChanged = true;
}

void newSoftwareWnd::cancelBtn_Action()
{
    reject();
}

void newSoftwareWnd::closeEvent(QCloseEvent *event)
{
    // Kept in step with the finished handler, so closed_ is set however the window goes.
    closed_ = true;
    QDialog::closeEvent(event);
}
