// Consistency checks of KGB sets and of KLV polynomials, for the test
// support of the program: the KGB elements reached from a base point by
// descending along the twisted involutions, and the inversion formula that
// links the KLV polynomials of a block with those of its dual block.
#ifndef VOREL_TEST_KLTEST_H
#define VOREL_TEST_KLTEST_H

#include <iosfwd>
#include <vector>

#include "gkmod/kgb.h"
#include "structure/weyl.h"

namespace vorel {
namespace kl {
class KLContext;
}
namespace setutils {
class Permutation;
}

namespace kltest {

// For each base point candidate (an element of length 0, in the initial
// run of such elements, with no imaginary compact simple root) builds the
// table of one KGB element per twisted involution of the set: the candidate
// at the first involution, and at each further involution w the element
// reached from the one at s.w (Cayley transform by s, when s twisted-
// commutes with w) or at s.w.twist(s) (cross action by s), for every simple
// descent s of w. Returns false, printing nothing, as soon as a Cayley
// transform needed is undefined, two descents give different elements, or
// s.w (or s.w.twist(s)) is not an involution of the set. Otherwise asks for
// an output file (ioutils::OutputFile; its error::InputError propagates),
// writes the involutions with the table of the last candidate by
// printBasePts and returns true.
bool checkBasePoint(const kgb::KGB& kgb);

// For the KLV context klc of a block and dklc of its dual block (both
// filled): whether for every block element x and every dual element j of
// smaller dual length than D(x) (D the duality map of the blocks, y its
// preimage of j) the alternating sum over z of (-1)^(l(z) - l(x))
// P(x, z) P'(j, D(z)), l(x) <= l(z) <= l(y), vanishes (computed modulo
// 2^32). At the first pair (x, j) where it does not, writes "at (x,j),
// non-zero entry :", the sum in q and a newline on standard error and
// returns false.
bool dualityVerify(const kl::KLContext& klc, const kl::KLContext& dklc);

// Does nothing.
void dualityPermutation(setutils::Permutation& p, const kl::KLContext& klc);

// list := the twisted involutions of the elements of kgb in element order,
// each run of equal consecutive ones kept once.
void involutionList(std::vector<weyl::WeylElt>& list, const kgb::KGB& kgb);

// One line per involution i of list: "(", the reduced word of list[i], ",",
// its reduction word as a twisted involution, ",", basePoints[i] ("*" when
// undefined), ")".
std::ostream& printBasePts(std::ostream& strm, const std::vector<weyl::WeylElt>& list,
                           const std::vector<kgb::KGBIndex>& basePoints, const kgb::KGB& kgb);

// The order of the involution list: involution length, then Weyl group
// length, then the 16 bytes compared as unsigned.
class InvolutionCompare {
  const weyl::TwistedWeylGroup* d_tW;

 public:
  explicit InvolutionCompare(const weyl::TwistedWeylGroup& tW) : d_tW(&tW) {}
  bool operator()(const weyl::WeylElt& a, const weyl::WeylElt& b) const;
};

}  // namespace kltest
}  // namespace vorel

#endif
