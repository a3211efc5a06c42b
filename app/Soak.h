#pragma once
// A long headless run for robustness: rides random levels again and again
// with random presses of the hold buttons and random taps on the screen for a
// given simulated time, samples the resident memory as it goes, and says
// whether it grew.
#include "Options.h"

// 0 when the run ends with flat memory; 3 when memory grew.
int RunSoak(const Options& options);
