// Fetching a POP3 mailbox from a real server on loopback (Dovecot, started by tests/mailpeers/start.sh;
// bench/mail_bench.sh starts it, runs this and stops it), against curl fetching the same mailbox in the
// same run. Every repetition starts from a mailbox filled anew, outside the measured time, which covers
// the whole dialogue from the connection to the server's answer to QUIT.
//
// FetchMailbox/1000/4096: a Get Mail of 1,000 messages of 4 KB: each retrieved (RETR) and cut into a
// request in the document, then each deleted (DELE), then QUIT, after which the mailbox is empty.
// FetchMailboxKeep/1000/4096: the same with deletion off: RETR of each, then QUIT.
// CurlMailbox/1000/4096: curl doing what the Get Mail does, in one process over one connection:
// RETR of the 1,000 (pop3://127.0.0.1:PORT/[1-1000]), then DELE of each (-X DELE -I, after --next),
// then QUIT; process start included.
// CurlMailboxKeep/1000/4096: curl's RETR of the 1,000 alone, then QUIT.
// The same four with /1/20971520: one message of 20 MB.
// StoreRequest/1000000 and /40000000: one fetched request with a Subject of 1 or 40 million characters
// cut and stored, as the fetch does when its last piece arrives; no server.

#include "document/globalcode.h"
#include "mailbox/maildialogue.h"
#include "mailbox/mailmethods.h"
#include "mailbox/mailview.h"
#include "mailbox/requestindex.h"
#include "realpeers.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpSocket>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace
{

class QuietView final : public MailView
{
  public:
    QString status;
    void setStatus(const QString &text) override { status = text; }
    void showStatus(bool) override {}
    void showWheel(bool) override {}
    void enableGetMail(bool) override {}
    void enableComplete(bool) override {}
    void displayMessages(const MessageRef &) override {}
    void startTimer(int) override {}
    void stopTimer() override {}
};

// One message of about the size asked for: a few headers, then lines of 76 characters.
QByteArray message(int number, qsizetype size)
{
    QByteArray text = "From: Vud Odu <vud@example.org>\r\nSubject: Request " + QByteArray::number(number) +
                      ":PC-" + QByteArray::number(number % 50) +
                      "\r\nDate: Mon, 2 Apr 2007 10:20:30 +0200\r\n\r\n";
    const QByteArray line = QByteArray(76, 'x') + "\r\n";
    while (text.size() + line.size() <= size)
        text += line;
    return text;
}

// The messages in the mailbox, read or not.
int messagesOnServer(const QDir &maildir)
{
    int count = 0;
    for (const char *folder : {"new", "cur"})
        count += int(QDir(maildir.filePath(folder)).entryList(QDir::Files).size());
    return count;
}

// Makes the mailbox hold exactly count messages of the size, under names it has not seen before: the
// server keeps what it knows of a name. False when there is no server.
bool fillMailbox(const QHash<QString, QString> &peers, int count, qsizetype size)
{
    static int fills = 0;
    const QDir maildir(peers.value("VANTOR_POP3_MAILDIR"));
    if (!maildir.exists())
        return false;
    for (const char *folder : {"new", "cur"}) {
        QDir sub(maildir.filePath(folder));
        for (const QString &name : sub.entryList(QDir::Files))
            sub.remove(name);
    }
    ++fills;
    for (int i = 1; i <= count; ++i) {
        QFile file(maildir.filePath(QStringLiteral("new/%1.%2.bench").arg(fills).arg(i, 6, 10, QChar(u'0'))));
        if (!file.open(QIODevice::WriteOnly) || file.write(message(i, size)) < 0)
            return false;
    }
    return true;
}

// A Get Mail, or with keep the same fetch with deletion off.
void fetchMailbox(benchmark::State &state, bool keep)
{
    const auto peers = realPeers();
    const int count = int(state.range(0));
    const QDir maildir(peers.value("VANTOR_POP3_MAILDIR"));
    QuietView view;
    QTcpSocket socket;
    MailDialogue dialogue(view, socket);
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] { dialogue.dataAvailable(); });
    QObject::connect(&socket, &QTcpSocket::errorOccurred, [&] { dialogue.socketError(); });
    mailMethods::gServer = QStringLiteral("127.0.0.1");
    mailMethods::gLogin = peers.value("VANTOR_POP3_USER");
    mailMethods::gPassword = peers.value("VANTOR_POP3_PASSWORD");
    dialogue.pop3Port = peers.value("VANTOR_POP3_PORT").toUShort();
    const QString done = count == 1 ? QStringLiteral("You have 1 new message.")
                                    : QStringLiteral("You have %1 new messages.").arg(count);
    for (auto _ : state) {
        if (!fillMailbox(peers, count, state.range(1))) {
            state.SkipWithError("no POP3 server: run bench/mail_bench.sh");
            break;
        }
        mailMethods::messages.clear();
        QElapsedTimer clock;
        clock.start();
        // As the get-mail button starts it: deletion on.
        dialogue.initializePOP();
        if (keep)
            mailMethods::gDeleteMsg = false;
        while (dialogue.running())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        const int left = messagesOnServer(maildir);
        if (view.status != done || mailMethods::messages.size() != count || left != (keep ? count : 0)) {
            state.SkipWithError(
                qPrintable(QStringLiteral("the fetch ended with \"%1\", %2 requests, %3 left on "
                                          "the server")
                               .arg(view.status)
                               .arg(mailMethods::messages.size())
                               .arg(left)));
            break;
        }
    }
    mailMethods::resetMailbox();
}

