#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

// The map files handed over to the running program, by the desktop at launch or by a later start: opened
// one after another in the order they came, each by the desktop open, which asks the save prompt first.
//
// A dialog acts on the map it was opened on, so no map is replaced under one: the files wait while
// anything holds them back, which is the start-up work not being over, one of them being opened, a
// question asked through UiServices that waits for its answer, a mail dialogue that runs, or a modal window
// that the window layer reports. Once what held them has ended they are opened at a later turn of the event
// loop, never in the middle of the code that asked the question.
class DesktopOpenQueue : public QObject
{
    Q_OBJECT

  public:
    explicit DesktopOpenQueue(QObject *parent = nullptr);

    // How the window layer tells that one of its modal windows (or anything that acts on the map when it
    // closes) is open. Without one, only the questions asked through UiServices hold the files.
    void setModalWindowCheck(std::function<bool()> check);

    // Queues the file; it is opened at a later turn of the event loop, once nothing holds it back.
    void add(const QString &path);
    // Opens the waiting files in order, now, for as long as nothing holds them back.
    void openWaiting();
    // Looks again at the next turn of the event loop, as what held the files back may have ended. Calls
    // that come before that turn are one look.
    void openLater();
    // Drops the waiting files and takes no more: the program ends.
    void stop();

    // Whether anything outside the queue holds the files back now.
    bool held() const;
    const QStringList &waiting() const { return waiting_; }

  private:
    QStringList waiting_;
    std::function<bool()> modalWindowOpen_;
    bool opening_ = false;
    bool stopped_ = false;
    bool lookPosted_ = false;
};
