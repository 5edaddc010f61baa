#include "report_bytes.h"
#include "report_check.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace bearing;

namespace {

// A class's reports: the tests' random designs, as the students saved them.
QStringList writeReports(const QTemporaryDir& dir, int count) {
    QStringList files;
    for (int i = 0; i < count; ++i) {
        const QString path = dir.filePath(QStringLiteral("student%1.txt").arg(i));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(reports::ofSeed(quint32(1000 + i)));
        files << path;
    }
    return files;
}

} // namespace

// A teacher's folder of 100 reports checked, S given, as --check does it: each file read,
// entered through the reactions, its readings held against the tables, each check pressed and
// the fit chosen, then the words printed. The goal is under 1 s for the 100.
static void checkHundredReports(benchmark::State& state) {
    const QTemporaryDir dir;
    const QStringList files = writeReports(dir, 100);
    if (files.size() != 100) {
        state.SkipWithError("could not write the reports");
        return;
    }
    for (auto _ : state) {
        qsizetype printed = 0;
        for (const QString& file : files)
            printed += report_checks::checkText(report_checks::checkReport(file, 2.0)).size();
        benchmark::DoNotOptimize(printed);
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(checkHundredReports)->Unit(benchmark::kMillisecond);
