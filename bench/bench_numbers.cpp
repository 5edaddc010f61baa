#include "numbers.h"

#include <benchmark/benchmark.h>

using namespace bearing;

static void readNumber(benchmark::State& state) {
    const QString text = QStringLiteral("  12345.6789mm");
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadNumber(text));
}
BENCHMARK(readNumber);

static void formatMask(benchmark::State& state) {
    double v = 7.8125;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatNumber(v, Mask::Decimals3));
        v += 1e-9;
    }
}
BENCHMARK(formatMask);

static void formatGeneral(benchmark::State& state) {
    double v = 1.19274809160305;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatNumber(v));
        v += 1e-12;
    }
}
BENCHMARK(formatGeneral);
