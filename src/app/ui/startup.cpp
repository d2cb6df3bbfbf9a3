#include "app/ui/startup.h"

#include "app/appfolders.h"
#include "app/instancechannel.h"
#include "app/ui/aboutboxwnd.h"
#include "app/ui/desktopservices.h"
#include "app/ui/finderfileinterface.h"
#include "app/ui/menu.h"
#include "document/documentview.h"
#include "document/filetypes.h"
#include "document/uiservices.h"
#include "mainwindow/mainwnd.h"
#include "printing/ui/printdialog.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QTimer>

#include <csignal>

namespace startup
{

void _InitFileTypes()
{
    FileTypes::_Initialize();
    imageTypes::_Initialize();
}

void _NewAppInstance()
{
    App()->menuBar();
}

void _ApplicationAddMenuHandlers() {}

void _MakeDefaultView()
{
    aboutBoxWnd::instance();
}

void _Startup()
{
    _InitFileTypes();
    _NewAppInstance();
    _ApplicationAddMenuHandlers();
    _MakeDefaultView();
}

void ignoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

int _Main(int argc, char **argv)
{
    // Before anything is written, the toolkit's own caches included.
    ignoreFileSizeSignal();
    finderFileInterface app(argc, argv);
    // The installed icon theme's copy comes first; run from the build folder there is none, so the
    // program's own copy in its resources folder stands in.
    app.setWindowIcon(
        QIcon::fromTheme(QStringLiteral("vantor"),
                         QIcon(QDir(appFolders::resourcesFolder()).filePath(QStringLiteral("vantor.png")))));

    // Every argument is a map file, as the desktop hands them over; "--" ends any options.
    QStringList files;
    const QStringList arguments = app.arguments().mid(1);
    for (const QString &argument : arguments)
        if (argument != QLatin1String("--"))
            files.append(QFileInfo(argument).absoluteFilePath());

    InstanceChannel channel;
    if (channel.handOver(files))
        return 0;
    channel.listen();
    app.listenForLaterStarts(&channel);

    DesktopServices services;
    globalCode::setUiServices(&services);
    globalCode::setMainWindowProvider(&mainWnd::provide);
    printing::setPagePrinter(&printing::printOnChosenPrinter);

    _Startup();
    app.Event_Open();
    for (const QString &file : files)
        app.Event_OpenDocument(file);
    // The start-up work is over: the files given at launch are read as the event loop begins.
    QTimer::singleShot(0, &app, &finderFileInterface::openQueuedDocuments);

    const int status = app.exec();
    printing::setPagePrinter(nullptr);
    globalCode::setMainWindowProvider(nullptr);
    globalCode::setUiServices(nullptr);
    return status;
}

} // namespace startup
