/*
 * Keeps one shared feedback pointer that is never null, so callers of Current need no check.
 */
#include "Game/Moto/MotoFeedback.h"

namespace Game {
namespace {

MotoFeedback g_silent;
MotoFeedback* g_current = &g_silent;

}  // namespace

MotoFeedback& MotoFeedback::Current() { return *g_current; }

void MotoFeedback::Install(MotoFeedback* feedback) { g_current = feedback ? feedback : &g_silent; }

}  // namespace Game
