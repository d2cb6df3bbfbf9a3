// Fetching a POP3 mailbox from a real server on loopback (Dovecot, started by tests/mailpeers/start.sh;
// bench/mail_bench.sh starts it, runs this and stops it), against curl fetching the same mailbox in the
// same run.
//
// FetchMailbox/1000/4096: the get-mail fetch of 1,000 messages of 4 KB into the document, each message
// cut into a request; deletion off, so every repetition finds the same mailbox.
// CurlMailbox/1000/4096: curl retrieving the same 1,000 messages over one connection
// (pop3://127.0.0.1:PORT/[1-1000]), process start included.
// FetchMailbox/1/20971520 and CurlMailbox/1/20971520: one message of 20 MB.

#include "document/globalcode.h"
#include "mailbox/maildialogue.h"
#include "mailbox/mailmethods.h"
#include "mailbox/mailview.h"
#include "realpeers.h"

#include <QCoreApplication>
#include <QDir>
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
    void displayMessages(const QString &) override {}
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

// Makes the mailbox hold exactly count messages of the size; false when there is no server.
bool fillMailbox(const QHash<QString, QString> &peers, int count, qsizetype size)
{
    static std::pair<int, qsizetype> filled;
    const QDir maildir(peers.value("VANTOR_POP3_MAILDIR"));
    if (!maildir.exists())
        return false;
    if (filled == std::make_pair(count, size))
        return true;
    for (const char *folder : {"new", "cur"}) {
        QDir sub(maildir.filePath(folder));
        for (const QString &name : sub.entryList(QDir::Files))
            sub.remove(name);
    }
    for (int i = 1; i <= count; ++i) {
        QFile file(maildir.filePath(QStringLiteral("new/%1.bench").arg(i, 6, 10, QChar(u'0'))));
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(message(i, size));
    }
    filled = {count, size};
    return true;
}

void BM_FetchMailbox(benchmark::State &state)
{
    const auto peers = realPeers();
    const int count = int(state.range(0));
    if (!fillMailbox(peers, count, state.range(1))) {
        state.SkipWithError("no POP3 server: run bench/mail_bench.sh");
        return;
    }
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
        mailMethods::messages.clear();
        dialogue.initializePOP();
        // Deletion off: the mailbox stays as it is for the next repetition.
        mailMethods::gDeleteMsg = false;
        while (dialogue.running())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (view.status != done || mailMethods::messages.size() != count) {
            state.SkipWithError(qPrintable("the fetch ended with: " + view.status));
            return;
        }
    }
    mailMethods::resetMailbox();
}

void BM_CurlMailbox(benchmark::State &state)
{
    const auto peers = realPeers();
    const int count = int(state.range(0));
    const QString curl = QStandardPaths::findExecutable(QStringLiteral("curl"));
    if (curl.isEmpty() || !fillMailbox(peers, count, state.range(1))) {
        state.SkipWithError("no curl or no POP3 server: run bench/mail_bench.sh");
        return;
    }
    const QString url = QStringLiteral("pop3://127.0.0.1:%1/").arg(peers.value("VANTOR_POP3_PORT")) +
                        (count == 1 ? QStringLiteral("1") : QStringLiteral("[1-%1]").arg(count));
    const QStringList arguments{"-s",
                                "-S",
                                "--fail",
                                "-u",
                                peers.value("VANTOR_POP3_USER") + u':' + peers.value("VANTOR_POP3_PASSWORD"),
                                url};
    for (auto _ : state) {
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(curl, arguments);
        if (!process.waitForFinished(120000) || process.exitCode() != 0) {
            state.SkipWithError("curl failed");
            return;
        }
    }
}

// Wall time in milliseconds, with the fastest repetition beside the median: the machine is shared, and
// what others run on it only ever adds time.
void configure(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->ComputeStatistics(
            "min", [](const std::vector<double> &v) { return *std::min_element(v.begin(), v.end()); });
}

} // namespace

BENCHMARK(BM_FetchMailbox)->Args({1000, 4096})->Apply(configure);
BENCHMARK(BM_CurlMailbox)->Args({1000, 4096})->Apply(configure);
BENCHMARK(BM_FetchMailbox)->Args({1, 20 * 1024 * 1024})->Apply(configure);
BENCHMARK(BM_CurlMailbox)->Args({1, 20 * 1024 * 1024})->Apply(configure);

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
