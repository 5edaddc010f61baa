#include "temperature_study.h"
#include "worked_inputs.h"

#include <benchmark/benchmark.h>

using namespace bearing;

// The design map (ψ across, tm up), worked out again on every change of the design: the whole
// design at each of 120 × 80 points with the program's own readings (ν off figure 4 once a
// row, ε, Cμ, Cq off tables 5 to 7). The goal is 20 ms.
static void designMap(benchmark::State& state) {
    engine::Inputs in = worked::inputs();
    const QString grade = QStringLiteral("L-FD32");
    const int columns = int(state.range(0));
    const int rows = int(state.range(1));
    for (auto _ : state) {
        auto map = engine::mapDesign(in, grade, 0.0005, 0.0025, 20, 80, columns, rows);
        benchmark::DoNotOptimize(map);
        // Each change brings another design: F creeps up by a newton.
        in.load += 1;
    }
    state.SetItemsProcessed(state.iterations() * columns * rows);
}
BENCHMARK(designMap)->Args({engine::mapColumns, engine::mapRows})->Unit(benchmark::kMillisecond);

// The map as the window asks for it: its span of tm found first on a coarse map of 16 × 61
// points over figure 4's whole span, then 120 × 80 points over that span.
static void designMapForOil(benchmark::State& state) {
    engine::Inputs in = worked::inputs();
    const QString grade = QStringLiteral("L-FD32");
    for (auto _ : state) {
        auto map = engine::mapDesignForOil(in, grade, 0.0005, 0.0025);
        benchmark::DoNotOptimize(map);
        in.load += 1;
    }
}
BENCHMARK(designMapForOil)->Unit(benchmark::kMillisecond);

// The tm picture's sweep with its balance.
static void temperatureSweep(benchmark::State& state) {
    engine::Inputs in = worked::inputs();
    const QString grade = QStringLiteral("L-FD32");
    for (auto _ : state) {
        auto sweep = engine::sweepTemperature(in, grade);
        benchmark::DoNotOptimize(sweep);
        in.load += 1;
    }
}
BENCHMARK(temperatureSweep)->Unit(benchmark::kMillisecond);
