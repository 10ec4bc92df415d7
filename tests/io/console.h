// Test helpers: one stream's buffer swapped; standard input read from a
// string, standard output and standard error captured, for as long as the
// object lives; a complex group read through the group dialogue; a Lie type
// read from one line and written back.
#ifndef VOREL_TESTS_IO_CONSOLE_H
#define VOREL_TESTS_IO_CONSOLE_H

#include <iostream>
#include <sstream>
#include <string>

#include "io/stream_operators.h"
#include "io/complexredgp_io.h"
#include "io/input.h"
#include "io/interactive.h"
#include "io/interactive_lietype.h"
#include "structure/complexredgp.h"

namespace vorel {
namespace testing {

// Swaps a stream's buffer for the lifetime of the object.
class Redirect {
 public:
  Redirect(std::ios& stream, std::streambuf* buffer)
      : stream_(stream), saved_(stream.rdbuf(buffer)) {}
  ~Redirect() { stream_.rdbuf(saved_); }

 private:
  std::ios& stream_;
  std::streambuf* saved_;
};

class Console {
  std::istringstream d_in;
  std::ostringstream d_out;
  std::ostringstream d_err;
  std::streambuf* d_oldIn;
  std::streambuf* d_oldOut;
  std::streambuf* d_oldErr;

 public:
  explicit Console(const std::string& input = "") : d_in(input) {
    std::cin.clear();
    d_oldIn = std::cin.rdbuf(d_in.rdbuf());
    d_oldOut = std::cout.rdbuf(d_out.rdbuf());
    d_oldErr = std::cerr.rdbuf(d_err.rdbuf());
  }
  ~Console() {
    std::cin.rdbuf(d_oldIn);
    std::cout.rdbuf(d_oldOut);
    std::cerr.rdbuf(d_oldErr);
    std::cin.clear();
  }
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  std::string out() const { return d_out.str(); }
  std::string err() const { return d_err.str(); }
};

// A complex group and its interface from one answer line of the group
// dialogue.
struct Group {
  complexredgp::ComplexReductiveGroup* G = nullptr;
  complexredgp_io::Interface* I = nullptr;
  explicit Group(const std::string& line) {
    Console console(line + "\n");
    interactive::getInteractive(G, I);
  }
  ~Group() {
    delete I;
    delete G;
  }
};

// The Lie type read from one line by the Lie type reader.
inline lietype::LieType parse(const std::string& line) {
  input::InputBuffer buf;
  buf.str(line);
  lietype::LieType lt;
  interactive_lietype::readLieType(lt, buf);
  return lt;
}

// The Lie type as the output operator writes it.
inline std::string text(const lietype::LieType& lt) {
  std::ostringstream s;
  s << lt;
  return s.str();
}

}  // namespace testing
}  // namespace vorel

#endif
