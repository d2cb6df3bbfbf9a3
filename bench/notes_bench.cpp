// A paste of 1 or 5 MB of text with TABs (in millions of characters) into the side panel's notes area, whose
// rule makes each TAB a blank (TextArea with panelRules::notesEntering), and into a plain text area of the
// same settings, in the same run. One iteration is one paste from the clipboard into an empty area, shown
// at the notes' size, with the events it leaves behind handled; emptying the area is not timed. The notes
// must stay within 1.2 times the plain area's time.
//
// Each line is a note as an inventory keeps it: fields between TABs, one word with an accented letter, so
// the rule does all of its work (a text that is not ASCII goes through the map file's encoding and back).

#include "benchmap.h"
#include "properties/panelrules.h"
#include "widgets/textarea.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <benchmark/benchmark.h>

namespace
{

QString pastedText(int megabytes)
{
    const QString line =
        QStringLiteral("Port 12\tpatch panel B\tcable blue, 3 m\tcaf\u00e9 side\tchecked 2007\n");
    return line.repeated(qsizetype(megabytes) * 1024 * 1024 / line.size());
}

// The area as the main window makes the notes area: its font aside, wrapped at its width, shown.
void prepare(QPlainTextEdit &area)
{
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    area.resize(120, 60);
    area.show();
    QCoreApplication::processEvents();
}

// tabsKept: whether the area keeps the pasted TABs; an area that does what it should not is no figure.
void paste(benchmark::State &state, QPlainTextEdit &area, bool tabsKept)
{
    prepare(area);
    const QString text = pastedText(int(state.range(0)));
    QApplication::clipboard()->setText(text);
    for (auto _ : state) {
        state.PauseTiming();
        area.clear();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        area.paste();
        QCoreApplication::processEvents();
    }
    if (area.toPlainText().contains(u'\t') != tabsKept)
        state.SkipWithError("the area did not keep the text as its rule says");
    state.counters["characters"] = double(area.document()->characterCount());
    state.SetBytesProcessed(int64_t(state.iterations()) * text.size() * qsizetype(sizeof(QChar)));
}

void BM_PasteIntoNotes(benchmark::State &state)
{
    TextArea notes(nullptr);
    notes.entering = panelRules::notesEntering;
    paste(state, notes, false);
}

void BM_PasteIntoPlainArea(benchmark::State &state)
{
    QPlainTextEdit plain;
    paste(state, plain, true);
}

BENCHMARK(BM_PasteIntoNotes)->Unit(benchmark::kMillisecond)->ArgName("MB")->Arg(1)->Arg(5);
BENCHMARK(BM_PasteIntoPlainArea)->Unit(benchmark::kMillisecond)->ArgName("MB")->Arg(1)->Arg(5);

} // namespace

int main(int argc, char **argv)
{
    return benchMap::runBenchmarks(argc, argv);
}
