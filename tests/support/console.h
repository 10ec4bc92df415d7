// Helpers shared by the unit tests: one stream's buffer swapped, and the
// standard streams redirected (standard input read from a string, standard
// output and standard error captured), for as long as the object lives.
#ifndef VOREL_TESTS_SUPPORT_CONSOLE_H
#define VOREL_TESTS_SUPPORT_CONSOLE_H

#include <iostream>
#include <sstream>
#include <string>

namespace vorel {
namespace testsupport {

// Swaps a stream's buffer for the lifetime of the object (swapping clears
// the stream's state both ways).
class Redirect {
 public:
  Redirect(std::ios& stream, std::streambuf* buffer)
      : d_stream(stream), d_saved(stream.rdbuf(buffer)) {}
  ~Redirect() { d_stream.rdbuf(d_saved); }
  Redirect(const Redirect&) = delete;
  Redirect& operator=(const Redirect&) = delete;

 private:
  std::ios& d_stream;
  std::streambuf* d_saved;
};

class Console {
  std::istringstream d_in;
  std::ostringstream d_out;
  std::ostringstream d_err;
  Redirect d_redirectIn;
  Redirect d_redirectOut;
  Redirect d_redirectErr;

 public:
  explicit Console(const std::string& input = "")
      : d_in(input),
        d_redirectIn(std::cin, d_in.rdbuf()),
        d_redirectOut(std::cout, d_out.rdbuf()),
        d_redirectErr(std::cerr, d_err.rdbuf()) {}

  std::string out() const { return d_out.str(); }
  std::string err() const { return d_err.str(); }
};

}  // namespace testsupport
}  // namespace vorel

#endif
