#pragma once

#include "document/modalquestions.h"
#include "mailbox/mailmethods.h"
#include "mailbox/requestindex.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

class MailView;
class QTcpSocket;

// The help-request mailbox's two dialogues with mail servers over the window's one TCP socket: the
// fetch, which logs in to the map's POP3 mailbox, retrieves the messages into mailMethods::messages,
// deletes them on the server and logs off; and the reply, which mails one composed message over SMTP.
// Each dialogue is a chain of stages: at each the dialogue has sent one command (at the first, opened
// the connection) and waits for the reply to it. The working values live in mailMethods.
//
// One dialogue runs at a time: a start while one runs does nothing. A dialogue belongs to the map that was
// open when it started: while it runs it holds back the files handed over by a later start, as an open
// question does, and it is stopped before its map is closed or replaced. Account values and addresses that
// would split a command are refused before anything is sent. The time-out counts silence and
// near-silence: its period starts again only as the reply grows by kProgressBytes, so a server that
// trickles a byte now and then ends the stage as a silent one does. Every ending shows its text in the
// status and leaves the socket closed. No server can keep a dialogue reading without end: see below.
//
// A fetch lists the messages' sizes (LIST) before it retrieves any: a message listed larger than
// maxReplyBytes is not retrieved, stays on the server, and is counted in the end text. A message is
// measured as servers list it, without the dots the server doubled at the start of its lines, and with a
// line end as one byte, the least any server counts, so that every message listed within the limit is
// taken. One that comes larger than that all the same (a server that listed another size, or none) is
// read past without being held, stays on the server and is counted as one listed too large, and the fetch
// goes on with the next; only a reply that runs past maxFetchBytes ends the fetch, deleting nothing. A
// reply is held only while it may be a message within the limit: at most twice replyBound() bytes, the
// most such a message can come as (a line of its own for every byte).
//
// Every other reply is held to replyBound() bytes; one that grows past that ends the dialogue before
// anything is deleted.
//
// A fetch takes at most maxMessages messages and at most maxFetchBytes of them in all: the message whose
// listed size, or whose reply as it came, would take it past the bytes stays on the server, unless it is
// the first taken. It deletes only the messages it took, logs off and says that more wait; the next fetch
// takes the next ones. maxFetchBytes is at least maxReplyBytes, so that the first message of a fetch is
// bound by the reply bound alone.
//
// A message taken is stored as a request unless the map holds it already (RequestIndex); either way it is
// deleted on the server. So a fetch cut off before the server removed what it deleted stores nothing
// twice when the next fetch brings those messages again.
class MailDialogue
{
  public:
    MailDialogue(MailView &view, QTcpSocket &socket);
    ~MailDialogue();

    // The get-mail button: starts a fetch. The map counts as changed only when a request is stored.
    void getMailAction();
    // Start a fetch from mailMethods::gServer, or a reply through mailMethods::gSMTP, with a copy of the
    // map's account taken now. False when nothing started: a dialogue runs, or the account or the
    // addresses were refused (the status says why).
    bool initializePOP();
    // request names the request the reply answers, for the user to know it by should the reply be cut off.
    bool initializeSMTP(const QString &request = QString());

    // The socket's events and the time-out timer's action.
    void dataAvailable();
    void socketError();
    void timerAction();

    bool running() const;

    // Ends the running dialogue at once, sending nothing more: the connection is dropped. A fetch that has
    // not sent QUIT leaves every message on the server, which deletes only at a log-off it agreed to; the
    // requests it retrieved stay in the map. The status says so, or, when only the answer to QUIT was
    // missing, shows the end text the dialogue would have shown. A reply cut off before the server took
    // its message is also told in a message box naming the request: the stop comes before the map is
    // closed or replaced, and a status would go with the map's window or its tab.
    void stop();
    // Stops the dialogue that runs, in whichever window; nothing when none runs.
    static void stopRunning();

    // The stage steps' moves: to the next stage with its command, and to the end with its text.
    void changeStage(const QString &stage, const QString &command, const QString &status);
    void finish(const QString &text);

    // The most a reply may hold: a message of maxReplyBytes with the status line before it at its longest
    // and the end line after it, measured as a message is (see above).
    qsizetype replyBound() const { return maxReplyBytes + 512 + 5; }
    // The most bytes a RETR reply that measures within replyBound() can come as.
    qsizetype retrWireBound() const { return 2 * replyBound() + 16; }

    static constexpr int kTimeoutMilliseconds = 60000;
    // A stage's reply must grow by this much within the time-out's period, or the stage times out.
    static constexpr qsizetype kProgressBytes = 1024;
    static constexpr qsizetype kMaxReplyBytes = qsizetype(50) * 1024 * 1024;
    static constexpr int kMaxMessages = 1000;
    static constexpr qsizetype kMaxFetchBytes = qsizetype(200) * 1024 * 1024;

    // The ports the dialogues connect to, the largest reply taken, the most one fetch takes, and the
    // clock of the reply's Date.
    quint16 pop3Port = 110;
    quint16 smtpPort = 25;
    qsizetype maxReplyBytes = kMaxReplyBytes;
    int maxMessages = kMaxMessages;
    qsizetype maxFetchBytes = kMaxFetchBytes;
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };

  private:
    void start(bool usingPop, const QString &host, quint16 port);
    void restartTimeout();
    void noteProgress(qint64 bytes);
    void clearReply();
    qint64 readIntoBuffer(qsizetype limit);
    void refuse(const QString &text);
    void serverError();
    bool popPositive();
    bool completeLine() const;
    int smtpReplyCode() const;
    bool smtpReplyIs(int expected);
    bool skipContinuationLines();
    QString messageId() const;

    void popConnect();
    void popUser();
    void popPass();
    void popStat();
    void popList(qsizetype searchFrom);
    void popRetrieveNext();
    void readRetr();
    void popRetr(qsizetype searchFrom);
    qsizetype measuredReply();
    void passOver();
    void passedOver();
    void popTake(QByteArrayView reply);
    void popNext();
    void popDeleteTaken();
    void popDele();
    void popQuit(const QString &endText);
    QString popEndText() const;

    void smtpConnect();
    void smtpHelo();
    void smtpMail();
    void smtpRcpt();
    void smtpData();
    void smtpConfirm();
    void smtpQuit();

    MailView &view_;
    QTcpSocket &socket_;
    // The account as it stood when the running dialogue started: an account applied meanwhile is the next
    // dialogue's, and its login and password never go to the server this one talks to.
    mailMethods::MailAccount account_;
    // The request the running reply answers, as initializeSMTP was told it.
    QString replyRequest_;
    // The dialogue that runs now, if any, and its hold on the files handed over meanwhile.
    static inline MailDialogue *runningDialogue_ = nullptr;
    std::optional<ModalQuestions::Asking> holdsMap_;
    // A multi-line SMTP reply judged at its first line: its further lines are still to be dropped.
    bool skipping_ = false;
    RequestIndex stored_;
    // The bytes received since the time-out's period last began.
    qsizetype progress_ = 0;
    // The RETR reply held in gBuffer, as far as it has been measured: the bytes looked at for line ends,
    // and the CR LF line ends and the doubled dots at line starts among them.
    qsizetype measuredTo_ = 0;
    qsizetype lineEnds_ = 0;
    qsizetype doubledDots_ = 0;
    // A RETR reply being read past, unheld: its bytes so far. gBuffer keeps only its last four bytes, where
    // the end line may have begun.
    bool passingOver_ = false;
    qsizetype passedBytes_ = 0;
};
