/*
 * Checks counting the digits of a number in a base and skipping blanks in a stream.
 */
#include "utilities/ioutils.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace vorel {
namespace {

TEST(Digits, CountsDigitsInABase) {
  // Zero has one digit; pairs such as 999 and 1000 test the step at a power of the base.
  const struct {
    unsigned long a, base, digits;
  } cases[] = {
      {0, 10, 1},  {9, 10, 1},  {10, 10, 2}, {999, 10, 3}, {1000, 10, 4},
      {1, 2, 1},   {8, 2, 4},   {255, 16, 2}, {256, 16, 3},
      {18446744073709551615ul, 10, 20},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ioutils::digits(c.a, c.base), c.digits) << c.a << " base " << c.base;
}

TEST(SkipSpaces, StopsAtTheFirstNonBlank) {
  std::istringstream in(" \t\n\v\f\rx y");
  ioutils::skipSpaces(in);
  EXPECT_EQ(in.get(), 'x');
  // The second call meets no blank and must not consume the y.
  ioutils::skipSpaces(ioutils::skipSpaces(in));
  EXPECT_EQ(in.get(), 'y');
  ioutils::skipSpaces(in);
  EXPECT_EQ(in.get(), std::char_traits<char>::eof());
}

}  // namespace
}  // namespace vorel
