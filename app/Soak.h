#pragma once
// A long headless run for robustness: the autopilot rides random levels
// again and again, with random extra presses of the hold buttons and random
// taps on the screen, for a given simulated time; the resident memory is
// sampled as it goes, and the run says whether it grew.
#include "Options.h"

// 0 when the run ends with flat memory; 3 when memory grew.
int RunSoak(const Options& options);
