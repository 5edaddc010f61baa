// A long text committed by an input method into a numeric field: the filter passes each of its
// characters, and the whole goes into the field and down its cascade.
#include "app_desktop.h"
#include "design.h"
#include "first_window.h"
#include "form1_window.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>

#include <benchmark/benchmark.h>

using namespace bearing;

static void longCommit(benchmark::State& state) {
    QString commit;
    for (int i = 0; commit.size() < state.range(0); ++i)
        commit += i % 7 == 3 ? u'x' : QChar(u'0' + i % 10);
    for (auto _ : state) {
        state.PauseTiming();
        Design design;
        first_window::attach(design);
        ui::AppDesktop desktop(design);
        auto* edit = qobject_cast<QLineEdit*>(desktop.form1()->widgetFor(Form1Id::Textbd));
        state.ResumeTiming();
        QInputMethodEvent event;
        event.setCommitString(commit);
        QApplication::sendEvent(edit, &event);
        benchmark::DoNotOptimize(design.form1.text(Form1Id::Textb));
        state.PauseTiming();
        desktop.allowClosing();
        state.ResumeTiming();
    }
}
BENCHMARK(longCommit)->Arg(8000)->Arg(32767)->Unit(benchmark::kMillisecond);
