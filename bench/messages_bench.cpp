// Typing a filter on the Messages tab of the real main window: 5,000 help requests of 4 KB each (a 1 KB
// header block with a relay trail, a 3 KB text), and a filter of five letters typed one at a time. Each
// letter rebuilds the list; the letters chosen ("examp") stand in every header block, so every request
// stays listed at every keystroke, the heaviest rebuild. A keystroke must stay under 30 ms on one core;
// the scaled runs show its cost growing with the requests.
//
// One huge request among 100 ordinary ones, its Subject of 1 or 40 MB (in millions of characters), at the
// top of the list in the shown window: showing the Messages tab with the list painted (ShowTab), the same the
// first time in a session, with the request's headers worked out anew (ShowTabFirstTime), and a filter letter
// typed with the list painted (HugeSubjectFilterLetter). At 40 MB each must stay under 100 ms.

#include "app/projectpictures.h"
#include "benchmap.h"
#include "document/globalcode.h"
#include "mailbox/mailmethods.h"
#include "mainwindow/mainwnd.h"
#include "mainwindow/tabswitch.h"
#include "widgets/listbox.h"
#include "widgets/tabpanel.h"

#include <QApplication>
#include <QLineEdit>
#include <benchmark/benchmark.h>

namespace
{

const QString kTyped = QStringLiteral("examp");

void makeRequests(int count)
{
    globalCode::resetDocument();
    mailMethods::resetMailbox();
    for (int i = 0; i < count; ++i) {
        auto request = std::make_shared<messageTemplate>();
        QString headers = QStringLiteral("+OK %1 octets\rReturn-Path: <user%2@example.org>").arg(4096).arg(i);
        for (int hop = 0; headers.size() < 900; ++hop)
            headers +=
                QStringLiteral("\rReceived: from relay%1.corp.local (relay%1 [10.0.%2.%3]) by mx.corp.local "
                               "with ESMTP id %4%1; Mon, 2 Apr 2007 10:%5:30 +0200")
                    .arg(hop)
                    .arg(i % 250)
                    .arg(hop + 1)
                    .arg(i)
                    .arg(hop % 60, 2, 10, QChar(u'0'));
        headers += QStringLiteral("\rFrom: User %1 <user%1@example.org>\rTo: help@corp.local\r"
                                  "Subject: Request %1:Station %2\rDate: Mon, 2 Apr 2007 10:20:30 +0200")
                       .arg(i)
                       .arg(i % 400);
        request->headers = headers;
        QString text;
        while (text.size() < 3000)
            text += QStringLiteral("The station does not start after the update; the screen stays dark.\r");
        request->contents = text;
        request->newMessage = i % 3 == 0;
        if (i % 5 == 0) {
            request->completedDate = QStringLiteral("01/05/2010");
            request->completedBy = QStringLiteral("Ann");
        }
        request->id = QString::number(100000 + i);
        mailMethods::messages << request;
    }
}

// One iteration is one letter typed; the field is emptied, untimed, before the first letter.
void BM_TypeFilterLetter(benchmark::State &state)
{
    makeRequests(int(state.range(0)));
    ::mainWnd *window = ::mainWnd::instance();
    QLineEdit *filter = window->filterEF();
    filter->clear();
    qsizetype letter = 0;
    for (auto _ : state) {
        if (letter == kTyped.size()) {
            state.PauseTiming();
            filter->clear();
            letter = 0;
            state.ResumeTiming();
        }
        filter->insert(kTyped.mid(letter++, 1));
        benchmark::DoNotOptimize(window->messagesLst()->topLevelItemCount());
    }
    state.counters["rows"] = double(window->messagesLst()->topLevelItemCount());
}
BENCHMARK(BM_TypeFilterLetter)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->ArgName("requests")
    ->Arg(1250)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000);

// The year of the Date header, which follows the huge Subject: each letter searches the whole block, and
// every request stays listed.
const QString kHugeTyped = QStringLiteral("2007");

