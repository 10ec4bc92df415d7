// Helpers shared by the unit tests of the dialogues: a complex group read
// through the group dialogue, a Lie type written back as text.
#ifndef VOREL_TESTS_SUPPORT_DIALOGUE_H
#define VOREL_TESTS_SUPPORT_DIALOGUE_H

#include <sstream>
#include <string>

#include "console.h"
#include "io/stream_operators.h"
#include "io/complexredgp_io.h"
#include "io/interactive.h"
#include "structure/complexredgp.h"
#include "structure/lietype.h"

namespace vorel {
namespace testsupport {

// A complex group and its interface from one answer line of the group
// dialogue (which hands them over as raw pointers).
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
  Group(const Group&) = delete;
  Group& operator=(const Group&) = delete;
};

// The Lie type as the output operator writes it.
inline std::string text(const lietype::LieType& lt) {
  std::ostringstream s;
  s << lt;
  return s.str();
}

}  // namespace testsupport
}  // namespace vorel

#endif
