/*
 * Sends values through the printers to a string stream and compares the text character for
 * character. A test often makes several calls on one stream and writes "|" between them, so a call
 * that prints nothing still shows as two adjacent bars. Groups and root systems are built from
 * small Cartan matrices, so the expected words and roots can be worked out by hand. Indices in the
 * code start at 0, while printed generators and descents start at 1.
 */
#include "io/prettyprint.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "structure/lietype.h"
#include "structure/prerootdata.h"
#include "structure/rootdata.h"
#include "structure/tits.h"
#include "structure/tori.h"
#include "structure/weyl.h"

namespace vorel {
namespace {

typedef std::ostringstream Out;

matrix::Matrix<int> cartanMatrix(char letter, std::size_t rank) {
  return lietype::SimpleLieType(letter, rank).Cartan_matrix();
}

// Fills the entries up to MaxRank, not just those of one group, so the same twist serves for A2
// and for A10. A test that wants another automorphism overwrites single entries of the result.
weyl::WeylInterface identityTwist() {
  weyl::WeylInterface twist;
  for (unsigned char s = 0; s < weyl::MaxRank; ++s)
    twist[s] = s;
  return twist;
}

TEST(PrintVector, EntriesInFieldsThenClosingBracket) {
  Out s;
  // The width pads the entries but not the brackets: 1 becomes " 1", while -2 and 13 already fill
  // two places.
  prettyprint::printVector(s, std::vector<int>{1, -2, 13}, 2);
  s << "|";
  // The opening bracket comes with the first entry, so an empty vector leaves just " ]".
  prettyprint::printVector(s, std::vector<int>(), 2);
  s << "|";
  prettyprint::printVector(s, std::vector<int>{-7}, 0);
  EXPECT_EQ(s.str(), "[ 1,-2,13 ]| ]|[-7 ]");
}

TEST(PrettyPrint, BitVectorsAndBitMaps) {
  Out s;
  // Entries are reduced mod 2, negative ones too: 1, 0, -3 gives 1, 0, 1.
  prettyprint::prettyPrint(s, bitvector::BitVector<16>(matrix::Vector<int>{1, 0, -3}));
  prettyprint::prettyPrint(s, bitvector::BitVector<16>(matrix::Vector<int>()));
  s << "|";
  bitmap::BitMap b(5);
  b.insert(b.begin(), 0);
  b.insert(b.begin(), 3);
  prettyprint::prettyPrint(s, b);
  s << "|";
  // The number sets how many bits are written: 8 pads the five-bit map with zeros to 10010000, and
  // 2 cuts it to 10. Without it the map's own capacity, 5, is used.
  prettyprint::prettyPrint(s, b, 8);
  s << "|";
  prettyprint::prettyPrint(s, b, 2);
  s << "|";
  prettyprint::prettyPrint(s, bitmap::BitMap());
  EXPECT_EQ(s.str(), "(1,0,1)()|10010|10010000|10|");
}

TEST(PrintDescentSet, MembersBelowTheRankFromOne) {
  bitset::BitSet<16> d;
  d.set(0);
  d.set(2);
  d.set(5);
  Out s;
  // Bits 0, 2 and 5 print as 1, 3 and 6. Rank 4 drops the last, since bit 5 is not below 4; rank 6
  // keeps it.
  prettyprint::printDescentSet(s, d, 4);
  prettyprint::printDescentSet(s, d, 6, " ", "<", ">");
  // The prefix and postfix are written even when there are no members.
  prettyprint::printDescentSet(s, bitset::BitSet<16>(), 6, ",", "pre", "post");
  EXPECT_EQ(s.str(), "{1,3}<1 3 6>prepost");
}

TEST(PrintStatus, OneLetterPerSimpleRoot) {
  // Root 0 is left as constructed, and the expected text starts with C for it; roots 1 to 3 give
  // c, n and r.
  gradings::Status status;
  status.set(1, gradings::Status::ImaginaryCompact);
  status.set(2, gradings::Status::ImaginaryNoncompact);
  status.set(3, gradings::Status::Real);
  Out s;
  prettyprint::printStatus(s, status, 4);
  prettyprint::printStatus(s, status, 0);
  EXPECT_EQ(s.str(), "[C,c,n,r][]");
}

TEST(PrintMatrix, RowsOfRightAlignedEntries) {
  matrix::Matrix<int> m(2, 3);
  m(0, 0) = 2;
  m(0, 1) = -1;
  m(1, 2) = -12;
  matrix::Matrix<long> big(1, 2);
  // Takes 11 characters in a field of 3: the width is a minimum, and a longer entry is printed
  // whole. The value lies outside the 32-bit range, so the test needs a 64-bit long.
  big(0, 0) = -5000000000l;
  big(0, 1) = -3;
  matrix::Matrix<unsigned long> unsignedEntries(2, 1);
  unsignedEntries(0, 0) = 18446744073709551615ul;
  unsignedEntries(1, 0) = 4;
  Out s;
  prettyprint::printMatrix(s, m, 4);
  prettyprint::printMatrix(s, big, 3);
  prettyprint::printMatrix(s, unsignedEntries, 2);
  // With no rows there is no output, not even a newline.
  prettyprint::printMatrix(s, matrix::Matrix<int>(0, 3), 4);
  EXPECT_EQ(s.str(), "   2  -1   0\n   0   0 -12\n-5000000000 -3\n18446744073709551615\n 4\n");
}

TEST(PrintBasis, VectorsAsColumns) {
  Out s;
  prettyprint::printBasis(s, {{1, 2, 3}, {-4, 5, 60}});
  prettyprint::printBasis(s, {});
  // No row is expected although the second vector has an entry: the first vector, which is empty,
  // goes with a height of 0.
  prettyprint::printBasis(s, {{}, {1}});
  EXPECT_EQ(s.str(), "   1  -4\n   2   5\n   3  60\n");
}

TEST(PrintPol, HighestDegreeFirstWithoutZeroTerms) {
  typedef polynomials::Polynomial<unsigned int> Pol;
  // A coefficient's position is its degree, so {1, 3, 1} reads q^2+3q+1. A coefficient 1 is
  // dropped before q but kept as a constant, and the zero polynomial prints "0". The largest
  // 32-bit value would come out as -1 if it passed through a signed int.
  const struct {
    std::vector<unsigned int> coefficients;
    const char* text;
  } cases[] = {
      {{}, "0"},           {{1}, "1"},           {{0, 1}, "q"},
      {{0, 2}, "2q"},      {{1, 0, 0, 1}, "q^3+1"}, {{1, 3, 1}, "q^2+3q+1"},
      {{0, 0, 7}, "7q^2"}, {{4294967295u, 1}, "q+4294967295"},
  };
  for (const auto& c : cases) {
    Out s;
    prettyprint::printPol(s, Pol(c.coefficients), "q");
    EXPECT_EQ(s.str(), c.text);
  }
  Out s;
  prettyprint::printMonomial(s, 3u, 2, "x");
  s << " ";
  prettyprint::printMonomial(s, 1u, 1, "x");
  s << " ";
  prettyprint::printMonomial(s, 1u, 0, "x");
  s << " ";
  prettyprint::printMonomial(s, 5u, 0, "x");
  EXPECT_EQ(s.str(), "3x^2 x 1 5");
}

TEST(PrintWeyl, ReducedWordsAndInvolutionSteps) {
  weyl::WeylGroup W(cartanMatrix('A', 2));
  weyl::WeylElt s1s2(weyl::WeylWord{0, 1}, W);
  weyl::WeylElt s2(weyl::WeylWord{1}, W);
  Out s;
  prettyprint::printWeylElt(s, weyl::WeylElt(), W);
  s << "|";
  prettyprint::printWeylElt(s, s1s2, W);
  s << "|";
  // The custom separator stands between elements; the letters inside a word keep their comma, as
  // in 2;1,2.
  prettyprint::printWeylList(s, weyl::WeylEltList{weyl::WeylElt(), s2, s1s2}, W, ";", "<", ">");
  EXPECT_EQ(s.str(), "e|1,2|<e;2;1,2>");

  // untwisted: s2 is an involution, reduced by left multiplication by s2
  weyl::TwistedWeylGroup untwisted(W, identityTwist());
  // twisted by the diagram automorphism: s1.s2 = s1 . e . twist(s1)
  weyl::WeylInterface exchange = identityTwist();
  exchange[0] = 1;
  exchange[1] = 0;
  weyl::TwistedWeylGroup twisted(W, exchange);
  Out t;
  // The identity needs no steps, so it prints as nothing here, unlike the "e" of printWeylElt.
  prettyprint::printInvolution(t, weyl::WeylElt(), untwisted);
  t << "|";
  prettyprint::printInvolution(t, s2, untwisted);
  t << "|";
  // Here "x" marks a twisted conjugation step and "^" a one-sided multiplication. Since the twist
  // sends s1 to s2, one conjugation by s1 takes the identity to s1.s2, hence "1x".
  prettyprint::printInvolution(t, s1s2, twisted);
  EXPECT_EQ(t.str(), "|2^|1x");

  // generator 9 writes the character after "9"
  weyl::WeylGroup W10(cartanMatrix('A', 10));
  weyl::TwistedWeylGroup untwisted10(W10, identityTwist());
  Out u;
  // A step's generator is written as a single character counted up from '1', so index 9 gives ':'
  // instead of "10".
  prettyprint::printInvolution(u, weyl::WeylElt(weyl::WeylWord{9}, W10), untwisted10);
  EXPECT_EQ(u.str(), ":^");
}

TEST(PrintRoots, InTheSimpleRootBasisAndInLatticeCoordinates) {
  rootdata::RootSystem rs(cartanMatrix('A', 2));
  // positive roots 3, 4, 5: alpha1, alpha2, alpha1 + alpha2; root n and
  // 5 - n are opposite
  Out s;
  for (std::size_t n = 0; n < 6; ++n)
    prettyprint::printInRootBasis(s, n, rs);
  s << "|";
  bitmap::BitMap set(6);
  // Inserted as 5 then 3 but printed in increasing order, so [1,0] comes before [1,1].
  set.insert(set.begin(), 5);
  set.insert(set.begin(), 3);
  prettyprint::printInRootBasis(s, set, rs);
  s << "|";
  // The closing newline is written for an empty set as well.
  prettyprint::printInRootBasis(s, bitmap::BitMap(6), rs);
  EXPECT_EQ(s.str(), "[-1,-1][0,-1][-1,0][1,0][0,1][1,1]|[1,0]\n[1,1]\n|\n");

  lietype::LieType a1 = {{'A', 1}};
  rootdata::RootDatum rd(prerootdata::PreRootDatum(a1, matrix::standard_basis<int>(1)));
  Out t;
  // The list's own order is kept: root 1 is the positive one and comes first. In this lattice
  // basis the root is [2] and the coroot [1], which pair to 2.
  prettyprint::printRootList(t, {1, 0}, rd, ";");
  t << "|";
  prettyprint::printCorootList(t, {1, 0}, rd);
  EXPECT_EQ(t.str(), "[2];[-2]|[1],[-1]");
}

TEST(PrintTorusType, SplitCompactAndComplexParts) {
  // The matrix starts as the identity, so entry (0, 0) stays 1 and gives the compact factor. The
  // diagonal of the last two coordinates must be cleared before they can be exchanged; that pair
  // counts as one complex factor.
  matrix::Matrix<int> tau(4);  // compact, split, and one exchanged pair
  tau(1, 1) = -1;
  tau(2, 2) = 0;
  tau(3, 3) = 0;
  tau(2, 3) = 1;
  tau(3, 2) = 1;
  Out s;
  prettyprint::printTorusType(s, tori::RealTorus(tau));
  EXPECT_EQ(s.str(), "split: 1; compact: 1; complex: 1");
}

TEST(PrintTitsElt, TorusPartThenWeylWord) {
  weyl::WeylGroup W(cartanMatrix('A', 2));
  tits::TitsGroup T(cartanMatrix('A', 2), W, identityTwist());
  // The two parts are printed with nothing between them: (0,1) from the torus part, then 2,1 from
  // the word {1, 0}.
  tits::TitsElt a(bitvector::BitVector<16>(matrix::Vector<int>{0, 1}),
                  weyl::WeylElt(weyl::WeylWord{1, 0}, W));
  Out s;
  prettyprint::printTitsElt(s, a, T);
  EXPECT_EQ(s.str(), "(0,1)2,1");
}

}  // namespace
}  // namespace vorel
