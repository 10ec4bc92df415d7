// The error raised when a KLV polynomial coefficient would become negative.
#ifndef VOREL_UTILITIES_KL_ERROR_H
#define VOREL_UTILITIES_KL_ERROR_H

#include <cstdint>
#include <string>

namespace vorel {
namespace kl {
class KLContext;
}

namespace kl_error {

// Thrown by value by the KLV computation when a guarded subtraction would
// make a coefficient negative; records the pair (x, y) of block elements of
// the failed step, the source line of that step, and the context being
// filled (referenced, not owned).
struct KLError {
  std::uint64_t x;
  std::uint64_t y;
  int line;
  const kl::KLContext& context;

  KLError(std::uint64_t x, std::uint64_t y, int line,
          const kl::KLContext& context)
      : x(x), y(y), line(line), context(context) {}

  // Writes on standard error the message, then "line #<line> in kl", then
  // "x = <x>; y = <y>", each on its own line, and ends the process with exit
  // status 1 through error::exitProgram.
  [[noreturn]] void operator()(const char* message) const;
  [[noreturn]] void operator()(const std::string& message) const;
};

}  // namespace kl_error
}  // namespace vorel

#endif
