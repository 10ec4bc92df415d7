#include "utilities/ioutils.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace vorel {
namespace {

std::string fold(const std::string& line, const std::string& before, const std::string& after,
                 std::size_t indent, std::size_t width) {
  std::ostringstream out;
  ioutils::foldLine(out, line, before, after, indent, width);
  return out.str();
}

struct FoldCase {
  std::string line, before, after;
  std::size_t indent, width;
  std::string expected;
};

TEST(FoldLineTest, Cases) {
  const std::vector<FoldCase> cases = {
      {"0123456789", "", ",", 2, 10, "0123456789"},
      {"0123456789a", "", "", 2, 10, "0123456789\n  a"},
      {"aaa,bbb,ccc,ddd", "", ",", 2, 10, "aaa,bbb,\n  ccc,ddd"},
      // hard cuts: width, then width - indent characters
      {"abcdefghijklmnopqrstuvwxyz", "", "", 2, 10,
       "abcdefghij\n  klmnopqr\n  stuvwxyz"},
      {"abcdefghijklmnopqrstuvwxyz!", "", "", 2, 10,
       "abcdefghij\n  klmnopqr\n  stuvwxyz\n  !"},
      // a break before "+" starts the next piece with it
      {"q^3+4q^2+q+1+q^7+22q", "+", "", 1, 10, "q^3+4q^2+q\n +1+q^7\n +22q"},
      // a break after the last character leaves nothing but the newline
      {"aaaa,bbb,", "", ",", 2, 8, "aaaa,bbb,\n"},
      // several separators of one list: the latest one in reach wins
      {"x+y-zzzzz-w+v", "+\n-", "", 1, 8, "x+y\n -zzzzz\n -w+v"},
      // before and after together
      {"aa,bb+cc,dd+ee", "+", ",", 0, 7, "aa,bb\n+cc,dd\n+ee"},
  };
  for (const FoldCase& c : cases)
    EXPECT_EQ(fold(c.line, c.before, c.after, c.indent, c.width), c.expected) << c.line;
}

// Random lines: removing the inserted newlines and indents gives the line
// back, and every piece ends within reach of the width.
TEST(FoldLineTest, RandomLinesReassemble) {
  std::mt19937 gen(99);
  const std::string alphabet = "abc,+ ";
  for (int trial = 0; trial < 300; ++trial) {
    std::string line;
    const std::size_t length = gen() % 200;
    for (std::size_t i = 0; i < length; ++i)
      line.push_back(alphabet[gen() % alphabet.size()]);
    const std::size_t width = 10 + gen() % 30, indent = gen() % 6;
    const std::string text = fold(line, "+\n ", ",", indent, width);

    std::vector<std::string> pieces;
    std::istringstream in(text);
    for (std::string piece; std::getline(in, piece);)
      pieces.push_back(piece);
    if (length <= width) {
      EXPECT_EQ(text, line);
      continue;
    }
    // only a break at the very end leaves a final newline
    EXPECT_EQ(text.back() == '\n', line.back() == ',' && text.size() > line.size() &&
                                      text.compare(text.size() - 2, 2, ",\n") == 0);
    std::string joined = pieces[0];
    EXPECT_LE(pieces[0].size(), width + 1);
    for (std::size_t k = 1; k < pieces.size(); ++k) {
      ASSERT_EQ(pieces[k].substr(0, indent), std::string(indent, ' '));
      joined += pieces[k].substr(indent);
      EXPECT_LE(pieces[k].size(), width + 1);
    }
    EXPECT_EQ(joined, line);
  }
}

}  // namespace
}  // namespace vorel
