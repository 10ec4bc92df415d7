// Standard modules restricted to K: the record, the lattice data of the
// Cartan classes, the context with its stores, heights and printing.
#include "gkmod/standardrepk.h"

#include <cstdlib>
#include <iomanip>
#include <ostream>

#include "structure/cartanclass.h"
#include "structure/realredgp.h"
#include "structure/rootdata.h"
#include "structure/tori.h"
#include "utilities/smithnormal.h"

namespace vorel {
namespace standardrepk {

bool StandardRepK::operator==(const StandardRepK& other) const {
  return d_cartan == other.d_cartan && d_fiberElt.data() == other.d_fiberElt.data() &&
         d_lambda == other.d_lambda && d_torsion == other.d_torsion;
}

bool StandardRepK::operator<(const StandardRepK& other) const {
  if (d_cartan != other.d_cartan)
    return d_cartan < other.d_cartan;
  if (d_fiberElt.data() != other.d_fiberElt.data())
    return d_fiberElt.data() < other.d_fiberElt.data();
  if (d_lambda != other.d_lambda)
    return d_lambda < other.d_lambda;  // lexicographic, prefix first
  return d_torsion < other.d_torsion;
}

// Each step folds one field into h, and unsigned arithmetic simply wraps on overflow. With fiber
// word 1, class 2, free part (1,-1) and torsion 0, h runs 15, 76, 379; then 33 * 379 = 12507,
// which lands in slot 3 of 8. The final mask works as a remainder because modulus is a power of 2.
std::size_t StandardRepK::hashCode(std::size_t modulus) const {
  std::uint64_t h = 13 * d_fiberElt.data().to_ulong() + d_cartan;
  for (std::size_t i = 0; i < d_lambda.size(); ++i)
    h = 5 * h + static_cast<std::uint64_t>(static_cast<std::int64_t>(d_lambda[i]));
  return (33 * h + d_torsion.to_ulong()) & (modulus - 1);
}

void HechtSchmid::add_rh(const StandardRepK& m) {
  if (!d_rh1)
    d_rh1 = m;
  else
    d_rh2 = m;
}

namespace {

// The subspace of (Z/2)^n spanned by the -1 eigenlattice of the transpose
// of theta, reduced mod 2.
subquotient::Subspace fiberModulus(const matrix::Matrix<int>& theta) {
  const std::size_t n = theta.numRows();
  // The transpose is used because the fiber group lives on the coweight side, dual to the lattice
  // on which theta acts.
  const tori::LatticeBasis minus = tori::minusBasis(theta.transposed());
  bitvector::BitVectorList<16> list;
  for (const matrix::Vector<int>& v : minus)
    list.push_back(bitvector::BitVector<16>(v));
  return subquotient::Subspace(list, n);
}

Cartan_info makeCartanInfo(const matrix::Matrix<int>& theta) {
  const std::size_t n = theta.numRows();
  std::vector<matrix::Vector<int> > b;
  std::vector<int> invf;
  smithOfThetaMinusOne(theta, b, invf);
  const std::size_t d = invf.size();
  matrix::Matrix<int> Mi(b);
  Mi.invert();
  std::size_t i = 0;
  while (i < d && invf[i] == 1)
    ++i;

  Cartan_info ci;
  for (std::size_t r = i; r < d; ++r)
    ci.torsionLift.push_back(b[r]);
  ci.torsionProjector = bitvector::BitMatrix(d - i, n);
  for (std::size_t r = i; r < d; ++r)
    for (std::size_t k = 0; k < n; ++k)
      ci.torsionProjector.set(r - i, k, (Mi(r, k) & 1) != 0);
  ci.freeLift = matrix::Matrix<int>(n, n - d);
  for (std::size_t j = d; j < n; ++j)
    for (std::size_t k = 0; k < n; ++k)
      ci.freeLift(k, j - d) = b[j][k];
  ci.freeProjector = matrix::Matrix<int>(n - d, n);
  for (std::size_t j = 0; j < n - d; ++j)
    for (std::size_t k = 0; k < n; ++k)
      ci.freeProjector(j, k) = Mi(d + j, k);
  ci.fiber_modulus = fiberModulus(theta);
  return ci;
}

// theta.v + v in 64 bits.
std::vector<std::int64_t> plusTheta(const matrix::Matrix<int>& theta, const matrix::Vector<int>& v) {
  std::vector<std::int64_t> w(v.size());
  for (std::size_t i = 0; i < v.size(); ++i) {
    std::int64_t x = v[i];
    // The cast widens before multiplying, so neither the product nor the sum is formed in int.
    for (std::size_t j = 0; j < v.size(); ++j)
      x += static_cast<std::int64_t>(theta(i, j)) * v[j];
    w[i] = x;
  }
  return w;
}

// <w, c> in 64 bits.
std::int64_t pairing64(const matrix::Vector<int>& c, const std::vector<std::int64_t>& w) {
  std::int64_t x = 0;
  for (std::size_t i = 0; i < w.size(); ++i)
    x += c[i] * w[i];
  return x;
}

}  // namespace

// Subtracts 1 along the diagonal and reduces. b has to start as the standard basis because the
// reduction transforms the vectors it is given, and invf is emptied so that entries from an
// earlier use cannot count toward the rank d.
void smithOfThetaMinusOne(const matrix::Matrix<int>& theta, std::vector<matrix::Vector<int> >& b,
                          std::vector<int>& invf) {
  const std::size_t n = theta.numRows();
  matrix::Matrix<int> A = theta;
  for (std::size_t k = 0; k < n; ++k)
    A(k, k) -= 1;
  b = matrix::standard_basis<int>(n);
  invf.clear();
  smithnormal::smithNormal(invf, b.begin(), A);
}

// The hash tables are built on the pool vectors of this same object, so the pools must stay
// declared ahead of their tables. The body then fills the per-class data that lift, project and
// std_rep index by Cartan number.
KhatContext::KhatContext(const realredgp::RealReductiveGroup& G_R, const kgb::KGB& kgb)
    : d_G(G_R.complexGroup()),
      d_KGB(kgb),
      d_realForm(G_R.realForm()),
      d_Tg(tits::EnrichedTitsGroup::for_square_class(G_R)),
      d_data(d_G.numCartanClasses()),
      d_nonfinalPool(),
      d_finalPool(),
      d_nonfinals(d_nonfinalPool),
      d_finals(d_finalPool),
      d_height_of(),
      d_rules(),
      d_projPool(),
      d_projSets(d_projPool),
      d_projData() {
  const rootdata::RootDatum& rd = d_G.rootDatum();
  const std::size_t p = rd.numPosRoots();
  for (std::size_t s = 0; s < rd.semisimpleRank(); ++s) {
    // Positive roots start at number p, so p + s is simple root s. The transpose gives the action
    // on the dual side, where the fiber subspaces live; descend applies these matrices to such a
    // subspace.
    const matrix::Matrix<int> r = rd.root_reflection(p + s).transposed();
    bitvector::BitMatrix m(r.numRows(), r.numColumns());
    for (std::size_t i = 0; i < r.numRows(); ++i)
      for (std::size_t j = 0; j < r.numColumns(); ++j)
        m.set(i, j, (r(i, j) & 1) != 0);
    d_minusQuotient.push_back(m);
  }
  for (std::size_t c = 0; c < d_G.numCartanClasses(); ++c)
    d_data[c] = makeCartanInfo(d_G.cartan(c).involution());
}

combination KhatContext::single(seq_no n) const {
  // zero() ties the ordering to d_height_of, so n needs an entry there before the result is
  // compared with further terms.
  combination result = zero();
  result.emplace(n, 1);
  return result;
}

// Rebuilds a lattice vector from the free coordinates and the set torsion bits, then doubles it
// and adds 2rho. In rank 1 with b = (1), theta = 1 and 2rho = 2, free part 3 lifts to 2 * 3 + 2 =
// 8, and project takes 8 back to (8 - 2) / 2 = 3.
matrix::Vector<int> KhatContext::lift(std::size_t c, const HCParam& p) const {
  const Cartan_info& ci = d_data[c];
  matrix::Vector<int> v = ci.freeLift.apply(p.first);
  for (std::size_t j = 0; j < ci.torsionLift.size(); ++j)
    if (p.second.test(j))
      v += ci.torsionLift[j];
  v *= 2;
  v += rootDatum().twoRho();
  return v;
}

matrix::Vector<int> KhatContext::lift(const StandardRepK& rep) const {
  return lift(rep.d_cartan, HCParam(rep.d_lambda, rep.d_torsion));
}

HCParam KhatContext::project(std::size_t c, matrix::Vector<int> w) const {
  const Cartan_info& ci = d_data[c];
  // Subtracting 2rho has to come before halving, because w itself may have odd entries.
  // Coordinates along the factor-1 vectors are then dropped, so weights differing by the image of
  // theta - 1 give the same result.
  w -= rootDatum().twoRho();
  w /= 2;
  HCParam result;
  result.first = ci.freeProjector.apply(w);
  result.second = ci.torsionProjector.apply(bitvector::BitVector<16>(w)).data();
  return result;
}

StandardRepK KhatContext::std_rep(const matrix::Vector<int>& lambda, tits::TitsElt a) const {
  const weyl::WeylGroup& W = weylGroup();
  weyl::WeylElt tw = a.w();
  // All simple generators are allowed here, so the twisted involution can reach the representative
  // chosen for its whole Cartan class.
  const weyl::WeylElt conj =
      d_G.canonicalize(tw, bitset::BitSet<16>(constants::lMask[d_G.semisimpleRank()]));
  // The Tits element and the weight must be moved by the same Weyl group element, or they would no
  // longer describe one module.
  d_Tg.basedTwistedConjugate(a, W.word(conj));
  matrix::Vector<int> v = lambda;
  W.inverseAct(rootDatum(), conj, v);
  const std::size_t c = d_G.class_number(tw);
  const HCParam hc = project(c, v);
  bitvector::BitVector<16> fiber(a.t().size());
  // Reducing to a fixed representative makes fiber elements that agree modulo the subspace equal
  // as bit words, which comparison and hashing rely on.
  d_data[c].fiber_modulus.representative(fiber, a.t());
  return StandardRepK(c, fiber, hc.first, hc.second);
}

std::pair<matrix::Vector<int>, tits::TitsElt> KhatContext::Levi_rep(matrix::Vector<int> lambda,
                                                                     tits::TitsElt a,
                                                                     bitset::BitSet<16> gens) const {
  const rootdata::RootDatum& rd = rootDatum();
  weyl::WeylElt tw = a.w();
  const weyl::WeylElt conj = d_G.canonicalize(tw, gens);
  for (unsigned char s : weylGroup().word(conj)) {
    d_Tg.basedTwistedConjugate(a, s);
    matrix::Vector<int> alpha = rd.simpleRoot(s);
    // The extra 1 accounts for rho, since lambda is a plain vector without the rho shift: this is
    // s(lambda + rho) - rho. If lambda pairs to 2 with the coroot, 3 alpha is subtracted and the
    // new pairing is 2 - 6 = -4.
    alpha *= rd.simpleCoroot(s).scalarProduct(lambda) + 1;
    lambda -= alpha;
  }
  return std::make_pair(lambda, a);
}

tits::TitsElt KhatContext::titsElt(const StandardRepK& rep) const {
  const weyl::WeylElt& tw = d_G.involution_of_Cartan(rep.d_cartan);
  return tits::TitsElt(d_Tg.titsGroup().pull_across(tw, rep.d_fiberElt), tw);
}

// Heights.

level KhatContext::height(const StandardRepK& rep) const {
  const rootdata::RootDatum& rd = rootDatum();
  const matrix::Vector<int> v = lift(rep);
  const matrix::Matrix<int>& theta = cartan(rep.d_cartan).involution();
  const std::vector<std::int64_t> w = plusTheta(theta, v);
  level sum = 0;
  for (std::size_t beta = rd.numPosRoots(); beta < rd.numRoots(); ++beta) {
    const std::int64_t x = pairing64(rd.coroot(beta), w);
    sum += static_cast<level>(x < 0 ? -x : x);
  }
  return sum >> 1;
}

namespace {

// The projection d.P of the weights onto the vectors orthogonal to the
// simple coroots of S, along the simple roots of S; d its denominator.
matrix::Matrix<int> orth_projection(const rootdata::RootDatum& rd, bitset::BitSet<16> S, int& d) {
  std::vector<std::size_t> s;
  for (bitset::BitSet<16>::iterator it = S.begin(); it(); ++it)
    s.push_back(*it);
  const std::size_t k = s.size();
  const std::size_t n = rd.rank();
  matrix::Matrix<int> C(k, k);
  for (std::size_t a = 0; a < k; ++a)
    for (std::size_t b = 0; b < k; ++b)
      C(a, b) = rd.simpleCoroot(s[a]).scalarProduct(rd.simpleRoot(s[b]));
  matrix::Matrix<int> A(n, k);
  matrix::Matrix<int> B(k, n);
  for (std::size_t a = 0; a < k; ++a)
    for (std::size_t j = 0; j < n; ++j) {
      A(j, a) = rd.simpleRoot(s[a])[j];
      B(a, j) = rd.simpleCoroot(s[a])[j];
    }
  // After this C holds d times the inverse Cartan matrix of S, so the projection can be kept in
  // integers.
  C.invert(d);
  const matrix::Matrix<int> AC = A * C;
  const matrix::Matrix<int> ACB = AC * B;
  matrix::Matrix<int> P(n);
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j)
      P(i, j) = P(i, j) * d - ACB(i, j);
  return P;
}

}  // namespace

const proj_info& KhatContext::get_projection(bitset::BitSet<16> S) {
  // A new set is numbered by the next free index, so k equal to d_projData.size() means its
  // projection is still to be computed. The two stores must grow together.
  const std::uint64_t k = d_projSets.match(bitset_entry(S));
  if (k < d_projData.size())
    return d_projData[k];
  d_projData.push_back(proj_info());
  proj_info& pi = d_projData.back();
  pi.projection = orth_projection(rootDatum(), S, pi.denom);
  // The reference points into a vector, so a later call that adds a projection can invalidate it.
  return pi;
}

level KhatContext::height_bound(const matrix::Vector<int>& lambda) {
  const rootdata::RootDatum& rd = rootDatum();
  const std::size_t n = lambda.size();
  bitset::BitSet<16> S;
  std::vector<std::int64_t> w(n);
  std::int64_t d = 1;
  while (true) {
    const proj_info& pi = get_projection(S);
    for (std::size_t i = 0; i < n; ++i) {
      std::int64_t x = 0;
      for (std::size_t j = 0; j < n; ++j)
        x += static_cast<std::int64_t>(pi.projection(i, j)) * lambda[j];
      w[i] = x;
    }
    d = pi.denom;
    bitset::BitSet<16> T;
    for (std::size_t i = 0; i < rd.semisimpleRank(); ++i)
      if (!S.test(i) && pairing64(rd.simpleCoroot(i), w) < 0)
        T.set(i);
    if (T.none())
      break;
    S |= T;
  }
  const std::int64_t a = pairing64(rd.dual_twoRho(), w);  // >= 0: w is dominant
  return static_cast<level>((a + 2 * d - 1) / (2 * d));
}

// Printing.

std::ostream& KhatContext::print(std::ostream& strm, const StandardRepK& rep) const {
  // the vector and bit vector forms of the reports: [ 2, 0 ] and (1,0)
  const matrix::Vector<int> v = lift(rep);
  for (std::size_t i = 0; i < v.size(); ++i)
    strm << (i == 0 ? "[" : ",") << std::setw(2) << v[i];
  strm << " ]@(";
  for (std::size_t i = 0; i < rep.d_fiberElt.size(); ++i)
    strm << (i == 0 ? "" : ",") << (rep.d_fiberElt[i] ? '1' : '0');
  return strm << ")#" << rep.d_cartan;
}

namespace {

// The sign and coefficient of one term; returns nothing else.
void printCoefficient(std::ostream& strm, long long k) {
  // The sign is printed for the first term too, and a coefficient of 1 is left out: 1 gives " + "
  // and -3 gives " - 3*".
  strm << (k < 0 ? " - " : " + ");
  const long long a = k < 0 ? -k : k;
  if (a != 1)
    strm << a << '*';
}

}  // namespace

std::ostream& KhatContext::print(std::ostream& strm, const combination& c, bool as_numbers) const {
  if (c.empty())
    return strm << '0';
  // Terms come lowest height first. The numbers index the final pool, so they match the R labels
  // listed by go.
  for (const auto& term : c) {
    printCoefficient(strm, term.second);
    if (as_numbers)
      strm << 'R' << term.first;
    else
      print(strm, d_finalPool[term.first]);
  }
  return strm;
}

std::ostream& KhatContext::print(std::ostream& strm, const Char& c) const {
  if (c.empty())
    return strm << '0';
  for (const auto& term : c) {
    printCoefficient(strm, term.second);
    print(strm, term.first);
  }
  return strm;
}

}  // namespace standardrepk
}  // namespace vorel
