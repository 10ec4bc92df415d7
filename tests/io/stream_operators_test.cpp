/*
 * Pins the exact text written by the stream operators and by basic_io::seqPrint. Single values go
 * through text(), which streams into a fresh string. The seqPrint test sends several ranges to one
 * shared stream and compares once at the end, with a bar after each range except the last so that
 * a mismatch can be located.
 */
#include "io/stream_operators.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace vorel {
namespace {

using weyl::operator<<;

template <typename T>
std::string text(const T& value) {
  std::ostringstream s;
  s << value;
  return s.str();
}

TEST(StreamOperators, LieTypesAndInnerClasses) {
  lietype::LieType type = {{'A', 3}, {'B', 2}, {'T', 1}};
  EXPECT_EQ(text(lietype::SimpleLieType('E', 8)), "E8");
  EXPECT_EQ(text(type), "A3.B2.T1");
  EXPECT_EQ(text(lietype::LieType()), "");
  EXPECT_EQ(text(lietype::InnerClassType{'C', 's'}), "Cs");
}

TEST(StreamOperators, VectorsAndWeylWords) {
  EXPECT_EQ(text(matrix::Vector<int>{2, -1, 0}), "[2,-1,0]");
  EXPECT_EQ(text(matrix::Vector<int>()), "[]");
  EXPECT_EQ(text(weyl::WeylWord()), "e");
  // Generators are stored from 0 but printed from 1, so {0} gives "1". The empty word needs its
  // own symbol, "e".
  EXPECT_EQ(text(weyl::WeylWord{0}), "1");
  EXPECT_EQ(text(weyl::WeylWord{0, 2, 1, 15}), "1,3,2,16");
}

TEST(SeqPrint, WritesPreSeparatedElementsAndPost) {
  std::ostringstream s;
  std::vector<int> ints = {3, -4, 5};
  basic_io::seqPrint(s, ints.begin(), ints.end(), ", ", "<", ">");
  s << "|";
  std::vector<unsigned long> none;
  // An empty range still gets its opening and closing strings, hence "()".
  basic_io::seqPrint(s, none.begin(), none.end(), ",", "(", ")");
  s << "|";
  std::string letters = "Csu";
  basic_io::seqPrint(s, letters.begin(), letters.end(), "");
  s << "|";
  std::vector<matrix::Vector<int> > vectors = {{1, 2}, {}};
  basic_io::seqPrint(s, vectors.begin(), vectors.end(), ";");
  s << "|";
  std::vector<weyl::WeylWord> words = {{}, {1, 0}};
  basic_io::seqPrint(s, words.begin(), words.end(), "\n", "", "\n");
  s << "|";
  // Coordinates are reduced mod 2 and printed in index order without separators: (3,-2,5) becomes
  // 101.
  std::vector<bitvector::BitVector<16> > bits = {bitvector::BitVector<16>(matrix::Vector<int>{3, -2, 5}),
                                                 bitvector::BitVector<16>(matrix::Vector<int>{0, 1})};
  basic_io::seqPrint(s, bits.begin(), bits.end(), ",");
  s << "|";
  std::vector<unsigned long> big = {18446744073709551615ul, 0};
  // With no separator argument the elements are joined by a comma.
  basic_io::seqPrint(s, big.begin(), big.end());
  EXPECT_EQ(s.str(), "<3, -4, 5>|()|Csu|[1,2];[]|e\n2,1\n|101,01|18446744073709551615,0");
}

}  // namespace
}  // namespace vorel
