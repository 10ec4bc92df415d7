// Standard modules restricted to K: normal forms, the tests for standard,
// zero and final modules, the Hecht-Schmid identities and standardisation.
#include <iostream>
#include <sstream>

#include "gkmod/standardrepk.h"
#include "structure/cartanclass.h"
#include "structure/rootdata.h"
#include "utilities/ioutils.h"

namespace vorel {
namespace standardrepk {

namespace {

int pairing(const rootdata::RootDatum& rd, const matrix::Vector<int>& v, rootdata::RootNbr beta) {
  return rd.coroot(beta).scalarProduct(v);
}

// v := v - <v, beta^vee> beta (the reflection in beta).
void reflectBy(const rootdata::RootDatum& rd, matrix::Vector<int>& v, rootdata::RootNbr beta) {
  matrix::Vector<int> r = rd.root(beta);
  r *= pairing(rd, v, beta);
  v -= r;
}

}  // namespace

// Reflects the lifted weight v in pairs, by a complex simple root s and by theta(s), until
// (theta+1)v is non-negative on the coroots of the complex simple roots in S. The fiber part stays
// as it is. Pool lookups compare modules by equality, so they need this form first.
void KhatContext::normalize(StandardRepK& rep) const {
  const rootdata::RootDatum& rd = rootDatum();
  const std::size_t p = rd.numPosRoots();
  const cartanclass::CartanClass& C = cartan(rep.d_cartan);
  const cartanclass::Fiber& f = C.fiber();
  const matrix::Matrix<int>& theta = C.involution();
  matrix::Vector<int> v = lift(rep);
  const matrix::Vector<int> R = rd.twoRho(f.realRootSet());
  const matrix::Vector<int> I = rd.twoRho(f.imaginaryRootSet());
  // Orthogonality to both sums matters: if s and theta(s) were not orthogonal, s + theta(s) or s -
  // theta(s) would be an imaginary or a real root, and one of the sums would pair nonzero with s.
  // Thus the two reflections used below commute, and their product commutes with theta.
  std::vector<std::size_t> S;
  for (std::size_t s = 0; s < rd.semisimpleRank(); ++s)
    if (rd.simpleCoroot(s).scalarProduct(R) == 0 && rd.simpleCoroot(s).scalarProduct(I) == 0)
      S.push_back(s);
  while (true) {
    matrix::Vector<int> w = theta.apply(v);
    w += v;
    std::size_t found = rd.semisimpleRank();
    for (std::size_t s : S)
      if (f.complexRootSet().isMember(p + s) && rd.simpleCoroot(s).scalarProduct(w) < 0) {
        found = s;
        break;
      }
    if (found == rd.semisimpleRank())
      break;
    reflectBy(rd, v, p + found);
    reflectBy(rd, v, f.involution_data().root_involution(p + found));
  }
  const HCParam hc = project(rep.d_cartan, v);
  rep.d_lambda = hc.first;
  rep.d_torsion = hc.second;
}

bool KhatContext::isStandard(const StandardRepK& rep, std::size_t& w) const {
  const rootdata::RootDatum& rd = rootDatum();
  const matrix::Vector<int> v = lift(rep);
  const rootdata::RootList& simp = cartan(rep.d_cartan).fiber().simpleImaginary();
  for (std::size_t k = 0; k < simp.size(); ++k)
    if (pairing(rd, v, simp[k]) < 0) {
      w = k;
      return false;
    }
  return true;
}

bool KhatContext::isZero(const StandardRepK& rep, std::size_t& w) const {
  const rootdata::RootDatum& rd = rootDatum();
  const matrix::Vector<int> v = lift(rep);
  const tits::TitsElt a = titsElt(rep);
  const rootdata::RootList& simp = cartan(rep.d_cartan).fiber().simpleImaginary();
  for (std::size_t k = 0; k < simp.size(); ++k)
    if (!d_Tg.grading(a, simp[k]) && pairing(rd, v, simp[k]) == 0) {
      w = k;
      return true;
    }
  return false;
}

bool KhatContext::isFinal(const StandardRepK& rep, std::size_t& w) const {
  const rootdata::RootDatum& rd = rootDatum();
  const matrix::Vector<int> v = lift(rep);
  const rootdata::RootList& simr = cartan(rep.d_cartan).fiber().simpleReal();
  // Doubled coordinates turn an even pairing into a multiple of 4: a doubled pairing of 6 means 3,
  // which is odd and passes, while 4 means 2 and fails.
  for (std::size_t k = 0; k < simr.size(); ++k)
    if ((pairing(rd, v, simr[k]) & 3) == 0) {
      w = k;
      return false;
    }
  return true;
}

// Relies on the root numbering: p + i is simple root i, and a step is taken only when the
// reflected root has a smaller number. lambda, a and V go through the same reflections as alpha,
// so the pairing of lambda with the root's coroot is the same on return as on entry.
std::size_t KhatContext::descend(rootdata::RootNbr alpha, matrix::Vector<int>& lambda,
                                 tits::TitsElt& a, subquotient::Subspace* V) const {
  const rootdata::RootDatum& rd = rootDatum();
  const std::size_t p = rd.numPosRoots();
  std::size_t i = 0;
  while (i < rd.semisimpleRank()) {
    const rootdata::RootNbr beta = rd.simpleReflected(alpha, i);
    if (beta >= alpha) {
      ++i;
      continue;
    }
    // The reflection of a simple root in itself is its negative, which also has a smaller number,
    // so the search must stop here before it leaves the positive roots.
    if (alpha == p + i)
      return i;
    reflectBy(rd, lambda, p + i);
    d_Tg.basedTwistedConjugate(a, static_cast<weyl::Generator>(i));
    if (V != nullptr)
      V->apply(d_minusQuotient[i]);
    alpha = beta;
    i = 0;
  }
  return i;  // not reached for a positive root
}

HechtSchmid KhatContext::HS_id(const StandardRepK& rep, rootdata::RootNbr alpha) const {
  const rootdata::RootDatum& rd = rootDatum();
  const std::size_t p = rd.numPosRoots();
  HechtSchmid result(rep);
  tits::TitsElt a = titsElt(rep);
  matrix::Vector<int> lambda = lift(rep);
  const std::size_t i = descend(alpha, lambda, a, nullptr);
  matrix::Vector<int> lambda1 = lambda;
  reflectBy(rd, lambda1, p + i);
  // A compact root gives no right-hand side: the identity says that rep is minus the reflected
  // module.
  if (!d_Tg.grading(a, p + i)) {
    result.add_lh(std_rep(lambda1, a));
    return result;
  }
  tits::TitsElt a1 = a;
  d_Tg.basedTwistedConjugate(a1, static_cast<weyl::Generator>(i));
  result.add_lh(std_rep(lambda1, a1));
  tits::TitsElt a2 = a1;
  d_Tg.titsGroup().sigma_mult(static_cast<weyl::Generator>(i), a2);
  result.add_rh(std_rep(lambda, a2));
  // Equal fiber parts on the left call for two modules on the right. In doubled coordinates,
  // adding 2 alpha moves the weight itself by alpha.
  if (rep.d_fiberElt.data() == result.lh2()->d_fiberElt.data()) {
    matrix::Vector<int> lambda2 = rd.simpleRoot(i);
    lambda2 *= 2;
    lambda2 += lambda;
    result.add_rh(std_rep(lambda2, a2));
  }
  return result;
}

HechtSchmid KhatContext::back_HS_id(const StandardRepK& rep, rootdata::RootNbr alpha) const {
  const rootdata::RootDatum& rd = rootDatum();
  HechtSchmid result(rep);
  tits::TitsElt a = titsElt(rep);
  matrix::Vector<int> lambda = lift(rep);
  const int c = pairing(rd, lambda, alpha);
  // Removes the component along alpha: a doubled pairing of 4 gives a shift of 2 alpha, and the
  // pairing drops to 4 - 2*2 = 0.
  matrix::Vector<int> shift = rd.root(alpha);
  shift *= c / 2;
  lambda -= shift;
  subquotient::Subspace V = d_data[rep.d_cartan].fiber_modulus;
  const std::size_t i = descend(alpha, lambda, a, &V);
  tits::TitsElt a1 = a;
  d_Tg.inverse_Cayley_transform(a1, static_cast<weyl::Generator>(i), V);
  result.add_rh(std_rep(lambda, a1));
  tits::TitsElt a2 = a1;
  d_Tg.basedTwistedConjugate(a2, static_cast<weyl::Generator>(i));
  const StandardRepK r = std_rep(lambda, a2);
  // Both candidates carry the same weight, so they differ at most in the fiber; an equal one would
  // count the same module twice.
  if (r.d_fiberElt.data() != result.rh1()->d_fiberElt.data())
    result.add_rh(r);
  return result;
}

combination KhatContext::standardize(StandardRepK rep) {
  normalize(rep);
  {
    const seq_no m = d_nonfinals.find(rep);
    if (m != d_nonfinals.empty)
      return d_rules.lookup(m);
  }
  std::size_t w = 0;
  if (isStandard(rep, w)) {
    const seq_no n = d_finals.find(rep);
    if (n != d_finals.empty)
      return single(n);
    if (isZero(rep, w)) {
      d_nonfinals.match(rep);
      d_rules.list().push_back(zero());
      return zero();
    }
    if (isFinal(rep, w)) {
      // The height goes in before the number is used, because the ordering of combinations reads
      // d_height_of at that index.
      d_height_of.push_back(height(rep));
      const seq_no k = d_finals.match(rep);
      return single(k);
    }
    const rootdata::RootNbr alpha = cartan(rep.d_cartan).fiber().simpleReal()[w];
    HechtSchmid H = back_HS_id(rep, alpha);
    Char X;
    X[*H.rh1()] += 1;
    if (H.rh2()) {
      X[*H.rh2()] += 1;
      if (X[*H.rh2()] == 0)
        X.erase(*H.rh2());
    }
    const combination S = standardize(X);
    // Number and rewrite are appended together, after the recursion, so that both get the same
    // index. Were rep entered first as 0, an inner module would become 1 but store its rewrite at
    // index 0.
    d_nonfinals.match(rep);
    d_rules.list().push_back(S);
    return S;
  }
  const rootdata::RootNbr alpha = cartan(rep.d_cartan).fiber().simpleImaginary()[w];
  HechtSchmid H = HS_id(rep, alpha);
  Char X;
  // Solves the identity for rep = rh1 + rh2 - lh2. A pairing of -2 with alpha becomes +2 in lh2.
  Char term;
  term[*H.lh2()] = -1;
  X.add_multiple(term, 1);
  if (H.rh1()) {
    term.clear();
    term[*H.rh1()] = 1;
    X.add_multiple(term, 1);
  }
  if (H.rh2()) {
    term.clear();
    term[*H.rh2()] = 1;
    X.add_multiple(term, 1);
  }
  const combination S = standardize(X);
  d_nonfinals.match(rep);
  d_rules.list().push_back(S);
  return S;
}

combination KhatContext::standardize(const Char& X) {
  // zero() supplies the comparator on this context's heights. Standardising a term may append
  // heights but does not alter earlier ones, so the order inside result holds.
  combination result = zero();
  for (const auto& term : X)
    result.add_multiple(standardize(term.first), term.second);
  return result;
}

void KhatContext::go(const StandardRepK& rep) {
  const combination S = standardize(rep);
  std::cout << "Standard normal final limit representations:\n";
  for (seq_no i = 0; i < d_finalPool.size(); ++i) {
    std::cout << 'R' << i << ": ";
    print(std::cout, d_finalPool[i]) << " [" << d_height_of[i] << "]\n";
  }
  std::cout << "Standardized expression for ";
  print(std::cout, rep) << ":\n";
  std::ostringstream s;
  print(s, S, true);
  ioutils::foldLine(std::cout, s.str(), "+\n- ", "", 1, 79) << '\n';
}

}  // namespace standardrepk
}  // namespace vorel
