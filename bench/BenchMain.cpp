// The benchmarks run the game's layers without its application start, so they hand
// the engine the game's fonts and data name first, as the start does.
#include <benchmark/benchmark.h>

#include "screens/AppDelegate.h"

int main(int argc, char** argv)
{
    AppDelegate::registerGame();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
