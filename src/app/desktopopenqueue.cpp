#include "app/desktopopenqueue.h"

#include "app/desktopopen.h"
#include "document/globalcode.h"
#include "document/modalquestions.h"

#include <QTimer>

DesktopOpenQueue::DesktopOpenQueue(QObject *parent) : QObject(parent)
{
    connect(&ModalQuestions::instance(), &ModalQuestions::allAnswered, this, &DesktopOpenQueue::openLater);
}

void DesktopOpenQueue::setModalWindowCheck(std::function<bool()> check)
{
    modalWindowOpen_ = std::move(check);
}

void DesktopOpenQueue::add(const QString &path)
{
    if (stopped_)
        return;
    waiting_.append(path);
    openLater();
}

bool DesktopOpenQueue::held() const
{
    // Before the start-up work is over the shared dialog and the defaults are not in place, and that work
    // would undo what a read set up.
    return !globalCode::gAppOpened || ModalQuestions::instance().open() > 0 ||
           (modalWindowOpen_ && modalWindowOpen_());
}

void DesktopOpenQueue::openWaiting()
{
    // One at a time: a file handed over while another waits for its save prompt joins the queue.
    if (opening_)
        return;
    opening_ = true;
    while (!waiting_.isEmpty() && !stopped_ && !held())
        globalCode::openDesktopDocument(waiting_.takeFirst());
    opening_ = false;
}

void DesktopOpenQueue::openLater()
{
    if (waiting_.isEmpty() || stopped_ || lookPosted_)
        return;
    lookPosted_ = true;
    QTimer::singleShot(0, this, [this] {
        lookPosted_ = false;
        openWaiting();
    });
}

void DesktopOpenQueue::stop()
{
    stopped_ = true;
    waiting_.clear();
}
