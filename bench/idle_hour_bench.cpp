// Simulates one virtual hour of the idle program and prints how long it took.
// Usage: peblet_bench [hours]

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "tests/support/game.h"

int main(int argc, char** argv) {
  // std::atoi gives 0 for text that is not a number, so that run advances zero virtual minutes.
  const int hours = argc > 1 ? std::atoi(argv[1]) : 1;
  constexpr int kRuns = 5;
  double best = 1e9;
  long ticks = 0;
  for (int run = 0; run < kRuns; ++run) {
    peblet_test::Game game;
    long count = 0;
    // The init-capture copies the existing handler, so each tick is counted and the game's own
    // handler still runs. The wrapper must be in place before advanceTo.
    game->tmrTime.onTick = [&, inner = game->tmrTime.onTick] {
      ++count;
      if (inner) inner();
    };
    const auto start = std::chrono::steady_clock::now();
    game.advanceTo(peblet_test::minutes(60.0 * hours));
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    // Keeps the fastest of the five runs. The tick count reported is the last run's.
    if (took.count() < best) best = took.count();
    ticks = count;
  }
  std::printf("idle program, %d virtual hour(s): best of %d runs %.3f ms (%ld clock ticks)\n",
              hours, kRuns, best * 1000, ticks);
  return 0;
}
