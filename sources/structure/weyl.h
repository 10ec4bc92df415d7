// Weyl groups in transducer normal form, and twisted Weyl groups.
//
// An element of a Weyl group W with generators 0..n-1 (internal numbering)
// is its factorisation w = x_0 x_1 ... x_(n-1), where x_r is the minimal
// element of its right coset W_(r-1) x_r in W_r = <0..r>. Piece r of a
// WeylElt is the state of x_r in the automaton (transducer) of level r.
// Every interface takes and gives outer generator numbers (the simple root
// numbering), except the operations whose names end in "In".

#ifndef VOREL_STRUCTURE_WEYL_H
#define VOREL_STRUCTURE_WEYL_H

#include <cstddef>
#include <cstring>
#include <set>
#include <vector>

#include "utilities/matrix.h"
#include "utilities/size.h"
#include "utilities/tags.h"

namespace vorel {

namespace rootdata {
class RootSystem;
class RootDatum;
}

namespace weyl {

typedef unsigned char Generator;

// No generator: an empty result, or an undefined transducer entry.
const Generator UndefGenerator = 255;

// A word in the simple generators, one byte per letter.
typedef std::vector<unsigned char> WeylWord;

const std::size_t MaxRank = 16;

class WeylGroup;

// A Weyl group element: 16 one-byte pieces; the identity is all zero.
class WeylElt {
  unsigned char d_data[MaxRank];

 public:
  constexpr WeylElt() : d_data{} {}
  // The element of a word in outer letters.
  WeylElt(const WeylWord& word, const WeylGroup& W);

  unsigned char operator[](std::size_t j) const { return d_data[j]; }
  unsigned char& operator[](std::size_t j) { return d_data[j]; }
  const unsigned char* contents() const { return d_data; }
  unsigned char* contents() { return d_data; }

  bool operator==(const WeylElt& w) const {
    return std::memcmp(d_data, w.d_data, MaxRank) == 0;
  }
  bool operator!=(const WeylElt& w) const { return !operator==(w); }
  // Unsigned bytewise order, piece 0 first.
  bool operator<(const WeylElt& w) const {
    return std::memcmp(d_data, w.d_data, MaxRank) < 0;
  }
};

// The identity element.
inline constexpr WeylElt Identity{};

typedef std::vector<WeylElt> WeylEltList;

// A map from generators to generators (a twist, or a renumbering).
class WeylInterface {
  unsigned char d_data[MaxRank];

 public:
  WeylInterface() { std::memset(d_data, 0, MaxRank); }
  unsigned char operator[](std::size_t j) const { return d_data[j]; }
  unsigned char& operator[](std::size_t j) { return d_data[j]; }
  bool operator==(const WeylInterface& a) const {
    return std::memcmp(d_data, a.d_data, MaxRank) == 0;
  }
};

// One row of a transducer table, indexed by generator; new rows are all 255.
class RowBase {
  unsigned char d_data[MaxRank];

 public:
  RowBase() { std::memset(d_data, UndefGenerator, MaxRank); }
  unsigned char operator[](std::size_t j) const { return d_data[j]; }
  unsigned char& operator[](std::size_t j) { return d_data[j]; }
};

// The automaton of level r: one state per right coset of W_(r-1) in W_r.
class Transducer {
  std::vector<RowBase> d_shift;    // state of the coset of x.s
  std::vector<RowBase> d_out;      // 255, or t < r with x.s = t.x
  std::vector<unsigned long> d_length;
  std::vector<WeylWord> d_piece;   // reduced word of the minimal element

 public:
  Transducer() {}
  // The automaton of level r for the internal Coxeter matrix M.
  Transducer(const matrix::Matrix<int>& M, std::size_t r);

