#include "mailbox/maildialogue.h"

#include "document/globalcode.h"
#include "document/textrules.h"
#include "document/uiservices.h"
#include "mailbox/largepages.h"
#include "mailbox/mailmethods.h"
#include "mailbox/mailview.h"
#include "strings/localization.h"
#include "strings/placeholders.h"

#include <QRandomGenerator>
#include <QTcpSocket>

using namespace mailMethods;

MailDialogue::MailDialogue(MailView &view, QTcpSocket &socket) : view_(view), socket_(socket) {}

MailDialogue::~MailDialogue()
{
    // The socket goes with the window that owns both; no dialogue outlives them.
    if (runningDialogue_ == this) {
        runningDialogue_ = nullptr;
        gDialogueRunning = false;
    }
}

bool MailDialogue::running() const
{
    return gDialogueRunning;
}

void MailDialogue::getMailAction()
{
    initializePOP();
}

bool MailDialogue::initializePOP()
{
    if (running())
        return false;
    if (breaksCommand(gServer) || breaksCommand(gLogin) || breaksCommand(gPassword)) {
        refuse(localization::kMainMessageComm22());
        return false;
    }
    gDeleteMsg = true;
    account_ = gAccount;
    start(true, account_.server, pop3Port);
    return true;
}

bool MailDialogue::initializeSMTP(const QString &request)
{
    if (running())
        return false;
    if (breaksCommand(gSMTP) || breaksCommand(fromUser)) {
        refuse(localization::kMainMessageComm22());
        return false;
    }
    if (!isSingleAddress(toUser)) {
        refuse(localization::kMainMessageComm23());
        return false;
    }
    account_ = gAccount;
    replyRequest_ = request.isEmpty() ? smtpSubject : request;
    start(false, account_.smtp, smtpPort);
    return true;
}

void MailDialogue::refuse(const QString &text)
{
    view_.setStatus(text);
    view_.showStatus(true);
}

void MailDialogue::start(bool usingPop, const QString &host, quint16 port)
{
    crlf = QStringLiteral("\r\n");
    view_.showWheel(true);
    view_.showStatus(true);
    view_.setStatus(localization::kMainMessageComm01());
    // Both buttons stay off until the dialogue ends: a second one would take over the socket.
    view_.enableComplete(false);
    restartTimeout();
    gStage = QStringLiteral("CONNECT");
    clearReply();
    gUsingPop = usingPop;
    gDialogueRunning = true;
    view_.enableGetMail(getMailAllowed());
    runningDialogue_ = this;
    holdsMap_.emplace();
    skipping_ = false;
    mailToDelete.clear();
    mailSizes.clear();
    mailStored = mailTooLarge = 0;
    // The map's requests are looked at afresh by each fetch.
    stored_.clear();
    socket_.abort();
    socket_.connectToHost(host, port);
}

void MailDialogue::restartTimeout()
{
    view_.stopTimer();
    view_.startTimer(kTimeoutMilliseconds);
    progress_ = 0;
}

// The time-out's period begins again only once the reply has grown by kProgressBytes since it last
// began: a server that sends a byte now and then is as good as silent.
void MailDialogue::noteProgress(qint64 bytes)
{
    progress_ += bytes;
    if (progress_ >= kProgressBytes)
        restartTimeout();
}

// A new stage's reply begins: nothing of it is held, measured or read past yet.
void MailDialogue::clearReply()
{
    gBuffer.clear();
    passingOver_ = false;
    measuredTo_ = lineEnds_ = doubledDots_ = 0;
}

void MailDialogue::changeStage(const QString &stage, const QString &command, const QString &status)
{
    restartTimeout();
    clearReply();
    view_.setStatus(status);
    gStage = stage;
    socket_.write((command + crlf).toUtf8());
}

void MailDialogue::finish(const QString &text)
{
    gDialogueRunning = false;
    if (runningDialogue_ == this)
        runningDialogue_ = nullptr;
    view_.setStatus(text);
    view_.stopTimer();
    socket_.abort();
    view_.showWheel(false);
    view_.showStatus(true);
    view_.enableGetMail(getMailAllowed());
    view_.displayMessages(nullptr);
    // Last: the files handed over meanwhile are opened at a later turn of the event loop.
    holdsMap_.reset();
}

void MailDialogue::stop()
{
    if (runningDialogue_ != this)
        return;
    const bool quitSent = vantor::sameText(gStage, u"QUIT");
    if (gUsingPop) {
        if (vantor::sameText(gStage, u"NOMAIL"))
            finish(localization::kMainMessageComm10());
        else
            finish(quitSent ? popEndText() : localization::kMainMessageComm26());
    } else {
        // The server took the message before QUIT was sent; before that it may or may not have.
        finish(quitSent ? localization::kMainMessageComm18() : localization::kMainMessageComm27());
        if (!quitSent)
            globalCode::ui().messageBox(localization::fillPlaceholders(
                localization::kMainMessageComm31(), {{u'X', replyRequest_}, {u'Y', toUser}}));
    }
}

