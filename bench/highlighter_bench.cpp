// Keyword colouring in the code editor: one update's colouring of a full screen (target under
// 1 ms), and typing at the end of an empty and of a 100,000-line document (the highlighter's cost
// must follow the visible lines, not the document).
#include "editor/code_editor.h"
#include "editor/colour_settings.h"
#include "editor/highlighter.h"
#include "editor/highlighter_setup.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

const char* const kStatements[] = {
    "push ebp", "mov ebp,esp", "sub esp,10h", "mov eax,dword ptr [ebp+8]", "call MessageBoxA(0)",
    "    lea ecx,[eax+ecx*4]", "cmp eax,1 // done?", "jnz short 00401000", "数据 db 1,2,3",
    "fld qword ptr [esi]", "xor eax,eax", "pop ebp", "retn 8",
};

// The main window's editor at its design size, set up as at start-up.
struct Editor {
    Editor()
    {
        editor.resize(464, 220);
        editor.show();
        setUpHighlighter(highlighter, editor.control(), colours, false);
    }
    void fill(long lines)
    {
        std::string text;
        for (long i = 0; i < lines; ++i) {
            text += kStatements[i % std::size(kStatements)];
            text += "\r\n";
        }
        editor.control().setText(text);
        editor.control().gotoPos(editor.control().getLength());
        QApplication::processEvents();
    }

    CodeEditor editor;
    Highlighter highlighter;
    ColourSettings colours;
};

// The screen at the end of a document of the given length.
void colourOneScreen(benchmark::State& state)
{
    Editor e;
    e.fill(state.range(0));
    for (auto _ : state)
        e.highlighter.colourVisibleLines();
    state.counters["lines"] = static_cast<double>(e.editor.control().linesOnScreen());
}
BENCHMARK(colourOneScreen)->Arg(200)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The highlighter's share of typing a statement and Enter at the end of the document: the
// indentation step and the colouring of the update. Scintilla's own work for the keys is left out
// (see typeStatement for it).
void highlighterPerStatement(benchmark::State& state)
{
    Editor e;
    e.fill(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        QTest::keyClicks(&e.editor, "mov eax,1");
        QTest::keyClick(&e.editor, Qt::Key_Return);
        state.ResumeTiming();
        e.highlighter.onCharAdded("\n");
        e.highlighter.colourVisibleLines();
    }
}
// a fixed count: the untimed typing would otherwise run for as long as the timed part needs
BENCHMARK(highlighterPerStatement)->Arg(0)->Arg(100000)->Iterations(300)->Unit(benchmark::kMicrosecond);

// The same typing with everything the editor does, for comparison.
void typeStatement(benchmark::State& state)
{
    Editor e;
    e.fill(state.range(0));
    QObject::connect(&e.editor, &CodeEditor::charAdded,
                     [&e](const std::string& text) { e.highlighter.onCharAdded(text); });
    for (auto _ : state) {
        QTest::keyClicks(&e.editor, "mov eax,1");
        QTest::keyClick(&e.editor, Qt::Key_Return);
        e.highlighter.colourVisibleLines();
    }
}
BENCHMARK(typeStatement)->Arg(0)->Arg(100000)->Iterations(30)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
