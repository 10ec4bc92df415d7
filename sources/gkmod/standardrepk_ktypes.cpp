// Standard modules restricted to K: theta-stable parabolics, sub-KGB sets,
// K-type formulas, K-type matrices and branching to K.
#include <deque>
#include <map>
#include <stdexcept>

#include "gkmod/standardrepk.h"
#include "structure/cartanclass.h"
#include "structure/rootdata.h"
#include "structure/tori.h"
#include "utilities/graph.h"
#include "utilities/partition.h"

namespace vorel {
namespace standardrepk {

namespace {

int pairing(const rootdata::RootDatum& rd, const matrix::Vector<int>& v, rootdata::RootNbr beta) {
  return rd.coroot(beta).scalarProduct(v);
}

// F := F + k [x], the term erased when its coefficient becomes 0.
template <typename F, typename T>
void addTerm(F& f, const T& x, long long k) {
  if (k == 0)
    return;
  auto it = f.find(x);
  if (it == f.end()) {
    f.emplace(x, k);
    return;
  }
  it->second += k;
  if (it->second == 0)
    f.erase(it);
}

}  // namespace

PSalgebra::PSalgebra(const tits::TitsElt& a, const kgb::KGB&,
                     const complexredgp::ComplexReductiveGroup& G,
                     const tits::EnrichedTitsGroup&)
    : d_strongInv(a), d_cartan(G.class_number(a.w())) {
  const rootdata::RootDatum& rd = G.rootDatum();
  const std::size_t p = rd.numPosRoots();
  const cartanclass::InvolutionData D(G, a.w());
  for (std::size_t s = 0; s < rd.semisimpleRank(); ++s)
    if (D.real_roots().isMember(p + s))
      d_levi.set(s);
  d_nilpotents.set_capacity(2 * p);
  for (std::size_t beta = p; beta < 2 * p; ++beta)
    if (!D.real_roots().isMember(beta))
      d_nilpotents.insert(beta);
}

// Moves the pair (mu, a) by simple reflections, with mu = (1+theta)v fixed by the involution of a
// at every step, until mu is dominant and no simple root orthogonal to mu is sent to a negative
// root other than its own negative. word records the letters in the order applied.
PSalgebra KhatContext::theta_stable_parabolic(const StandardRepK& rep,
                                              weyl::WeylWord& word) const {
  const rootdata::RootDatum& rd = rootDatum();
  const weyl::WeylGroup& W = weylGroup();
  const std::size_t p = rd.numPosRoots();
  const std::size_t r = rd.semisimpleRank();
  const matrix::Vector<int> v = lift(rep);
  matrix::Vector<int> mu = cartan(rep.d_cartan).involution().apply(v);
  mu += v;
  tits::TitsElt a = titsElt(rep);
  word.clear();
  while (true) {
    std::size_t found = r;
    for (std::size_t i = 0; i < r && found == r; ++i) {
      const int x = pairing(rd, mu, p + i);
      if (x < 0) {
        found = i;
      } else if (x == 0) {
        // Number of theta(alpha_i): the twist acts first, then the word of a.w() from its last
        // letter to its first. Numbers below p are negative roots, and p - 1 - i is -alpha_i: for
        // p = 3 and i = 1, alpha_i is 4 and its negative is 1.
        rootdata::RootNbr image = p + d_G.twistedWeylGroup().twisted(static_cast<weyl::Generator>(i));
        const weyl::WeylWord ww = W.word(a.w());
        for (std::size_t k = ww.size(); k-- > 0;)
          image = rd.simpleReflected(image, ww[k]);
        if (image < p && image != p - 1 - i)
          found = i;
      }
    }
    if (found == r)
      break;
    d_Tg.basedTwistedConjugate(a, static_cast<weyl::Generator>(found));
    rd.reflect(mu, p + found);
    word.push_back(static_cast<unsigned char>(found));
  }
  const matrix::Matrix<int> theta = d_G.involutionMatrix(a.w());
  const tori::LatticeBasis minus = tori::minusBasis(theta.transposed());
  // sub_KGB looks the element up by equality, so the torus part is first replaced by the fixed
  // representative of its class modulo the minus lattice taken mod 2.
  bitvector::BitVectorList<16> list;
  for (const matrix::Vector<int>& b : minus)
    list.push_back(bitvector::BitVector<16>(b));
  const subquotient::Subspace V(list, theta.numRows());
  V.representative(a.t(), a.t());
  return PSalgebra(a, d_KGB, d_G, d_Tg);
}

std::vector<kgb::KGBIndex> KhatContext::sub_KGB(const PSalgebra& P) const {
  std::vector<kgb::KGBIndex> result;
  const tits::TitsElt& a = P.strong_involution();
  bitmap::BitMap seen(d_KGB.size());
  const kgb::KGBIndexPair packet = d_KGB.tauPacket(a.w());
  kgb::KGBIndex x0 = kgb::UndefKGB;
  for (kgb::KGBIndex x = packet.first; x < packet.second; ++x)
    if (d_KGB.titsElt(x) == a) {
      x0 = x;
      break;
    }
  if (x0 == kgb::UndefKGB)
    return result;
  seen.insert(x0);
  std::deque<kgb::KGBIndex> queue(1, x0);
  const bitset::BitSet<16> levi = P.Levi_gens();
  while (!queue.empty()) {
    const kgb::KGBIndex x = queue.front();
    queue.pop_front();
    for (bitset::BitSet<16>::iterator it = levi.begin(); it(); ++it) {
      const kgb::KGBIndex y = d_KGB.cross(*it, x);
      if (!seen.isMember(y)) {
        seen.insert(y);
        queue.push_back(y);
      }
      // Only the first of a pair is taken: the other is its cross image by the same root, which
      // the cross step reaches when z is processed.
      const kgb::KGBIndex z = d_KGB.inverseCayley(*it, x).first;
      if (z != kgb::UndefKGB && !seen.isMember(z)) {
        seen.insert(z);
        queue.push_back(z);
      }
    }
  }
  for (kgb::KGBIndex x = 0; x < d_KGB.size(); ++x)
    if (seen.isMember(x))
      result.push_back(x);
  return result;
}

free_abelian::Free_Abelian<std::pair<matrix::Vector<int>, tits::TitsElt> > KhatContext::KGB_sum(
    const PSalgebra& P, const matrix::Vector<int>& lambda) const {
  const rootdata::RootDatum& rd = rootDatum();
  const std::size_t p = rd.numPosRoots();
  free_abelian::Free_Abelian<std::pair<matrix::Vector<int>, tits::TitsElt> > result;
  std::vector<kgb::KGBIndex> X = sub_KGB(P);
  if (X.empty())
    return result;
  const std::vector<kgb::KGBIndex> increasing = X;
  // Largest number first, so that the weight at a cross ascent y > x is already computed when x
  // needs it.
  X.assign(increasing.rbegin(), increasing.rend());
  std::map<kgb::KGBIndex, std::size_t> pos;
  for (std::size_t j = 0; j < X.size(); ++j)
    pos[X[j]] = j;
  auto position = [&pos](kgb::KGBIndex y) {
    const auto it = pos.find(y);
    if (it == pos.end())
      throw std::logic_error("KGB_sum: ascent leaves the sub-KGB set");
    return it->second;
  };
  std::vector<matrix::Vector<int> > mu(X.size());
  mu[0] = lambda;
  // Goes from the doubled weight to the plain one shifted by rho: 4 with 2rho = 2 gives (4 - 2)/2
  // = 1. K_type_formula undoes this with 2nu + 2rho.
  mu[0] -= rd.twoRho();
  mu[0] /= 2;
  const bitset::BitSet<16> levi = P.Levi_gens();
  for (std::size_t j = 1; j < X.size(); ++j) {
    const kgb::KGBIndex x = X[j];
    bool done = false;
    for (bitset::BitSet<16>::iterator it = levi.begin(); it() && !done; ++it) {
      const kgb::KGBIndex y = d_KGB.cross(*it, x);
      if (y != kgb::UndefKGB && y > x) {
        mu[j] = mu[position(y)];
        rd.simpleReflect(mu[j], *it);
        done = true;
      }
    }
    for (bitset::BitSet<16>::iterator it = levi.begin(); it() && !done; ++it) {
      const kgb::KGBIndex y = d_KGB.cayley(*it, x);
      if (y != kgb::UndefKGB) {
        const matrix::Vector<int>& m = mu[position(y)];
        matrix::Vector<int> shift = rd.simpleRoot(*it);
        // The integer division drops an odd remainder: a pairing of 5 subtracts 2 alpha and leaves
        // 1, a pairing of 4 subtracts 2 alpha and leaves 0.
        shift *= pairing(rd, m, p + *it) / 2;
        mu[j] = m;
        mu[j] -= shift;
        done = true;
      }
    }
    if (!done)
      throw std::logic_error("KGB_sum: element without ascent in the sub-KGB set");
  }
  const std::size_t l0 = d_KGB.length(X[0]);
  for (std::size_t j = 0; j < X.size(); ++j) {
    // Only the parity of the length difference counts: lengths 3 and 1 give +1, lengths 3 and 2
    // give -1.
    const long long sign = ((l0 - d_KGB.length(X[j])) & 1) ? -1 : 1;
    addTerm(result, std::make_pair(mu[j], d_KGB.titsElt(X[j])), sign);
  }
  return result;
}

CharForm KhatContext::K_type_formula(const StandardRepK& rep, level bound) {
  const rootdata::RootDatum& rd = rootDatum();
  const weyl::WeylGroup& W = weylGroup();
  const std::size_t p = rd.numPosRoots();
  weyl::WeylWord word;
  const PSalgebra P = theta_stable_parabolic(rep, word);
  matrix::Vector<int> lambda = lift(rep);
  weyl::WeylElt w;
  // w is the product of the letters in order, so its inverse applies the first letter first, as
  // theta_stable_parabolic did to mu; lambda thus moves along with P's involution.
  for (unsigned char s : word)
    W.mult(w, static_cast<weyl::Generator>(s));
  W.inverseAct(rd, w, lambda);
  const auto sum = KGB_sum(P, lambda);

  Char result;
  for (const auto& term : sum) {
    const matrix::Vector<int>& mu = term.first.first;
    const tits::TitsElt& t = term.first.second;
    const cartanclass::InvolutionData D(d_G, t.w());
    const matrix::Matrix<int> theta = d_G.involutionMatrix(t.w());
    std::vector<rootdata::RootNbr> N;
    for (rootdata::RootNbr beta = p; beta < 2 * p; ++beta) {
      if (!P.nilpotents().isMember(beta))
        continue;
      // Takes the noncompact imaginary roots and, from a complex pair of positive roots, the one
      // with the smaller number. A root with a negative image is skipped, since that image is
      // numbered below p.
      if (D.imaginary_roots().isMember(beta)) {
        if (d_Tg.grading(t, beta))
          N.push_back(beta);
      } else if (beta < D.root_involution(beta)) {
        N.push_back(beta);
      }
    }
    free_abelian::Monoid_Ring<matrix::Vector<int> > F;
    F.emplace(mu, 1);
    for (rootdata::RootNbr beta : N) {
      // Multiplies F by (1 - e^beta); two roots beta and gamma turn e^mu into e^mu - e^(mu+beta) -
      // e^(mu+gamma) + e^(mu+beta+gamma). The number of terms can double each time, so those
      // beyond the bound are dropped after each factor.
      F.add_multiple(F, -1, rd.root(beta));
      for (auto it = F.begin(); it != F.end();) {
        matrix::Vector<int> nu = it->first;
        nu *= 2;
        nu += rd.twoRho();
        matrix::Vector<int> x = theta.apply(nu);
        x += nu;
        if (height_bound(x) > bound)
          it = F.erase(it);
        else
          ++it;
      }
    }
    for (const auto& f : F) {
      matrix::Vector<int> nu = f.first;
      nu *= 2;
      nu += rd.twoRho();
      addTerm(result, std_rep(nu, t), term.second * f.second);
    }
  }
  return CharForm(rep, result);
}

// K-type matrices and branching.

combination KhatContext::truncate(const combination& E, level b) const {
  combination result = zero();
  for (const auto& term : E)
    if (d_height_of[term.first] <= b)
      result.emplace_hint(result.end(), term.first, term.second);
  return result;
}

equation KhatContext::mu_equation(seq_no n, level b) {
  // Works on copies of the module and its formula, because standardising may add final modules and
  // so reallocate the pool.
  const CharForm kf = K_type_formula(rep_no(n), b);
  combination E = zero();
  for (const auto& term : kf.second)
    E.add_multiple(truncate(standardize(term.first), b), term.second);
  return equation(n, E);
}

std::vector<equation> KhatContext::saturate(const std::set<equation>& system, level b) {
  // Final numbers keep coming while the loop runs, since mu_equation can discover modules, so the
  // bitmap has to grow before it is asked about a new number. Capacities go in steps of 64: a pool
  // of 65 gives 128.
  bitmap::BitMap seen;
  auto grow = [this, &seen]() {
    if (d_finalPool.size() > seen.capacity())
      seen.set_capacity((d_finalPool.size() + 63) / 64 * 64);
  };
  grow();
  std::deque<equation> queue;
  for (const equation& e : system)
    if (d_height_of[e.first] <= b) {
      seen.insert(e.first);
      queue.push_back(e);
    }
  std::vector<equation> result;
  while (!queue.empty()) {
    grow();
    result.push_back(equation(queue.front().first, zero()));
    const combination E = queue.front().second;
    for (const auto& term : E) {
      result.back().second.emplace_hint(result.back().second.end(), term.first, term.second);
      grow();
      if (!seen.isMember(term.first)) {
        seen.insert(term.first);
        queue.push_back(mu_equation(term.first, b));
        grow();
      }
    }
    queue.pop_front();
  }
  return result;
}

matrix::Matrix<long> triangularize(const std::vector<equation>& system, std::vector<seq_no>& order) {
  const std::size_t s = system.size();
  matrix::Matrix<long> A(s, s);
  graph::OrientedGraph G(s);
  for (std::size_t i = 0; i < s; ++i) {
    const combination& E = system[i].second;
    std::size_t count = 0;
    for (std::size_t j = 0; j < s; ++j) {
      const auto it = E.find(system[j].first);
      const long a = it == E.end() ? 0 : static_cast<long>(it->second);
      // Equation i fills column i, and an edge runs from a module to each equation that contains
      // it. A term without an equation of its own has no row, so the count below comes out short.
      A(j, i) = a;
      if (a != 0) {
        G.edgeList(j).push_back(i);
        ++count;
      }
    }
    if (count != E.size())
      throw std::runtime_error("triangularize: system not saturated");
  }
  partition::Partition pi;
  G.cells(pi);
  order.assign(s, 0);
  for (std::size_t j = 0; j < s; ++j) {
    if (pi.classSize(pi(j)) > 1)
      throw std::runtime_error("triangularize: system has cycles");
    order[pi(j)] = system[j].first;
  }
  // Equations 0 = [0] and 1 = [1] - [0] give an edge from 0 to 1, order {1, 0} and rows (1, 0),
  // (-1, 1). R is lower triangular only because cells numbers a component after those it leads to.
  matrix::Matrix<long> R(s, s);
  for (std::size_t j = 0; j < s; ++j)
    for (std::size_t i : G.edgeList(j))
      R(pi(j), pi(i)) = A(j, i);
  return R;
}

matrix::Matrix<long> inverse_lower_triangular(const matrix::Matrix<long>& M) {
  if (M.numRows() != M.numColumns())
    throw std::runtime_error("invert triangular: matrix is not square");
  const std::size_t n = M.numRows();
  matrix::Matrix<long> B(n, n);
  for (std::size_t i = 0; i < n; ++i) {
    if (M(i, i) != 1)
      throw std::runtime_error("invert triangular: not unitriangular");
    B(i, i) = 1;
    // Solves B M = 1 along row i, from the diagonal leftwards, as B(i, j) needs the entries to its
    // right. The unit diagonal makes division unnecessary: M(1, 0) = -1 gives B(1, 0) = 1.
    for (std::size_t j = i; j-- > 0;) {
      long sum = 0;
      for (std::size_t m = j + 1; m <= i; ++m)
        sum += B(i, m) * M(m, j);
      B(i, j) = -sum;
    }
  }
  return B;
}

matrix::Matrix<long> KhatContext::K_type_matrix(const std::set<equation>& system, level b,
                                                std::vector<seq_no>& order) {
  // Column i of the result holds the K-type multiplicities of module order[i]: the columns of the
  // system express K-types in modules, and the inverse turns this round.
  return inverse_lower_triangular(triangularize(saturate(system, b), order));
}

combination KhatContext::branch(seq_no n, level b) {
  combination result = zero();
  if (d_height_of[n] > b)
    return result;
  combination R = single(n);
  // Takes the lowest remaining module m with coefficient k, records k times its K-type and
  // subtracts k times its equation. With 0 = [0] - [1] and 1 = [1], R goes from [0] to [1] to
  // empty, and the result is [0] + [1]. The loop moves forward only if m cancels, hence the check
  // at its end.
  while (!R.empty()) {
    const seq_no m = R.begin()->first;
    const long long k = R.begin()->second;
    const equation e = mu_equation(m, b);
    addTerm(result, m, k);
    R.add_multiple(e.second, -k);
    if (R.find(m) != R.end())
      throw std::logic_error("branch: K-type equation without its own module");
  }
  return result;
}

}  // namespace standardrepk
}  // namespace vorel
