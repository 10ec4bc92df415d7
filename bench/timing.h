// The clock of the micro-benchmarks.
#ifndef VOREL_BENCH_TIMING_H
#define VOREL_BENCH_TIMING_H

#include <chrono>
#include <cstddef>

namespace vorel {
namespace bench {

// Runs f once and returns its wall time in nanoseconds divided by count, the
// number of operations f performs.
template <typename F>
double nanosecondsPer(std::size_t count, F f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  const auto stop = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::nano>(stop - start).count() / count;
}

}  // namespace bench
}  // namespace vorel

#endif
