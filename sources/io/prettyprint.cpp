/*
 * Turns the program's mathematical objects into text on a stream and returns the stream, so calls
 * can be chained. Group elements are first converted to words by their group, and roots are looked
 * up by number in the root datum, so the group or datum passed must be the one the values belong
 * to. Polynomials are printed term by term through printMonomial. The templates are compiled here
 * for a fixed set of coefficient types.
 */
#include "io/prettyprint.h"

#include "structure/rootdata.h"
#include "structure/tits.h"
#include "structure/tori.h"

namespace vorel {
namespace prettyprint {

std::ostream& prettyPrint(std::ostream& strm, const bitvector::BitVector<16>& v) {
  strm << "(";
  for (std::size_t i = 0; i < v.size(); ++i)
    strm << (i == 0 ? "" : ",") << (v[i] ? '1' : '0');
  return strm << ")";
}

std::ostream& prettyPrint(std::ostream& strm, const bitmap::BitMap& b, std::size_t n) {
  // 0 stands for the full capacity, so it cannot ask for an empty output.
  if (n == 0)
    n = b.capacity();
  for (std::size_t k = 0; k < n; ++k)
    strm << (k < b.capacity() && b.isMember(k) ? '1' : '0');
  return strm;
}

std::ostream& printDescentSet(std::ostream& strm, const bitset::BitSet<16>& d, std::size_t rank,
                              const char* sep, const char* pre, const char* post) {
  strm << pre;
  bool first = true;
  for (std::size_t k = 0; k < rank; ++k)
    if (d.test(k)) {
      if (!first)
        strm << sep;
      // Generators are numbered from 1 in print but from 0 in the set: bits 0 and 2 with separator
      // "," give 1,3 between pre and post.
      strm << k + 1;
      first = false;
    }
  return strm << post;
}

std::ostream& printStatus(std::ostream& strm, const gradings::Status& gs, std::size_t rank) {
  // Indexed by the status value, so the order of the letters must match the numbering of the
  // statuses, which must lie in 0 to 3.
  static const char letters[] = {'C', 'c', 'r', 'n'};
  strm << "[";
  for (std::size_t s = 0; s < rank; ++s)
    strm << (s == 0 ? "" : ",") << letters[gs[s]];
  return strm << "]";
}

std::ostream& printInvolution(std::ostream& strm, const weyl::WeylElt& w,
                              const weyl::TwistedWeylGroup& W) {
  weyl::InvolutionWord steps = W.involution_expr(w);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    // The sign tells two kinds of step apart, and the complement recovers the generator of a
    // negative one: 2 is written "3^", while -3 gives ~(-3) = 2 and is written "3x".
    signed char step = steps[i];
    if (step >= 0)
      strm << static_cast<char>('1' + step) << '^';
    else
      strm << static_cast<char>('1' + ~step) << 'x';
  }
  return strm;
}

std::ostream& printWeylElt(std::ostream& strm, const weyl::WeylElt& w, const weyl::WeylGroup& W) {
  // The operator is called by its qualified name, so finding it does not depend on the namespace
  // of the word's type.
  return weyl::operator<<(strm, W.word(w));
}

std::ostream& printWeylList(std::ostream& strm, const weyl::WeylEltList& wl,
                            const weyl::WeylGroup& W, const char* sep, const char* pre,
                            const char* post) {
  // All words are computed before printing, because seqPrint is given a range of finished values.
  std::vector<weyl::WeylWord> words;
  words.reserve(wl.size());
  for (std::size_t i = 0; i < wl.size(); ++i)
    words.push_back(W.word(wl[i]));
  return basic_io::seqPrint(strm, words.begin(), words.end(), sep, pre, post);
}

std::ostream& printTitsElt(std::ostream& strm, const tits::TitsElt& a, const tits::TitsGroup& T) {
  // The torus part comes first, then the Weyl word, with nothing added between them.
  prettyPrint(strm, a.t());
  return weyl::operator<<(strm, T.weylGroup().word(a.w()));
}

std::ostream& printRootList(std::ostream& strm, const std::vector<std::size_t>& rl,
                            const rootdata::RootDatum& rd, const char* sep) {
  for (std::size_t i = 0; i < rl.size(); ++i) {
    if (i > 0)
      strm << sep;
    // The entries of rl are root numbers of rd, and the roots are written in its lattice
    // coordinates.
    strm << rd.root(rl[i]);
  }
  return strm;
}

std::ostream& printCorootList(std::ostream& strm, const std::vector<std::size_t>& rl,
                              const rootdata::RootDatum& rd, const char* sep) {
  for (std::size_t i = 0; i < rl.size(); ++i) {
    if (i > 0)
      strm << sep;
    // The same numbers index the coroots, so one list serves for a root and its coroot.
    strm << rd.coroot(rl[i]);
  }
  return strm;
}

std::ostream& printInRootBasis(std::ostream& strm, std::size_t n, const rootdata::RootSystem& rs) {
  return strm << rs.root_expr(n);
}

std::ostream& printInRootBasis(std::ostream& strm, const bitmap::BitMap& r,
                               const rootdata::RootSystem& rs) {
  std::vector<matrix::Vector<int> > roots;
  // The iterator's call operator tells whether a member is left, so the roots come out in the
  // order of the set's iteration.
  for (bitmap::BitMap::iterator it = r.begin(); it(); ++it)
    roots.push_back(rs.root_expr(*it));
  return basic_io::seqPrint(strm, roots.begin(), roots.end(), "\n", "", "\n");
}

std::ostream& printTorusType(std::ostream& strm, const tori::RealTorus& T) {
  long complex = T.complexRank();
  long plus = T.plusRank();
  long minus = T.minusRank();
  // A complex factor adds one to both the plus and the minus rank, so it is taken off each. Ranks
  // plus 3, minus 2 and complex 1 give split 1, compact 2, complex 1.
  return strm << "split: " << minus - complex << "; compact: " << plus - complex
              << "; complex: " << complex;
}

template <typename C>
std::ostream& printMatrix(std::ostream& strm, const matrix::Matrix<C>& m, unsigned long width) {
  for (std::size_t i = 0; i < m.numRows(); ++i) {
    // The width is set again for each entry because a stream forgets it after one output.
    for (std::size_t j = 0; j < m.numColumns(); ++j)
      strm << std::setw(width) << m(i, j);
    strm << "\n";
  }
  return strm;
}

std::ostream& printBasis(std::ostream& strm, const std::vector<matrix::Vector<int> >& b) {
  // Needed before b[0] is read for the number of rows.
  if (b.empty())
    return strm;
  // The vectors become columns: (1,2) and (3,4) print as the rows 1 3 and 2 4. They must all have
  // the length of the first.
  for (std::size_t i = 0; i < b[0].size(); ++i) {
    for (std::size_t j = 0; j < b.size(); ++j)
      strm << std::setw(4) << b[j][i];
    strm << "\n";
  }
  return strm;
}

template <typename C>
std::ostream& printMonomial(std::ostream& strm, C c, polynomials::Degree d, const char* x) {
  // A constant term shows its coefficient even when it is 1. Otherwise 1 and the exponent 1 are
  // left out: coefficient 3 in degree 2 gives 3q^2, and 1 in degree 1 gives q.
  if (d == 0)
    return strm << c;
  if (c != C(1))
    strm << c;
  strm << x;
  if (d > 1)
    strm << "^" << d;
  return strm;
}

template <typename C>
std::ostream& printPol(std::ostream& strm, const polynomials::Polynomial<C>& p, const char* x) {
  // Without this the zero polynomial would print nothing, since the loop finds no term.
  if (p.isZero())
    return strm << "0";
  bool first = true;
  // Testing before decrementing lets the unsigned degree reach 0 without wrapping. For 1 + 2q^2
  // the size is 3, degree 1 is skipped, and the result is 2q^2+1.
  for (polynomials::Degree d = p.size(); d-- > 0;) {
    if (p[d] == C(0))
      continue;
    // A plain "+" is enough because the coefficient type compiled below is unsigned.
    if (!first)
      strm << "+";
    printMonomial(strm, p[d], d, x);
    first = false;
  }
  return strm;
}

// The template bodies are in this source file, so other sources can link only to the types listed
// here. A new coefficient type needs its own line.
template std::ostream& printMatrix(std::ostream&, const matrix::Matrix<int>&, unsigned long);
template std::ostream& printMatrix(std::ostream&, const matrix::Matrix<long>&, unsigned long);
template std::ostream& printMatrix(std::ostream&, const matrix::Matrix<unsigned long>&,
                                   unsigned long);
template std::ostream& printMonomial(std::ostream&, unsigned int, polynomials::Degree,
                                     const char*);
template std::ostream& printPol(std::ostream&, const polynomials::Polynomial<unsigned int>&,
                                const char*);

}  // namespace prettyprint
}  // namespace vorel
