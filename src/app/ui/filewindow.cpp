/*
 * Runs the frameless start window shown while no map is open. It has New, Open and Quit and, below
 * a separator, the page-size fields for a new map. It opens 270 high, hiding everything below the
 * separator at 271. New grows it to 350 and makes OK the default button; Open shrinks it again
 * before choosing a map. The window is a menu client for its whole life and enables only Quit. Any
 * close not made by the program is handled as Quit, and the close marks the start window as
 * initialized, which the loading window checks before showing it.
 */
#include "app/ui/filewindow.h"

#include "app/desktopopen.h"
#include "app/projectpictures.h"
#include "app/ui/finderfileinterface.h"
#include "app/ui/menu.h"
#include "document/globalcode.h"
#include "document/newmap.h"
#include "document/uiservices.h"
#include "render/pixelfont.h"
#include "strings/localization.h"
#include "widgets/numerickeyfilter.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace
{

QLabel *iconCanvas(QWidget *parent, const char *name, int left, PictureRef picture)
{
    auto *canvas = new QLabel(parent);
    canvas->setObjectName(QString::fromLatin1(name));
    // A 70x70 icon above the button that shares its left edge.
    canvas->setGeometry(left, 152, 70, 70);
    canvas->setFocusPolicy(Qt::NoFocus);
    // A picture that failed to load leaves the canvas blank.
    if (picture)
        canvas->setPixmap(QPixmap::fromImage(*picture));
    return canvas;
}

QPushButton *choiceButton(QWidget *parent, const char *name, int left, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFont(pixelFont(11, QStringLiteral("System")));
    button->setGeometry(left, 227, 70, 20);
    // Focus alone never makes a button respond to Return; only newOKBtn_ does, through
    // keyPressEvent.
    button->setAutoDefault(false);
    return button;
}

} // namespace

FileWindow *FileWindow::instance()
{
    if (isOpen())
        return openWindow();
    FileWindow *window = adopt(new FileWindow);
    window->show();
    window->Event_Open();
    return window;
}

void FileWindow::closeIfOpen()
{
    if (!isOpen())
        return;
    FileWindow *window = openWindow();
    // dismissing_ makes closeEvent accept without treating the close as the user's Quit.
    window->dismissing_ = true;
    window->close();
}

FileWindow::FileWindow()
{
    Layout();
    CreateControls();
    // Stays a menu client until the destructor unregisters it; WA_DeleteOnClose runs that
    // destructor after the window closes.
    registerMenuClient();
}

FileWindow::~FileWindow()
{
    unregisterMenuClient();
}

void FileWindow::Layout()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("FileWindow"));
    setWindowTitle(QStringLiteral("Vantor"));
    // A plain box: no title bar and no frame controls.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // 350 is the full height with the new-map fields; Event_Open cuts it to 270.
    setFixedSize(274, 350);
}

void FileWindow::CreateControls()
{
    splashWell_ = new QLabel(this);
    splashWell_->setObjectName(QStringLiteral("splashWell"));
    // Set 3 points outside the top-left corner, so the 280-wide well overhangs the 274-wide window
    // by 3 on each side.
    splashWell_->setGeometry(-3, -3, 280, 120);
    splashWell_->setAlignment(Qt::AlignCenter);
    if (const PictureRef splash = projectPictures::Vantorsplashscreen())
        splashWell_->setPixmap(QPixmap::fromImage(*splash));

    PushButton1_ = choiceButton(this, "PushButton1", 20, localization::kButtonNew());
    PushButton2_ = choiceButton(this, "PushButton2", 102, localization::kButtonOpen());

    StaticText1_ = new QLabel(localization::kSupportWnd12(), this);
    StaticText1_->setObjectName(QStringLiteral("StaticText1"));
    StaticText1_->setFont(pixelFont(14, QStringLiteral("System"), true));
    StaticText1_->setGeometry(0, 125, 274, 20);
    StaticText1_->setAlignment(Qt::AlignCenter);

    PushButton3_ = choiceButton(this, "PushButton3", 184, localization::kButtonQuit());

    // The default unit of new maps decides the captions and the numbers offered, as OK reads them.
    const globalCode::NewPageFields offered = globalCode::newPageFields();

    StaticText2_ = new QLabel(offered.widthLabel, this);
    StaticText2_->setObjectName(QStringLiteral("StaticText2"));
    StaticText2_->setFont(pixelFont(9, QStringLiteral("geneva")));
    StaticText2_->setGeometry(20, 292, 100, 16);
    StaticText2_->setWordWrap(true);

    newOKBtn_ = new QPushButton(localization::kButtonOK(), this);
    newOKBtn_->setObjectName(QStringLiteral("newOKBtn"));
    newOKBtn_->setFont(pixelFont(9, QStringLiteral("geneva")));
    newOKBtn_->setGeometry(194, 313, 60, 20);
    newOKBtn_->setAutoDefault(false);

    pageWidthEF_ = new QLineEdit(offered.number, this);
    pageWidthEF_->setObjectName(QStringLiteral("pageWidthEF"));
    pageWidthEF_->setFont(pixelFont(9, QStringLiteral("Geneva")));
    pageWidthEF_->setGeometry(127, 289, 50, 18);
    NumericKeyFilter::install(pageWidthEF_, 5);

    StaticText3_ = new QLabel(offered.heightLabel, this);
    StaticText3_->setObjectName(QStringLiteral("StaticText3"));
    StaticText3_->setFont(pixelFont(9, QStringLiteral("geneva")));
    StaticText3_->setGeometry(20, 318, 100, 16);
    StaticText3_->setWordWrap(true);

    pageHeightEF_ = new QLineEdit(offered.number, this);
    pageHeightEF_->setObjectName(QStringLiteral("pageHeightEF"));
    pageHeightEF_->setFont(pixelFont(9, QStringLiteral("Geneva")));
    pageHeightEF_->setGeometry(127, 315, 50, 18);
    NumericKeyFilter::install(pageHeightEF_, 5);

    // The lefts 102, 184 and 20 match the Open, Quit and New buttons, putting each icon over its
    // button.
    Canvas1_ = iconCanvas(this, "Canvas1", 102, projectPictures::dialogiconsopen());
    Canvas2_ = iconCanvas(this, "Canvas2", 184, projectPictures::dialogiconsquit());
    Canvas3_ = iconCanvas(this, "Canvas3", 20, projectPictures::dialogiconsnew());

    Separator1_ = new QFrame(this);
    Separator1_->setObjectName(QStringLiteral("Separator1"));
    Separator1_->setFrameShape(QFrame::HLine);
    Separator1_->setFrameShadow(QFrame::Sunken);
    Separator1_->setGeometry(20, 271, 234, 4);

    // Tab runs New, Open, Quit, OK, width, height.
    setTabOrder(PushButton1_, PushButton2_);
    setTabOrder(PushButton2_, PushButton3_);
    setTabOrder(PushButton3_, newOKBtn_);
    setTabOrder(newOKBtn_, pageWidthEF_);
    setTabOrder(pageWidthEF_, pageHeightEF_);

    connect(PushButton1_, &QPushButton::clicked, this, &FileWindow::PushButton1_Action);
    connect(PushButton2_, &QPushButton::clicked, this, &FileWindow::PushButton2_Action);
    connect(PushButton3_, &QPushButton::clicked, this, &FileWindow::PushButton3_Action);
    connect(newOKBtn_, &QPushButton::clicked, this, &FileWindow::newOKBtn_Action);

    // The quit command's shortcut works here; the window shows no menu bar of its own.
    if (QAction *quit = Menu::instance()->item(QStringLiteral("FileQuit")))
        addAction(quit);
}