  std::size_t size() const { return d_shift.size(); }
  unsigned char shift(unsigned char x, Generator s) const {
    return d_shift[x][s];
  }
  unsigned char out(unsigned char x, Generator s) const { return d_out[x][s]; }
  unsigned long length(unsigned char x) const { return d_length[x]; }
  unsigned long maxlength() const { return d_length.back(); }
  // Internal letters.
  const WeylWord& wordPiece(unsigned char x) const { return d_piece[x]; }
};

class WeylGroup {
  std::size_t d_rank;
  size::SizeType d_order;
  unsigned long d_maxlength;
  WeylElt d_longest;
  matrix::Matrix<int> d_coxeterMatrix;  // internal numbering
  std::vector<Transducer> d_transducer;
  WeylInterface d_in;   // outer to internal
  WeylInterface d_out;  // internal to outer
  std::vector<Generator> d_min_star;  // first non-commuting generator

 public:
  // The Weyl group of a square Cartan matrix C of finite type, rank <= 16.
  explicit WeylGroup(const matrix::Matrix<int>& C);

  // w := w.s for an internal generator s; +1 if the length grows, -1 if not.
  int multIn(WeylElt& w, Generator s) const {
    return multInBelow(w, s, d_rank);
  }
  // w := w.word (internal letters, in order); returns the net length change.
  int multIn(WeylElt& w, const WeylWord& word) const;
  // w := w.word (outer letters, in order); returns the net length change.
  int mult(WeylElt& w, const WeylWord& word) const;
  // w := w.v.
  void mult(WeylElt& w, const WeylElt& v) const;
  // w := w.s for an outer generator s; +1 if the length grows, -1 if not.
  int mult(WeylElt& w, Generator s) const { return multIn(w, d_in[s]); }

  // w := s.w for an internal generator s; +1 if the length grows, -1 if not.
  int leftMultIn(WeylElt& w, Generator s) const;
  // w := v.w.
  void leftMult(WeylElt& w, const WeylElt& v) const;
  // w := s.w for an outer generator s.
  int leftMult(WeylElt& w, Generator s) const {
    return leftMultIn(w, d_in[s]);
  }

  // The Coxeter length of w.
  unsigned long length(const WeylElt& w) const {
    unsigned long result = 0;
    for (std::size_t r = 0; r < d_rank; ++r)
      result += d_transducer[r].length(w[r]);
    return result;
  }
  // Whether the outer generator s is a left descent of w (l(s.w) < l(w)).
  bool hasDescent(Generator s, const WeylElt& w) const;
  // An outer left descent of w (that of the lowest level with a nonzero
  // piece); 255 for the identity.
  Generator leftDescent(const WeylElt& w) const;

  // The normal-form reduced word of w, in outer letters.
  WeylWord word(const WeylElt& w) const;
  // Letter i (from 0) of word(w), outer; 255 when i >= length(w).
  Generator letter(const WeylElt& w, unsigned long i) const;
  WeylElt inverse(const WeylElt& w) const;
  // The element of the internal generator s.
  WeylElt genIn(Generator s) const {
    WeylElt w;
    w[s] = 1;
    return w;
  }
  // The element of the outer generator s.
  WeylElt generator(Generator s) const { return genIn(d_in[s]); }
  // The image of w under the map f of outer generators.
  WeylElt translation(const WeylElt& w, const WeylInterface& f) const;

  // w as a mixed-radix number (level 0 least significant), in 0..order-1.
  unsigned long toUlong(const WeylElt& w) const;
  // The inverse of toUlong.
  WeylElt toWeylElt(unsigned long a) const;

  // v := w.v for a weight v in the lattice coordinates of rd.
  void act(const rootdata::RootDatum& rd, const WeylElt& w,
           matrix::Vector<int>& v) const;
  // v := w^-1.v.
  void inverseAct(const rootdata::RootDatum& rd, const WeylElt& w,
                  matrix::Vector<int>& v) const;

  // list := the conjugacy class of w, sorted in element order.
  void conjugacyClass(WeylEltList& list, const WeylElt& w) const;
  // All reflections of W, in element order.
  WeylEltList reflections() const;