void BM_FetchMailbox(benchmark::State &state)
{
    fetchMailbox(state, false);
}

void BM_FetchMailboxKeep(benchmark::State &state)
{
    fetchMailbox(state, true);
}

// curl retrieving the mailbox over one connection, and with keep false deleting each message after.
void curlMailbox(benchmark::State &state, bool keep)
{
    const auto peers = realPeers();
    const int count = int(state.range(0));
    const QDir maildir(peers.value("VANTOR_POP3_MAILDIR"));
    const QString curl = QStandardPaths::findExecutable(QStringLiteral("curl"));
    if (curl.isEmpty()) {
        state.SkipWithError("no curl");
        return;
    }
    const QString url = QStringLiteral("pop3://127.0.0.1:%1/").arg(peers.value("VANTOR_POP3_PORT")) +
                        (count == 1 ? QStringLiteral("1") : QStringLiteral("[1-%1]").arg(count));
    const QStringList common{"-s", "-S", "--fail", "-u",
                             peers.value("VANTOR_POP3_USER") + u':' + peers.value("VANTOR_POP3_PASSWORD")};
    QStringList arguments = common + QStringList{url};
    // --next keeps the connection: the DELE commands follow the RETR commands on it, and QUIT ends it.
    if (!keep)
        arguments += QStringList{"--next"} + common + QStringList{"-X", "DELE", "-I", url};
    for (auto _ : state) {
        if (!fillMailbox(peers, count, state.range(1))) {
            state.SkipWithError("no POP3 server: run bench/mail_bench.sh");
            break;
        }
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        QElapsedTimer clock;
        clock.start();
        process.start(curl, arguments);
        const bool finished = process.waitForFinished(120000);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        const int left = messagesOnServer(maildir);
        if (!finished || process.exitCode() != 0 || left != (keep ? count : 0)) {
            state.SkipWithError(
                qPrintable(QStringLiteral("curl failed or left %1 messages on the server").arg(left)));
            break;
        }
    }
}

void BM_CurlMailbox(benchmark::State &state)
{
    curlMailbox(state, false);
}

void BM_CurlMailboxKeep(benchmark::State &state)
{
    curlMailbox(state, true);
}

// One request whose Subject is the text "Printer jam " repeated to the length given, as RETR returns it.
QByteArray hugeSubjectReply(qsizetype length)
{
    QByteArray subject;
    subject.reserve(length + 12);
    while (subject.size() < length)
        subject += "Printer jam ";
    subject.truncate(length);
    return "+OK\r\nFrom: Vud Odu <vud@example.org>\r\nSubject: " + subject +
           "\r\nDate: Mon, 2 Apr 2007 10:20:30 +0200\r\n\r\nPaper stuck.\r\n.\r\n";
}

// What the fetch does on the event-loop thread when the last piece of that request arrives: the reply cut
// into a request, the map's requests (100 of 4 KB beside it) asked whether they hold it, the request
// stored. No server is needed.
void BM_StoreRequest(benchmark::State &state)
{
    const QByteArray reply = hugeSubjectReply(state.range(0));
    mailMethods::resetMailbox();
    for (int i = 1; i <= 100; ++i)
        mailMethods::saveMail(QByteArrayView("+OK\r\n" + message(i, 4096) + ".\r\n"));
    const QList<MessageRef> before = mailMethods::messages;
    for (auto _ : state) {
        state.PauseTiming();
        mailMethods::messages = before;
        RequestIndex index;
        state.ResumeTiming();
        const MessageRef request = mailMethods::requestFromReply(reply);
        if (!index.holds(*request))
            mailMethods::storeRequest(request);
        benchmark::DoNotOptimize(mailMethods::messages.size());
    }
    if (mailMethods::messages.size() != 101 || mailMethods::messages.last()->headers.size() < state.range(0))
        state.SkipWithError("the request was not stored whole");
    mailMethods::resetMailbox();
}

// Milliseconds of the dialogue alone, each repetition's filling of the mailbox left out, with the
// fastest repetition beside the median: the machine is shared, and what others run on it only ever adds
// time.
void configure(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->ComputeStatistics(
            "min", [](const std::vector<double> &v) { return *std::min_element(v.begin(), v.end()); });
}

} // namespace

BENCHMARK(BM_FetchMailbox)->Args({1000, 4096})->Apply(configure);
BENCHMARK(BM_CurlMailbox)->Args({1000, 4096})->Apply(configure);
BENCHMARK(BM_FetchMailboxKeep)->Args({1000, 4096})->Apply(configure);
BENCHMARK(BM_CurlMailboxKeep)->Args({1000, 4096})->Apply(configure);
BENCHMARK(BM_FetchMailbox)->Args({1, 20 * 1024 * 1024})->Apply(configure);
BENCHMARK(BM_CurlMailbox)->Args({1, 20 * 1024 * 1024})->Apply(configure);
BENCHMARK(BM_FetchMailboxKeep)->Args({1, 20 * 1024 * 1024})->Apply(configure);
BENCHMARK(BM_StoreRequest)->Arg(1000000)->Arg(40000000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CurlMailboxKeep)->Args({1, 20 * 1024 * 1024})->Apply(configure);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