void FileWindow::Event_Open()
{
    // At 270 the separator (271) and the fields below it (289 to 333) fall outside the window.
    setFixedHeight(270);
    globalCode::gFileWndOpen = true;
}

void FileWindow::PushButton1_Action()
{
    setFixedHeight(350);
    PushButton1_->setEnabled(false);
    // Makes Return press OK (see keyPressEvent) while the fields are showing.
    newOKBtn_->setDefault(true);
}

void FileWindow::PushButton2_Action()
{
    // Collapses the new-map part and gives Return back before the chooser opens.
    setFixedHeight(270);
    update();
    PushButton1_->setEnabled(true);
    newOKBtn_->setDefault(false);

    const QString path = globalCode::ui().chooseOpenFile(QStringLiteral("vantor_doc"));
    // A cancelled chooser leaves the window collapsed and open.
    if (path.isEmpty())
        return;
    // A map that cannot be read leaves the start window, so the user can try again.
    if (globalCode::readMapIntoWindow(path))
        closeIfOpen();
}

void FileWindow::newOKBtn_Action()
{
    // The new map closes this window; a page too large leaves it as it is, fields as typed.
    globalCode::makeNewMap(pageWidthEF_->text(), pageHeightEF_->text(),
                           globalCode::NewMapOrigin::startWindow);
}

void FileWindow::PushButton3_Action()
{
    // quitApplication may not end up quitting; closeEvent checks isQuitting afterwards for this
    // reason.
    App()->quitApplication();
}

void FileWindow::enableMenuItems(Menu &menu)
{
    // Quit is the only item this window enables.
    if (QAction *quit = menu.item(QStringLiteral("FileQuit")))
        quit->setEnabled(true);
}

bool FileWindow::menuAction(const QString &)
{
    // Returns false: this window handles no menu command itself.
    return false;
}

void FileWindow::keyPressEvent(QKeyEvent *event)
{
    // Return presses OK once New has made it the default button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && newOKBtn_->isDefault()) {
        // Pressing the button runs its click handler, which reads the fields.
        newOKBtn_->click();
        return;
    }
    // Every other key goes on to the default handling.
    QWidget::keyPressEvent(event);
}

void FileWindow::closeEvent(QCloseEvent *event)
{
    // Without a map this is the program's only window: closing it any other way than the program does
    // is the user's Quit, or the program would run on with no window at all.
    const auto quitting = [] { return App() && App()->isQuitting(); };
    // For example, a close from the window system while no quit is under way runs Quit first. When
    // the close came from the program (closed_, dismissing_ or quitting), this step is skipped.
    if (!closed_ && !dismissing_ && !quitting()) {
        PushButton3_Action();
        if (!quitting()) {
            // The quit was declined, so the window stays open.
            event->ignore();
            return;
        }
    }
    event->accept();
    // A second close event is accepted but does nothing more.
    if (closed_)
        return;
    closed_ = true;
    Event_Close();
}

void FileWindow::Event_Close()
{
    globalCode::gFileWndOpen = false;
    // Once set, it stays set, so a later close of the loading window or about box no longer calls
    // showStartWindow.
    globalCode::gFileWndInitialized = true;
}