  std::size_t rank() const { return d_rank; }
  const size::SizeType& order() const { return d_order; }
  unsigned long maxLength() const { return d_maxlength; }
  const WeylElt& longest() const { return d_longest; }
  // Coxeter matrix entry for internal generators i, j.
  int coxeterEntryIn(std::size_t i, std::size_t j) const {
    return d_coxeterMatrix(i, j);
  }
  // Coxeter matrix entry for outer generators i, j.
  int coxeterEntry(std::size_t i, std::size_t j) const {
    return d_coxeterMatrix(d_in[i], d_in[j]);
  }
  const Transducer& transducer(std::size_t r) const {
    return d_transducer[r];
  }
  const WeylInterface& outerToInternal() const { return d_in; }
  const WeylInterface& internalToOuter() const { return d_out; }
  Generator internal(Generator s) const { return d_in[s]; }
  Generator outer(Generator s) const { return d_out[s]; }
  Generator firstNonCommuting(Generator s) const { return d_min_star[s]; }

 private:
  // w := w.s for an internal s, when the pieces of w at levels top and
  // above are 0 (identity states pass every lower generator through).
  int multInBelow(WeylElt& w, Generator s, std::size_t top) const {
    for (std::size_t r = top; r-- > 0;) {
      const Transducer& T = d_transducer[r];
      unsigned char a = w[r];
      Generator c = T.out(a, s);
      if (c == UndefGenerator) {
        w[r] = T.shift(a, s);
        return w[r] > a ? 1 : -1;
      }
      s = c;
    }
    return 1;  // not reached: level 0 absorbs generator 0
  }
};

// ---------------------------------------------------------------------------
// Twisted Weyl groups

// A reduction step of a twisted involution: s >= 0 a commuting step by the
// outer generator s, ~s a conjugation step by s.
typedef std::vector<signed char> InvolutionWord;

class TwistedWeylGroup {
  const WeylGroup& d_W;
  WeylInterface d_twist;  // outer numbering

 public:
  // Keeps W (which must outlive this object) and copies the twist, an
  // involutive diagram automorphism of the generators.
  TwistedWeylGroup(const WeylGroup& W, const WeylInterface& twist);
  // The same Weyl group with the twist tW.dual_twist().
  TwistedWeylGroup(const TwistedWeylGroup& tW, tags::DualTag);

  const WeylGroup& weylGroup() const { return d_W; }
  const WeylInterface& twist() const { return d_twist; }
  Generator twisted(Generator s) const { return d_twist[s]; }
  std::size_t rank() const { return d_W.rank(); }

  // w := s.w.twist(s) for an outer generator s.
  void twistedConjugate(WeylElt& w, Generator s) const {
    d_W.leftMultIn(w, d_W.internal(s));
    d_W.multIn(w, d_W.internal(d_twist[s]));
  }
  // Whether s.w.twist(s) = w, for a twisted involution w and outer s.
  bool hasTwistedCommutation(Generator s, const WeylElt& w) const;

  // The reduction word of the twisted involution w, from w to the identity.
  InvolutionWord involution_expr(WeylElt w) const;
  // The number of steps of that reduction; 0 for the identity.
  unsigned long involutionLength(WeylElt w) const;

  // The twist of the dual inner class: s_j = w0.s_twist(i).w0 for entry i.
  WeylInterface dual_twist() const;

  // The root numbers of w(alpha_twist(i)), one per generator i.
  std::vector<unsigned long> simple_images(const rootdata::RootSystem& rs,
                                           const WeylElt& w) const;
  // The matrix of w.twist on the root lattice, on the simple roots.
  matrix::Matrix<int> involution_matrix(const rootdata::RootSystem& rs,
                                        const WeylElt& w) const;

  // w := v.w.twist(v)^-1.
  void twistedConjugate(WeylElt& w, const WeylElt& v) const;
  // list := the twisted conjugacy class of w, sorted in element order.
  void twistedConjugacyClass(WeylEltList& list, const WeylElt& w) const;
};

// A twisted involution as the entry of a hash table whose pool holds
// Weyl group elements.
class TI_Entry : public WeylElt {
 public:
  typedef WeylElt Pooltype;
  TI_Entry() {}
  TI_Entry(const WeylElt& w) : WeylElt(w) {}
  // A hash in 0..modulus-1, modulus a power of two.
  std::size_t hashCode(std::size_t modulus) const {
    unsigned int h = 0;
    for (std::size_t i = MaxRank; i-- > 0;) h = (h + (*this)[i]) * 13u;
    return h & (modulus - 1);
  }
};

}  // namespace weyl

}  // namespace vorel

#endif
