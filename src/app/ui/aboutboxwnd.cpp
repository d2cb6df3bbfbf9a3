/*
 * Runs the one small window that is first the loading window and later the about box. instance()
 * reuses an open window or builds one, shows it and runs Event_Open. The first time, Event_Open
 * does the start-up work and fills the icon library through this window's progress hooks: showText
 * puts each step's text in progressFld_, and pause records the step in the hidden bar and lets the
 * event loop run. After the library returns, the single-shot delay timer closes the window. The
 * about command instead hides the progress line and shows OK, and that window closes only through
 * OK.
 */
#include "app/ui/aboutboxwnd.h"

#include "app/appfolders.h"
#include "app/maker.h"
#include "app/preferences.h"
#include "app/projectpictures.h"
#include "app/ui/finderfileinterface.h"
#include "document/globalcode.h"
#include "document/uiservices.h"
#include "render/pixelfont.h"
#include "strings/localization.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace
{

// Each pause calls processEvents this many times plus one, because the loop runs from 0 through
// the value: 2000 gives 2001 calls, and the 0 set by tests still gives one.
int yieldsPerPause = 2000;

// The maker's name drawn as a link to the maker's home page: it shifts a point when pressed, and a
// release inside it opens the page.
class UrlCanvas final : public QWidget
{
  public:
    explicit UrlCanvas(QWidget *parent) : QWidget(parent)
    {
        // Takes no keyboard focus, so Tab never stops on the link; it answers the mouse only.
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_Hover);
    }

  protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(QColor(0, 0, 255));
        painter.setFont(pixelFont(9, QStringLiteral("Geneva")));
        // One line's height, measured from a word-wrapped "f". The name's baseline is drawn three
        // points above it, so the text fits the 13-high canvas.
        const int h = painter.fontMetrics()
                          .boundingRect(QRect(0, 0, 100, 1000), Qt::TextWordWrap, QStringLiteral("f"))
                          .height();
        painter.drawText(0, h - 3, maker::name());
    }
    void enterEvent(QEnterEvent *) override { setCursor(projectPictures::pointerFingerCurs()); }
    void leaveEvent(QEvent *) override { unsetCursor(); }
    void mousePressEvent(QMouseEvent *event) override
    {
        // The one-point shift down and right is the pressed look; the release moves it back.
        if (event->button() == Qt::LeftButton)
            move(pos() + QPoint(1, 1));
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        // Moves back before the position test, so the canvas returns even when the release falls
        // outside it. A press dragged off the name releases outside and opens nothing.
        move(pos() - QPoint(1, 1));
        const QPoint at = event->position().toPoint();
        if (at.x() >= 0 && at.x() < width() && at.y() >= 0 && at.y() < height())
            globalCode::ui().openWebPage(maker::homePage());
    }
};

} // namespace

aboutBoxWnd *aboutBoxWnd::instance()
{
    // An open window is returned as it is, so Event_Open never runs twice on it and loading never
    // restarts.
    if (isOpen())
        return openWindow();
    aboutBoxWnd *window = adopt(new aboutBoxWnd);
    window->show();
    window->Event_Open();
    return window;
}

bool aboutBoxWnd::isLoadingWindow() const
{
    // OK is hidden when the window is made and shown only by the about command, so a hidden OK
    // marks the loading role.
    return okBtn_->isHidden();
}

void aboutBoxWnd::setYieldsPerPause(int yields)
{
    yieldsPerPause = yields;
}

aboutBoxWnd::aboutBoxWnd()
{
    Layout();
    CreateControls();
}

void aboutBoxWnd::Layout()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("aboutBoxWnd"));
    setWindowTitle(QStringLiteral("Vantor"));
    // A modal dialog without a close box; it may be minimised with the application.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(300, 215);
}

