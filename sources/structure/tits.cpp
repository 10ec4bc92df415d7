// Tits groups.

#include "structure/tits.h"

#include "structure/rootdata.h"

namespace vorel {
namespace tits {

namespace {

// The transpose of the integer matrix theta, reduced mod 2.
bitvector::BitMatrix transposeMod2(const matrix::Matrix<int>& theta) {
  // theta acts on characters while torus parts are cocharacters, so the transpose is what acts on
  // them. Taking row j as column j performs it.
  std::vector<TorusPart> columns;
  for (std::size_t j = 0; j < theta.numRows(); ++j)
    columns.push_back(TorusPart(theta.row(j)));
  bitvector::BitMatrix result(columns);
  result.resize(theta.numColumns(), theta.numRows());
  return result;
}

}  // namespace

TitsElt::TitsElt(const TitsGroup& G) : d_t(G.rank()), d_w() {}

TitsElt::TitsElt(const TitsGroup& G, const weyl::WeylElt& w)
    : d_t(G.rank()), d_w(w) {}

TitsGroup::TitsGroup(const rootdata::RootDatum& rd, const weyl::WeylGroup& W,
                     const matrix::Matrix<int>& theta,
                     const weyl::WeylInterface& twist)
    : weyl::TwistedWeylGroup(W, twist),
      d_rank(rd.rank()),
      d_involution(transposeMod2(theta)) {
  for (std::size_t i = 0; i < rd.semisimpleRank(); ++i) {
    d_simpleRoot.push_back(TorusPart(rd.simpleRoot(i)));
    d_simpleCoroot.push_back(TorusPart(rd.simpleCoroot(i)));
  }
}

// Coordinate i of a torus part is its pairing with simple root i here, so the roots are unit
// vectors and the coroot of i is column i of C.
TitsGroup::TitsGroup(const matrix::Matrix<int>& C, const weyl::WeylGroup& W,
                     const weyl::WeylInterface& twist)
    : weyl::TwistedWeylGroup(W, twist), d_rank(C.numRows()) {
  std::vector<TorusPart> columns;
  for (std::size_t i = 0; i < d_rank; ++i) {
    TorusPart e(d_rank);
    e.set(i);
    d_simpleRoot.push_back(e);
    d_simpleCoroot.push_back(TorusPart(C.column(i)));
    TorusPart image(d_rank);
    // The twist only permutes these coordinates, sending unit vector i to unit vector twist[i].
    image.set(twist[i]);
    columns.push_back(image);
  }
  d_involution = bitvector::BitMatrix(columns);
  d_involution.resize(d_rank, d_rank);
}

void TitsGroup::mult_sigma(TitsElt& a, weyl::Generator s) const {
  // multIn has already replaced w by w' = w.s. On a drop, sigma_w = sigma_w'.sigma_s, so the extra
  // sigma_s squared is m_s, which must cross sigma_w' to join the torus part on the left.
  if (weylGroup().multIn(a.w(), weylGroup().internal(s)) < 0)
    a.t() += pull_across(a.w(), d_simpleCoroot[s]);
}

void TitsGroup::mult_sigma_inv(TitsElt& a, weyl::Generator s) const {
  // Since sigma_s^-1 = m_s.sigma_s, the correction falls in the opposite case: on a drop sigma_s
  // cancels exactly, on a rise m_s is left over.
  if (weylGroup().multIn(a.w(), weylGroup().internal(s)) > 0)
    a.t() += pull_across(a.w(), d_simpleCoroot[s]);
}

TitsElt TitsGroup::prod(const TitsElt& a, TitsElt b) const {
  weyl::WeylWord word = weylGroup().word(a.w());
  // The letters of sigma_w go onto the left of b last one first; the torus part of a is leftmost,
  // so it is added untouched at the end.
  for (std::size_t j = word.size(); j-- > 0;) sigma_mult(word[j], b);
  b.t() += a.t();
  return b;
}

TorusPart TitsGroup::pull_across(const weyl::WeylElt& w, TorusPart x) const {
  weyl::WeylWord word = weylGroup().word(w);
  // For w = s_1...s_k, s_k acts first.
  for (std::size_t j = word.size(); j-- > 0;) reflect(x, word[j]);
  return x;
}

TorusPart TitsGroup::push_across(TorusPart x, const weyl::WeylElt& w) const {
  weyl::WeylWord word = weylGroup().word(w);
  // The inverse s_k...s_1 starts with s_1, hence the forward order.
  for (std::size_t j = 0; j < word.size(); ++j) reflect(x, word[j]);
  return x;
}

bitvector::BitMatrix TitsGroup::involutionMatrix(
    const weyl::WeylWord& word) const {
  std::vector<TorusPart> columns;
  for (std::size_t i = 0; i < d_rank; ++i) {
    TorusPart x(d_rank);
    x.set(i);
    for (weyl::Generator s : word) reflect(x, s);
    columns.push_back(d_involution * x);
  }
  return bitvector::BitMatrix(columns);
}

}  // namespace tits
}  // namespace vorel
