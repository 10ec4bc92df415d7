// Tits groups: the extension of a Weyl group by the elements of order two
// of the maximal torus. An element t.sigma_w is a torus part t over Z/2 (in
// the cocharacter lattice mod 2) followed by the canonical lift sigma_w of w,
// the product of the sigma_s along the normal-form word of w.
#ifndef VOREL_STRUCTURE_TITS_H
#define VOREL_STRUCTURE_TITS_H

#include <cstddef>
#include <vector>

#include "structure/weyl.h"
#include "utilities/bitvector.h"
#include "utilities/matrix.h"

namespace vorel {

namespace rootdata {
class RootDatum;
}

namespace tits {

// A vector over Z/2 of dimension the lattice rank.
typedef bitvector::BitVector<16> TorusPart;

class TitsGroup;

// The element t.sigma_w.
class TitsElt {
  TorusPart d_t;
  weyl::WeylElt d_w;

 public:
  // The identity of G.
  explicit TitsElt(const TitsGroup& G);
  // sigma_w in G (zero torus part).
  TitsElt(const TitsGroup& G, const weyl::WeylElt& w);
  TitsElt(const TorusPart& t, const weyl::WeylElt& w) : d_t(t), d_w(w) {}

  const TorusPart& t() const { return d_t; }
  TorusPart& t() { return d_t; }
  const weyl::WeylElt& w() const { return d_w; }
  weyl::WeylElt& w() { return d_w; }

  // Equal torus bits and equal Weyl parts.
  bool operator==(const TitsElt& a) const {
    return d_t.data() == a.d_t.data() && d_w == a.d_w;
  }
  bool operator!=(const TitsElt& a) const { return !operator==(a); }
  // Torus bits as a number first, then the Weyl parts bytewise.
  bool operator<(const TitsElt& a) const {
    if (d_t.data() != a.d_t.data()) return d_t.data() < a.d_t.data();
    return d_w < a.d_w;
  }
};

// A Tits element as the entry of a hash table whose pool holds Tits
// elements.
class TE_Entry : public TitsElt {
 public:
  typedef TitsElt Pooltype;
  TE_Entry(const TitsElt& a) : TitsElt(a) {}
  // A hash in 0..modulus-1, modulus a power of two.
  std::size_t hashCode(std::size_t modulus) const {
    return (weyl::TI_Entry(w()).hashCode(modulus) + t().data().to_ulong()) &
           (modulus - 1);
  }
  // Equal Weyl parts and torus bits (the dimension is not compared).
  bool operator==(const TitsElt& a) const { return TitsElt::operator==(a); }
  bool operator!=(const TitsElt& a) const { return !operator==(a); }
};

class TitsGroup : public weyl::TwistedWeylGroup {
  std::size_t d_rank;
  std::vector<TorusPart> d_simpleRoot;    // alpha_s mod 2, outer numbering
  std::vector<TorusPart> d_simpleCoroot;  // m_s, outer numbering
  bitvector::BitMatrix d_involution;  // the twist on torus parts

 public:
  // The Tits group of the root datum rd with Weyl group W, for the
  // distinguished involution theta (on the character lattice) and the twist
  // of the generators. W must outlive the group.
  TitsGroup(const rootdata::RootDatum& rd, const weyl::WeylGroup& W,
            const matrix::Matrix<int>& theta, const weyl::WeylInterface& twist);
  // The Tits group of the adjoint group of the Cartan matrix C.
  TitsGroup(const matrix::Matrix<int>& C, const weyl::WeylGroup& W,
            const weyl::WeylInterface& twist);

  std::size_t rank() const { return d_rank; }
  const TorusPart& simpleRoot(weyl::Generator s) const {
    return d_simpleRoot[s];
  }
  // m_s, the image of -1 under the simple coroot of s, mod 2.
  const TorusPart& simpleCoroot(weyl::Generator s) const {
    return d_simpleCoroot[s];
  }
  const bitvector::BitMatrix& involutionMatrix() const {
    return d_involution;
  }

  // x := s(x) = x + <x, alpha_s> m_s.
  void reflect(TorusPart& x, weyl::Generator s) const {
    if (x.data().scalarProduct(d_simpleRoot[s].data()) != 0)
      x += d_simpleCoroot[s];
  }

  // a := sigma_s.a (s outer).
  void sigma_mult(weyl::Generator s, TitsElt& a) const {
    reflect(a.t(), s);
    if (weylGroup().leftMultIn(a.w(), weylGroup().internal(s)) < 0)
      a.t() += d_simpleCoroot[s];
  }
  // a := sigma_s^-1.a.
  void sigma_inv_mult(weyl::Generator s, TitsElt& a) const {
    reflect(a.t(), s);
    if (weylGroup().leftMultIn(a.w(), weylGroup().internal(s)) > 0)
      a.t() += d_simpleCoroot[s];
  }
  // a := a.sigma_s.
  void mult_sigma(TitsElt& a, weyl::Generator s) const;
  // a := a.sigma_s^-1.
  void mult_sigma_inv(TitsElt& a, weyl::Generator s) const;
  // The product a.b.
  TitsElt prod(const TitsElt& a, TitsElt b) const;

  // w(x): the torus part with sigma_w.x = w(x).sigma_w.
  TorusPart pull_across(const weyl::WeylElt& w, TorusPart x) const;
  // w^-1(x): the torus part with x.sigma_w = sigma_w.w^-1(x).
  TorusPart push_across(TorusPart x, const weyl::WeylElt& w) const;

  // The matrix over Z/2 of x -> twist(w^-1(x)), w the product of the word
  // (outer letters): column i is twist(s_k(...s_1(e_i)...)).
  bitvector::BitMatrix involutionMatrix(const weyl::WeylWord& word) const;
};

}  // namespace tits
}  // namespace vorel

#endif