void aboutBoxWnd::CreateControls()
{
    okBtn_ = new QPushButton(localization::kButtonOK(), this);
    okBtn_->setObjectName(QStringLiteral("okBtn"));
    okBtn_->setGeometry(227, 180, 60, 20);
    okBtn_->setFont(pixelFont(9, QStringLiteral("Geneva")));
    okBtn_->setDefault(true);
    // Stays hidden in the loading role; isLoadingWindow reads exactly this.
    okBtn_->hide();
    connect(okBtn_, &QPushButton::clicked, this, &aboutBoxWnd::okBtn_Action);

    textFld_ = new QLabel(QStringLiteral("Made by"), this);
    textFld_->setObjectName(QStringLiteral("textFld"));
    textFld_->setGeometry(13, 123, 140, 20);
    textFld_->setFont(pixelFont(9, QStringLiteral("Geneva")));
    textFld_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    splashWell_ = new QLabel(this);
    splashWell_->setObjectName(QStringLiteral("splashWell"));
    splashWell_->setGeometry(10, 5, 280, 120);
    splashWell_->setAlignment(Qt::AlignCenter);
    if (const PictureRef splash = projectPictures::Vantorsplashscreen())
        splashWell_->setPixmap(QPixmap::fromImage(*splash));

    delayTimer_ = new QTimer(this);
    delayTimer_->setObjectName(QStringLiteral("delayTimer"));
    // Started only after the icon library has loaded; 500 ms later it closes the window.
    delayTimer_->setInterval(500);
    delayTimer_->setSingleShot(true);
    connect(delayTimer_, &QTimer::timeout, this, &aboutBoxWnd::delayTimer_Action);

    // Keeps count of the loading pauses; never shown.
    loadingPBar_ = new QProgressBar(this);
    loadingPBar_->setObjectName(QStringLiteral("loadingPBar"));
    loadingPBar_->setGeometry(13, 153, 274, 12);
    // pause writes each step's value here. QProgressBar leaves the value unchanged when given a
    // number outside 0 to 110.
    loadingPBar_->setRange(0, 110);
    loadingPBar_->setValue(1);
    loadingPBar_->hide();

    progressFld_ = new QLabel(this);
    progressFld_->setObjectName(QStringLiteral("progressFld"));
    progressFld_->setGeometry(13, 154, 274, 20);
    progressFld_->setFont(pixelFont(9, QStringLiteral("Geneva")));
    progressFld_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Long progress text wraps within the 274-wide field instead of being cut off.
    progressFld_->setWordWrap(true);

    versionFld_ = new QLabel(QStringLiteral("ver."), this);
    versionFld_->setObjectName(QStringLiteral("versionFld"));
    versionFld_->setGeometry(218, 123, 63, 20);
    versionFld_->setFont(pixelFont(9, QStringLiteral("Geneva")));
    versionFld_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    urlCnvs_ = new UrlCanvas(this);
    urlCnvs_->setObjectName(QStringLiteral("urlCnvs"));
    urlCnvs_->setGeometry(81, 127, 139, 13);
    urlCnvs_->setAutoFillBackground(true);
}

void aboutBoxWnd::Event_Open()
{
    // The version is set on every open, the about box's included.
    versionFld_->setText(finderFileInterface::shortVersion());
    // gAppOpened is set only at the end of the first run. A later about box therefore skips all
    // start-up work and never starts the delay timer.
    if (globalCode::gAppOpened)
        return;

    globalCode::setApplicationDefaults();
    globalCode::gPageSetup = std::make_shared<QPrinter>();
    // The preferences folder is made before the file in it is read; mkpath also succeeds when the
    // folder already exists.
    QDir().mkpath(appFolders::preferencesFolder());
    globalCode::readPrefsFile(appFolders::preferencesFile());
    loadIconArrays();
    globalCode::gAppOpened = true;
}

void aboutBoxWnd::loadIconArrays()
{
    // Passes this window as the progress sink, so the library's showText and pause calls land in
    // the two hooks below. The timer starts only after this call returns.
    iconLibrary::loadIconArrays(*this);
    delayTimer_->start();
}

void aboutBoxWnd::showText(const QString &text)
{
    progressFld_->setText(text);
    // Repaints at once rather than on a later update, so the text shows even if no events are
    // processed before the next step.
    progressFld_->repaint();
}

void aboutBoxWnd::pause(int value)
{
    loadingPBar_->setValue(value);
    // Lets the window show itself and its text while the library loads; input waits until it is done.
    for (int i = 0; i <= yieldsPerPause; ++i)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void aboutBoxWnd::okBtn_Action()
{
    close();
}

void aboutBoxWnd::delayTimer_Action()
{
    close();
}

void aboutBoxWnd::reject()
{
    // Escape closes neither the loading window nor the about box.
}

void aboutBoxWnd::closeEvent(QCloseEvent *event)
{
    event->accept();
    // Timer, OK and the system can each close the window; closed_ lets Event_Close run for the
    // first close only.
    if (closed_)
        return;
    closed_ = true;
    Event_Close();
}

void aboutBoxWnd::Event_Close()
{
    finderFileInterface *app = App();
    // The start window is shown only when the application is not quitting, start-up has finished
    // and no start window has yet been closed (FileWindow sets gFileWndInitialized as it closes).
    // At start-up the loading window's close therefore leads to the start window; once a start
    // window has closed, an about box closes without showing one.
    if (app && !app->isQuitting() && globalCode::gAppOpened && !globalCode::gFileWndInitialized)
        globalCode::shell().showStartWindow();
}
