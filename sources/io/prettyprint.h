// Printers of the values that the reports show: integer vectors and
// matrices, bit vectors and bit maps, descent sets and statuses, Weyl group
// elements and twisted involutions, Tits elements, roots, real tori and
// polynomials. Each writes plain text (no newline unless said) to the stream
// given and returns it.
#ifndef VOREL_IO_PRETTYPRINT_H
#define VOREL_IO_PRETTYPRINT_H

#include <cstddef>
#include <iomanip>
#include <ostream>
#include <vector>

#include "io/stream_operators.h"
#include "structure/gradings.h"
#include "structure/weyl.h"
#include "utilities/bitmap.h"
#include "utilities/bitset.h"
#include "utilities/bitvector.h"
#include "utilities/matrix.h"
#include "utilities/polynomials.h"

namespace vorel {

namespace rootdata {
class RootSystem;
class RootDatum;
}
namespace tits {
class TitsElt;
class TitsGroup;
}
namespace tori {
class RealTorus;
}

namespace prettyprint {

// "[" before the first entry, "," before the others, each entry right-aligned
// in width characters, then " ]"; an empty vector gives " ]".
template <typename C>
std::ostream& printVector(std::ostream& strm, const std::vector<C>& v, unsigned long width = 0) {
  for (std::size_t i = 0; i < v.size(); ++i)
    strm << (i == 0 ? "[" : ",") << std::setw(width) << v[i];
  return strm << " ]";
}

// "(", the coordinates as 1 and 0 joined by ",", ")": (1,0,1); "()" for
// dimension 0.
std::ostream& prettyPrint(std::ostream& strm, const bitvector::BitVector<16>& v);

// n characters, the k-th "1" when k is in b and "0" otherwise (elements at or
// beyond the capacity count as absent); n = 0 means the capacity.
std::ostream& prettyPrint(std::ostream& strm, const bitmap::BitMap& b, std::size_t n = 0);

// pre, the members k < rank of d as k + 1 in increasing order joined by sep,
// then post.
std::ostream& printDescentSet(std::ostream& strm, const bitset::BitSet<16>& d, std::size_t rank,
                              const char* sep = ",", const char* pre = "{",
                              const char* post = "}");

// "[", a letter per simple root below rank ("C" complex, "c" imaginary
// compact, "r" real, "n" imaginary noncompact) joined by ",", "]": [C,c,n].
std::ostream& printStatus(std::ostream& strm, const gradings::Status& gs, std::size_t rank);

// The reduction word of the twisted involution w: per step the character
// "1" + s, then "^" for a commuting step or "x" for a conjugation step;
// nothing for the identity.
std::ostream& printInvolution(std::ostream& strm, const weyl::WeylElt& w,
                              const weyl::TwistedWeylGroup& W);

// The reduced word of w by the Weyl word operator ("e" for the identity).
std::ostream& printWeylElt(std::ostream& strm, const weyl::WeylElt& w, const weyl::WeylGroup& W);

// The reduced words of the elements of wl, as seqPrint(sep, pre, post).
std::ostream& printWeylList(std::ostream& strm, const weyl::WeylEltList& wl,
                            const weyl::WeylGroup& W, const char* sep = ",",
                            const char* pre = "", const char* post = "");

// The torus part as a bit vector, then the word of the Weyl part: (0,1)2,1.
std::ostream& printTitsElt(std::ostream& strm, const tits::TitsElt& a, const tits::TitsGroup& T);

// The roots (coroots) of rd with the numbers in rl, in lattice coordinates,
// joined by sep.
std::ostream& printRootList(std::ostream& strm, const std::vector<std::size_t>& rl,
                            const rootdata::RootDatum& rd, const char* sep = ",");
std::ostream& printCorootList(std::ostream& strm, const std::vector<std::size_t>& rl,
                              const rootdata::RootDatum& rd, const char* sep = ",");

// Root n in the basis of simple roots, as a vector.
std::ostream& printInRootBasis(std::ostream& strm, std::size_t n, const rootdata::RootSystem& rs);

// The roots of the set r, in increasing number, each in the basis of simple
// roots, one per line (a newline after the last; one newline when empty).
std::ostream& printInRootBasis(std::ostream& strm, const bitmap::BitMap& r,
                               const rootdata::RootSystem& rs);

// "split: " (minus rank - complex rank), "; compact: " (plus rank - complex
// rank), "; complex: " complex rank.
std::ostream& printTorusType(std::ostream& strm, const tori::RealTorus& T);

// Each row on one line, every entry right-aligned in width characters with
// nothing between, each row ended by a newline. For int, long and unsigned
// long entries.
template <typename C>
std::ostream& printMatrix(std::ostream& strm, const matrix::Matrix<C>& m, unsigned long width = 2);

// The vectors of b as the columns of a table: one line per coordinate of
// b[0], entries right-aligned in 4 characters; nothing when b or b[0] is
// empty.
std::ostream& printBasis(std::ostream& strm, const std::vector<matrix::Vector<int> >& b);

// c x^d: the coefficient alone for d = 0; otherwise c (left out when 1), x,
// and "^" d when d > 1 (3q^2, q, 5).
template <typename C>
std::ostream& printMonomial(std::ostream& strm, C c, polynomials::Degree d, const char* x);

// "0" for the zero polynomial; otherwise its nonzero terms from the highest
// degree down joined by "+" (q^2+3q+1).
template <typename C>
std::ostream& printPol(std::ostream& strm, const polynomials::Polynomial<C>& p, const char* x);

}  // namespace prettyprint
}  // namespace vorel

#endif
