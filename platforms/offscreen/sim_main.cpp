// sim_main.cpp: the entry point of the automation runner (frostlark-sim and its test twin
// frostlark-sim-fixture, which differ only in the application they link).
#include "platforms/offscreen/sim_runner.h"

int main(int argc, char** argv) {
    return offscreen::runSim(argc, argv);
}
