/*
 * Verifies the exact characters a progress printer writes, including carriage returns and the
 * spaces that erase a line. Time comes from a variable set by the tests, so delay and throttling
 * are checked without waiting. The cases follow a computation from its start through updates and
 * changes of phase to its end, by an explicit finish, a new start or destruction.
 */
#include "utilities/progress.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>

namespace {

using vorel::progress::Clock;
using vorel::progress::Printer;
using std::chrono::milliseconds;

// A printer on a string stream whose clock the test moves by hand.
struct Fixture {
  std::ostringstream out;
  Clock::time_point now{};
  // Declared last because it writes to out and reads now: both exist before it is built and
  // outlive its destructor.
  Printer printer;
  explicit Fixture(bool terminal)
      : printer(out, terminal, [this] { return now; }, milliseconds(1000), milliseconds(250)) {}
  // Sets the time as milliseconds from the clock's epoch; it does not advance it.
  void at(int ms) { now = Clock::time_point(milliseconds(ms)); }
};

TEST(ProgressPrinter, DrawsNothingWhenNotATerminal) {
  Fixture f(false);
  f.printer.begin("KGB elements", 100);
  for (int ms = 0; ms <= 5000; ms += 100) {
    f.at(ms);
    f.printer.update(ms / 50);
  }
  f.printer.finish();
  EXPECT_EQ(f.out.str(), "");
}

TEST(ProgressPrinter, WaitsForTheDelayThenThrottlesThenErases) {
  Fixture f(true);
  f.printer.begin("KGB elements", 100);
  // (time in ms, steps done): drawn only at 1000, 1250 and 1600
  const int updates[][2] = {{10, 1},   {999, 9},   {1000, 10}, {1100, 11},
                            {1249, 12}, {1250, 13}, {1400, 14}, {1600, 16}};
  for (const auto& u : updates) {
    f.at(u[0]);
    f.printer.update(u[1]);
  }
  f.printer.finish();
  EXPECT_EQ(f.out.str(),
            "\rKGB elements: 10 of 100\rKGB elements: 13 of 100\rKGB elements: 16 of 100"
            "\r" + std::string(23, ' ') + "\r");
}

TEST(ProgressPrinter, ShortComputationLeavesNoTrace) {
  Fixture f(true);
  f.printer.begin("block elements", 50);
  f.at(900);
  f.printer.update(49);
  f.printer.finish();
  EXPECT_EQ(f.out.str(), "");
}

TEST(ProgressPrinter, NextComputationErasesTheLineAndWaitsAgain) {
  Fixture f(true);
  f.printer.begin("block elements", 1000);
  f.at(1000);
  f.printer.update(999);  // "block elements: 999 of 1000", 27 characters
  // The delay restarts here at 1000, so the update at 1500 is silent and the one at 2000 is drawn.
  f.printer.begin("links", 0);  // no total: only the count
  f.at(1500);
  f.printer.update(7);
  f.at(2000);
  f.printer.update(8);
  EXPECT_EQ(f.out.str(),
            "\rblock elements: 999 of 1000\r" + std::string(27, ' ') + "\r\rlinks: 8");
}

TEST(ProgressPrinter, PhasesShareTheDelayAndCoverTheLongerLine) {
  Fixture f(true);
  f.printer.begin("KGB: twisted involutions", 0);
  f.at(600);
  f.printer.phase("KGB elements", 40);  // before the delay: nothing drawn
  // The delay still runs from begin at 0, not from the change of phase at 600.
  f.at(1000);
  f.printer.update(30);
  f.at(1100);
  f.printer.phase("KGB: numbering the elements", 0);  // drawn at once
  f.printer.update(5);                                  // throttled
  f.at(1400);
  // The 3 characters are padded with 24 spaces to cover the 27 on screen, and finish still erases
  // the full 27.
  f.printer.phase("KGB", 0);
  f.printer.finish();
  EXPECT_EQ(f.out.str(), "\rKGB elements: 30 of 40\rKGB: numbering the elements"
                         "\rKGB" + std::string(24, ' ') + "\r" + std::string(27, ' ') + "\r");
}

TEST(ProgressPrinter, DestructorErasesTheLine) {
  std::ostringstream out;
  Clock::time_point now{};
  {
    Printer printer(out, true, [&now] { return now; }, milliseconds(1000), milliseconds(250));
    printer.begin("W-graph rows", 3);
    now += milliseconds(1000);
    printer.update(1);
  }
  EXPECT_EQ(out.str(), "\rW-graph rows: 1 of 3\r" + std::string(20, ' ') + "\r");
}

}  // namespace
