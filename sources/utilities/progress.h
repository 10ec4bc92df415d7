// A progress line for long computations, drawn on standard error only while
// standard error is a terminal, so that no transcript or redirected output
// ever changes.
#ifndef VOREL_UTILITIES_PROGRESS_H
#define VOREL_UTILITIES_PROGRESS_H

#include <chrono>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

namespace vorel {
namespace progress {

using Clock = std::chrono::steady_clock;

// Draws "label: done of total" (or "label: done" when the total is unknown,
// the label alone before the first step) on one line of `out`, rewriting it
// in place with a carriage return. Nothing is drawn unless `terminal` is set,
// nor before the computation has run for `delay`, nor more often than once
// per `interval` within a phase. The line is erased (blanked, cursor back to
// its start) by `finish`, by `begin` of the next computation and by the
// destructor.
class Printer {
 public:
  static constexpr Clock::duration DefaultDelay = std::chrono::seconds(1);
  static constexpr Clock::duration DefaultInterval = std::chrono::milliseconds(250);

  Printer(std::ostream& out, bool terminal, std::function<Clock::time_point()> now,
          Clock::duration delay = DefaultDelay, Clock::duration interval = DefaultInterval);
  ~Printer();
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  // Starts a computation of `total` steps (0: total unknown); its clock
  // starts now.
  void begin(const std::string& label, std::uint64_t total);
  // Starts the next phase of the same computation: its clock goes on, and
  // the new label is drawn at once if the delay has passed.
  void phase(const std::string& label, std::uint64_t total);
  // Reports that `done` steps are complete; draws when the throttle allows.
  void update(std::uint64_t done);
  // Erases the line if one is shown.
  void finish();

 private:
  std::ostream& d_out;
  bool d_terminal;
  std::function<Clock::time_point()> d_now;
  Clock::duration d_delay;
  Clock::duration d_interval;
  std::string d_label;
  std::uint64_t d_total = 0;
  Clock::time_point d_start;
  Clock::time_point d_lastDrawn;
  std::size_t d_shown = 0;  // width of the line on screen, 0 when none
  bool d_drawn = false;     // drawn in this phase

  void draw(std::uint64_t done, Clock::time_point now);
};

// Whether standard error is a terminal (looked up once).
bool stderrIsTerminal();

// The progress of one computation on standard error. `step` is cheap enough
// for a loop: it only counts, and asks the clock once every `stride` calls.
class Meter {
 public:
  Meter(const std::string& label, std::uint64_t total, std::uint32_t stride = 1024);
  // Begins the next phase of the computation under a new label.
  void phase(const std::string& label, std::uint64_t total);
  void step(std::uint64_t done) {
    if (--d_countdown == 0) {
      d_countdown = d_stride;
      d_printer.update(done);
    }
  }

 private:
  Printer d_printer;
  std::uint32_t d_stride;
  std::uint32_t d_countdown;
};

}  // namespace progress
}  // namespace vorel

#endif