void MailDialogue::stopRunning()
{
    if (runningDialogue_)
        runningDialogue_->stop();
}

void MailDialogue::serverError()
{
    QString said = QString::fromUtf8(gBuffer);
    // A server may repeat what it was sent; the password is never shown.
    if (!account_.password.isEmpty())
        said.replace(account_.password, QStringLiteral("********"));
    finish(localization::kMainMessageComm04() + said);
}

void MailDialogue::timerAction()
{
    if (running())
        finish(localization::kMainMessageComm03());
}

void MailDialogue::socketError()
{
    // The code, and the socket's own words for it.
    if (running())
        finish(localization::kMainMessageComm02() + QString::number(int(socket_.error())) +
               QStringLiteral(" (") + socket_.errorString() + u')');
}

// Reads what the socket holds straight into the buffer, up to limit bytes in all: a large message arrives
// in many pieces, and the buffer grows by doubling, not piece by piece, and never past the limit. The
// bytes read count for the time-out.
qint64 MailDialogue::readIntoBuffer(qsizetype limit)
{
    const qsizetype before = gBuffer.size();
    const qsizetype available = std::min<qint64>(std::max<qint64>(0, socket_.bytesAvailable()),
                                                 std::max<qsizetype>(0, limit - before));
    if (gBuffer.capacity() < before + available) {
        gBuffer.reserve(std::min(std::max(2 * gBuffer.capacity(), before + available), limit));
        preferLargePages(gBuffer.data(), gBuffer.capacity());
    }
    gBuffer.resize(before + available);
    const qint64 read = available ? socket_.read(gBuffer.data() + before, available) : 0;
    gBuffer.resize(before + std::max<qint64>(0, read));
    if (read > 0)
        noteProgress(read);
    return std::max<qint64>(0, read);
}

bool MailDialogue::completeLine() const
{
    return gBuffer.contains("\r\n");
}

void MailDialogue::dataAvailable()
{
    if (!running()) {
        socket_.readAll();
        return;
    }
    using Step = void (MailDialogue::*)();
    struct Stage {
        const char16_t *keyword;
        Step pop;
        Step smtp;
    };
    static const Stage stages[] = {
        {u"CONNECT", &MailDialogue::popConnect, &MailDialogue::smtpConnect},
        {u"USER", &MailDialogue::popUser, &MailDialogue::popUser},
        {u"PASS", &MailDialogue::popPass, &MailDialogue::popPass},
        {u"STAT", &MailDialogue::popStat, &MailDialogue::popStat},
        {u"LIST", nullptr, nullptr},
        {u"RETR", nullptr, nullptr},
        {u"DELE", &MailDialogue::popDele, &MailDialogue::popDele},
        {u"NOMAIL", nullptr, nullptr},
        {u"HELO", &MailDialogue::smtpHelo, &MailDialogue::smtpHelo},
        {u"MAIL", &MailDialogue::smtpMail, &MailDialogue::smtpMail},
        {u"RCPT", &MailDialogue::smtpRcpt, &MailDialogue::smtpRcpt},
        {u"DATA", &MailDialogue::smtpData, &MailDialogue::smtpData},
        {u"CONFIRM", &MailDialogue::smtpConfirm, &MailDialogue::smtpConfirm},
        {u"QUIT", nullptr, &MailDialogue::smtpQuit},
    };
    const Stage *stage = nullptr;
    for (const Stage &known : stages)
        if (vantor::sameText(gStage, QStringView(known.keyword))) {
            stage = &known;
            break;
        }
    if (!stage) {
        finish(localization::fillPlaceholders(localization::kMainMessageComm19(), {{u'X', gStage}}));
        return;
    }

    const QStringView keyword(stage->keyword);
    if (keyword == u"RETR") {
        readRetr();
        return;
    }
    // Nothing past the bound is read or made room for: a reply that passes it ends the dialogue with the
    // bound and a byte held.
    const qsizetype bound = replyBound();
    const qsizetype searchFrom = std::max<qsizetype>(0, gBuffer.size() - 4);
    if (readIntoBuffer(bound + 1) == 0 && gBuffer.isEmpty())
        return;
    if (gBuffer.size() > bound) {
        finish(localization::kMainMessageComm24());
        return;
    }

    if (keyword == u"LIST")
        popList(searchFrom);
    else if (keyword == u"NOMAIL")
        popQuit(localization::kMainMessageComm10());
    else if (keyword == u"QUIT" && gUsingPop)
        popQuit(popEndText());
    else
        (this->*(gUsingPop ? stage->pop : stage->smtp))();
}
