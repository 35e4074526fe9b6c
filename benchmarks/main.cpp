/*
 * Runs the registered benchmarks with a Qt application alive around them; the environment is set
 * first because Qt reads it as the application starts.
 */
#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    // Benchmarks need no display or graphics card.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    const QApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
