/*
 * Draws a throttled status line that rewrites itself in place. A computation begins, may pass
 * through phases, and reports its steps; the clock decides which reports reach the screen. The
 * width shown outlives a change of phase, so that a shorter line, or the final erasure, covers
 * everything drawn before.
 */
#include "utilities/progress.h"

#include <unistd.h>

#include <iostream>
#include <utility>

namespace vorel {
namespace progress {

constexpr Clock::duration Printer::DefaultDelay;
constexpr Clock::duration Printer::DefaultInterval;

Printer::Printer(std::ostream& out, bool terminal, std::function<Clock::time_point()> now,
                 Clock::duration delay, Clock::duration interval)
    : d_out(out),
      d_terminal(terminal),
      d_now(std::move(now)),
      d_delay(delay),
      d_interval(interval) {}

Printer::~Printer() { finish(); }

void Printer::begin(const std::string& label, std::uint64_t total) {
  finish();
  d_label = label;
  d_total = total;
  d_drawn = false;
  if (d_terminal)
    d_start = d_now();
}

void Printer::phase(const std::string& label, std::uint64_t total) {
  d_label = label;
  d_total = total;
  // Lets the first update of the new phase draw without waiting for the interval; d_start is kept,
  // so the delay is not served again.
  d_drawn = false;
  if (!d_terminal)
    return;
  const Clock::time_point now = d_now();
  if (now - d_start >= d_delay)
    draw(0, now);
}

void Printer::update(std::uint64_t done) {
  // Until a nonempty label is set, updates are ignored.
  if (!d_terminal || d_label.empty())
    return;
  const Clock::time_point now = d_now();
  if (now - d_start < d_delay || (d_drawn && now - d_lastDrawn < d_interval))
    return;
  draw(done, now);
}

void Printer::draw(std::uint64_t done, Clock::time_point now) {
  std::string line = d_label;
  if (d_total != 0)
    line += ": " + std::to_string(done) + " of " + std::to_string(d_total);
  else if (done != 0)
    line += ": " + std::to_string(done);
  // Measured before padding. After a line of 25 characters, one of 20 gets 5 blanks and d_shown
  // stays 25, so finish blanks the full width.
  const std::size_t width = line.size();
  if (width < d_shown)
    line.append(d_shown - width, ' ');  // cover the end of a longer line
  d_out << '\r' << line << std::flush;
  d_shown = width > d_shown ? width : d_shown;
  d_lastDrawn = now;
  d_drawn = true;
}

void Printer::finish() {
  if (d_shown != 0)
    d_out << '\r' << std::string(d_shown, ' ') << '\r' << std::flush;
  d_shown = 0;
  d_drawn = false;
}

bool stderrIsTerminal() {
  static const bool terminal = isatty(STDERR_FILENO) == 1;
  return terminal;
}

// A stride of 0 becomes 1, because step decrements before testing for zero and the unsigned
// countdown would wrap.
Meter::Meter(const std::string& label, std::uint64_t total, std::uint32_t stride)
    : d_printer(std::cerr, stderrIsTerminal(), Clock::now),
      d_stride(stride == 0 ? 1 : stride),
      d_countdown(d_stride) {
  d_printer.begin(label, total);
}

void Meter::phase(const std::string& label, std::uint64_t total) {
  d_printer.phase(label, total);
  d_countdown = d_stride;
}

}  // namespace progress
}  // namespace vorel
