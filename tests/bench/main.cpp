/*
 * Runs the benchmarks in an offscreen Qt application and then prints the figures they reported.
 */
#include <QGuiApplication>

#include "bench/Figures.h"
#include "playtest/Driver.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    yunjie::playtest::prepareOffscreen();
    const QGuiApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    yunjie::bench::printFigures();
}
