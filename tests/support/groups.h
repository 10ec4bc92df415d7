// Helpers shared by the unit tests: Lie types written as text.
#ifndef VOREL_TESTS_SUPPORT_GROUPS_H
#define VOREL_TESTS_SUPPORT_GROUPS_H

#include <cstddef>
#include <string>

#include "structure/lietype.h"

namespace vorel {
namespace testsupport {

// "A2.T1" style: a letter, its rank in decimal digits, factors joined by '.'.
inline lietype::LieType parse(const std::string& text) {
  lietype::LieType result;
  std::size_t i = 0;
  while (i < text.size()) {
    const char letter = text[i++];
    std::size_t rank = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
      rank = 10 * rank + (text[i++] - '0');
    result.push_back(lietype::SimpleLieType(letter, rank));
    if (i < text.size() && text[i] == '.')
      ++i;
  }
  return result;
}

}  // namespace testsupport
}  // namespace vorel

#endif