// 100 ordinary requests and, first, where the list shows it, one whose Subject is megabytes characters
// long: "Printer jam " repeated, then ":PC-7".
MessageRef makeHugeRequest(int megabytes)
{
    makeRequests(100);
    auto huge = std::make_shared<messageTemplate>();
    QString subject = QStringLiteral("Printer jam ").repeated(qsizetype(megabytes) * 1024 * 1024 / 12);
    subject += QStringLiteral(":PC-7");
    huge->headers = QStringLiteral("+OK\rFrom: Vud Odu <vud@example.org>\rSubject: ") + subject +
                    QStringLiteral("\rDate: Mon, 2 Apr 2007 10:20:30 +0200");
    huge->contents = QStringLiteral("The printer jams.");
    huge->newMessage = true;
    huge->id = QStringLiteral("1");
    mailMethods::messages.prepend(huge);
    return huge;
}

// The main window shown at a common size on the Layout tab, its filter empty.
::mainWnd *shownWindow()
{
    ::mainWnd *window = ::mainWnd::instance();
    window->resize(1280, 800);
    window->show();
    window->filterEF()->clear();
    window->infoTabs()->setValue(tabSwitch::layoutTab);
    QCoreApplication::processEvents();
    return window;
}

// Shows the Messages tab and lets the window paint it.
void showMessagesTab(::mainWnd *window)
{
    window->infoTabs()->setValue(tabSwitch::messagesTab);
    window->repaint();
    QCoreApplication::processEvents();
}

// One iteration is the Messages tab shown from the Layout tab; going back is not timed.
void BM_ShowTab(benchmark::State &state)
{
    makeHugeRequest(int(state.range(0)));
    ::mainWnd *window = shownWindow();
    showMessagesTab(window); // the headers worked out once, as after the first showing
    for (auto _ : state) {
        state.PauseTiming();
        window->infoTabs()->setValue(tabSwitch::layoutTab);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        showMessagesTab(window);
    }
    state.counters["rows"] = double(window->messagesLst()->topLevelItemCount());
}

// The same, each time with the huge request as a map just read holds it: its headers not yet worked out.
void BM_ShowTabFirstTime(benchmark::State &state)
{
    MessageRef huge = makeHugeRequest(int(state.range(0)));
    ::mainWnd *window = shownWindow();
    for (auto _ : state) {
        state.PauseTiming();
        window->infoTabs()->setValue(tabSwitch::layoutTab);
        auto read = std::make_shared<messageTemplate>(*huge);
        mailMethods::messages.replace(mailMethods::messages.indexOf(huge), read);
        huge = read;
        QCoreApplication::processEvents();
        state.ResumeTiming();
        showMessagesTab(window);
    }
}

// One iteration is one letter of "2007" typed on the shown Messages tab, the list painted; the field is
// emptied, untimed, before the first letter.
void BM_HugeSubjectFilterLetter(benchmark::State &state)
{
    makeHugeRequest(int(state.range(0)));
    ::mainWnd *window = shownWindow();
    showMessagesTab(window);
    QLineEdit *filter = window->filterEF();
    qsizetype letter = 0;
    for (auto _ : state) {
        if (letter == kHugeTyped.size()) {
            state.PauseTiming();
            filter->clear();
            QCoreApplication::processEvents();
            letter = 0;
            state.ResumeTiming();
        }
        filter->insert(kHugeTyped.mid(letter++, 1));
        window->repaint();
        QCoreApplication::processEvents();
    }
    state.counters["rows"] = double(window->messagesLst()->topLevelItemCount());
}

BENCHMARK(BM_ShowTab)->Unit(benchmark::kMillisecond)->ArgName("MB")->Arg(1)->Arg(40);
BENCHMARK(BM_ShowTabFirstTime)->Unit(benchmark::kMillisecond)->ArgName("MB")->Arg(1)->Arg(40);
BENCHMARK(BM_HugeSubjectFilterLetter)->Unit(benchmark::kMillisecond)->ArgName("MB")->Arg(1)->Arg(40);

} // namespace

int main(int argc, char **argv)
{
    projectPictures::setPictureFolder(QStringLiteral(VANTOR_PICTURES));
    return benchMap::runBenchmarks(argc, argv);
}
