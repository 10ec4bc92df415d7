// Weyl groups in transducer normal form, and twisted Weyl groups.

#include "structure/weyl.h"

#include <algorithm>

#include "structure/dynkin.h"
#include "structure/rootdata.h"

namespace vorel {
namespace weyl {

namespace {

// The Coxeter matrix of C in internal numbering (perm[j] is the outer number
// of internal generator j).
matrix::Matrix<int> fillCoxMatrix(const matrix::Matrix<int>& C,
                                  const setutils::Permutation& perm) {
  std::size_t n = C.numColumns();
  matrix::Matrix<int> M(n, n, 2);
  for (std::size_t j = 0; j < n; ++j) M(j, j) = 1;
  for (std::size_t j = 0; j < n; ++j)
    for (std::size_t k = j + 1; k < n; ++k) {
      // A zero entry means that the two generators commute, so the 2 set at construction stands
      // for the pair.
      if (C(k, j) == 0) continue;
      int m = 2;
      // The product of the two mirrored Cartan entries fixes the order of the product of the two
      // reflections: entries -1 and -2 multiply to 2 and give m = 4, entries -1 and -1 give m = 3.
      switch (C(k, j) * C(j, k)) {
        case 1: m = 3; break;
        case 2: m = 4; break;
        case 3: m = 6; break;
        default: break;
      }
      M(j, k) = m;
      M(k, j) = m;
    }
  // Up to here M follows the numbering of C, so the indices j and k above must be read as outer
  // ones. The reordering comes last, and the transducers then work on internal numbers.
  M.permute(perm);
  return M;
}

}  // namespace

// ---------------------------------------------------------------------------
// Transducers

namespace {

// The element reached from y by alternating letters a, b, ... downwards
// through the shift table, as long as each step lowers the state.
unsigned char dihedralMin(const std::vector<RowBase>& shift, unsigned char y,
                          Generator a, Generator b) {
  unsigned char z = y;
  // An unfilled entry reads 255, which is never below a one-byte state, so the walk ends there
  // just as it does at a fixed or a rising step.
  while (shift[z][a] < z) {
    z = shift[z][a];
    std::swap(a, b);
  }
  return z;
}

// d alternating steps from z through the shift table, starting with a.
unsigned char dihedralShift(const std::vector<RowBase>& shift, unsigned char z,
                            Generator a, Generator b, unsigned long d) {
  // The entries along the path must be filled already, since a 255 met here would be used as a row
  // index in the next step.
  for (unsigned long j = 0; j < d; ++j) {
    z = shift[z][a];
    std::swap(a, b);
  }
  return z;
}

}  // namespace

// Grows the states breadth first, filling a row as far as the braid relations allow when its state
// is created. States are thus numbered by nondecreasing length, and multInBelow relies on this
// when it reads a larger state number as a longer element. Generator r is left undefined at state
// 0, so state 1 has the one-letter piece r, which is what genIn stores.
Transducer::Transducer(const matrix::Matrix<int>& M, std::size_t r)
    : d_shift(1), d_out(1), d_length(1, 0), d_piece(1) {
  // At the identity coset every lower generator passes through unchanged.
  for (std::size_t j = 0; j < r; ++j) {
    d_shift[0][j] = 0;
    d_out[0][j] = static_cast<unsigned char>(j);
  }

  // The size is read again on each pass because the body appends states. The loop ends when no
  // state has an undefined entry for a generator up to r.
  for (std::size_t x = 0; x < d_shift.size(); ++x)
    for (Generator s = 0; s <= r; ++s) {
      if (d_shift[x][s] != UndefGenerator) continue;
      // A state number is one byte and 255 marks an undefined entry, so a level can hold at most
      // 255 states.
      unsigned char y = static_cast<unsigned char>(d_shift.size());
      d_shift.push_back(RowBase());
      d_out.push_back(RowBase());
      d_shift[x][s] = y;
      d_shift[y][s] = static_cast<unsigned char>(x);
      d_length.push_back(d_length[x] + 1);
      d_piece.push_back(d_piece[x]);
      d_piece.back().push_back(s);

      for (Generator t = 0; t <= r; ++t) {
        if (t == s) continue;
        unsigned long m = M(s, t);
        Generator p[2] = {s, t};
        // z is the lowest state that y reaches by s and t alone, and d tells how far y lies above
        // it. Only d = m and d = m - 1 settle the entry of t at y now; otherwise it stays open and
        // may produce a new state later.
        unsigned char z = dihedralMin(d_shift, y, s, t);
        unsigned long d = d_length[y] - d_length[z];
        if (d == m) {
          // y is the top of its s,t-orbit, so a second path of m letters leads to it, ending in t.
          // For m = 3, y = z.sts = z.tst, and u = z.ts is the state just below y on that path.
          unsigned char u =
              dihedralShift(d_shift, z, p[m % 2], p[(m + 1) % 2], m - 1);
          d_shift[y][t] = u;
          d_shift[u][t] = y;
        } else if (d == m - 1) {
          Generator q = p[(m + 1) % 2];
          // If q fixes the coset of z, then z.q = g.z for a lower generator g, and g passes
          // through to y. For m = 3, y = z.ts and q = s, so y.t = z.tst = z.sts = g.z.ts = g.y.
          if (d_shift[z][q] == z) {
            d_shift[y][t] = y;
            d_out[y][t] = d_out[z][q];
          }
        }
      }
    }
}

// ---------------------------------------------------------------------------
// Weyl groups

WeylElt::WeylElt(const WeylWord& word, const WeylGroup& W) : WeylElt() {
  for (Generator s : word) W.multIn(*this, W.internal(s));
}

// The order of the steps matters: the numbering comes first, then the Coxeter matrix in that
// numbering, then one transducer per level, from which the order, the longest element and the
// greatest length are read.
WeylGroup::WeylGroup(const matrix::Matrix<int>& C)
    : d_rank(C.numColumns()), d_order(1), d_maxlength(0) {
  setutils::Permutation perm = dynkin::normalize(dynkin::DynkinDiagram(C));
  for (std::size_t j = 0; j < d_rank; ++j) {
    d_out[j] = static_cast<unsigned char>(perm[j]);
    d_in[perm[j]] = static_cast<unsigned char>(j);
  }
  d_coxeterMatrix = fillCoxMatrix(C, perm);

  d_transducer.reserve(d_rank);
  for (std::size_t r = 0; r < d_rank; ++r)
    d_transducer.push_back(Transducer(d_coxeterMatrix, r));

  for (std::size_t r = 0; r < d_rank; ++r) {
    const Transducer& T = d_transducer[r];
    // The last state of a level has the greatest length, and these last states together form the
    // longest element. For type A2 the levels have 2 and 3 states, so the order is 6, the pieces
    // are 1 and 2, and the greatest length is 1 + 2 = 3.
    d_longest[r] = static_cast<unsigned char>(T.size() - 1);
    d_maxlength += T.maxlength();
    d_order *= size::SizeType(T.size());
  }

  d_min_star.resize(d_rank);
  // The diagonal entry is 1, and k stops at j at the latest, so a generator that commutes with all
  // lower ones gets itself. In a chain 0-1-2 the results are 0, 0 and 1.
  for (std::size_t j = 0; j < d_rank; ++j) {
    std::size_t k = 0;
    while (k < j && d_coxeterMatrix(k, j) == 2) ++k;
    d_min_star[j] = static_cast<Generator>(k);
  }
}

int WeylGroup::multIn(WeylElt& w, const WeylWord& word) const {
  int change = 0;
  for (Generator s : word) change += multIn(w, s);
  return change;
}

int WeylGroup::mult(WeylElt& w, const WeylWord& word) const {
  int change = 0;
  for (Generator s : word) change += multIn(w, d_in[s]);
  return change;
}

// Appends the letters of v level by level, which spells v from left to right. v must not be the
// same object as w, because its pieces are read while w changes.
void WeylGroup::mult(WeylElt& w, const WeylElt& v) const {
  for (std::size_t r = 0; r < d_rank; ++r)
    for (Generator s : d_transducer[r].wordPiece(v[r])) multIn(w, s);
}

int WeylGroup::leftMultIn(WeylElt& w, Generator s) const {
  // s commutes with the generators below k, so only pieces k..s change.
  std::size_t k = d_min_star[s];
  // b starts as s and takes in the letters of pieces k..s, none of which is above s, so levels
  // from s + 1 up stay 0 and can be skipped. Pieces k..s of w are overwritten only after all of
  // them have been read.
  WeylElt b = genIn(s);
  int drops = 0;
  for (std::size_t i = k; i <= s; ++i)
    for (Generator c : d_transducer[i].wordPiece(w[i]))
      if (multInBelow(b, c, s + 1) < 0) ++drops;
  for (std::size_t i = k; i <= s; ++i) w[i] = b[i];
  // With L letters multiplied in, b ends with length 1 + L - 2 * drops, against L before. For w =
  // s the single letter cancels, drops is 1 and the result is -1.
  return 1 - 2 * drops;
}

void WeylGroup::leftMult(WeylElt& w, const WeylElt& v) const {
  // The letters of v are applied from last to first, so that its first letter ends up leftmost.
  for (std::size_t r = d_rank; r-- > 0;) {
    const WeylWord& piece = d_transducer[r].wordPiece(v[r]);
    for (std::size_t j = piece.size(); j-- > 0;) leftMultIn(w, piece[j]);
  }
}

// Follows the same product as leftMultIn but leaves w alone. It can stop at the first drop, since
// the length of s.w differs from that of w by exactly 1 and a second drop cannot occur.
bool WeylGroup::hasDescent(Generator s, const WeylElt& w) const {
  s = d_in[s];
  std::size_t k = d_min_star[s];
  WeylElt b = genIn(s);
  for (std::size_t i = k; i <= s; ++i)
    for (Generator c : d_transducer[i].wordPiece(w[i]))
      if (multInBelow(b, c, s + 1) < 0) return true;
  return false;
}

Generator WeylGroup::leftDescent(const WeylElt& w) const {
  // A nonzero piece of level r begins with generator r, the one letter that leaves state 0, so the
  // lowest such piece supplies the first letter of the normal form.
  for (std::size_t r = 0; r < d_rank; ++r)
    if (w[r] != 0) return d_out[r];
  return UndefGenerator;
}

WeylWord WeylGroup::word(const WeylElt& w) const {
  WeylWord result;
  result.reserve(length(w));
  for (std::size_t r = 0; r < d_rank; ++r)
    for (Generator s : d_transducer[r].wordPiece(w[r]))
      result.push_back(d_out[s]);
  return result;
}

Generator WeylGroup::letter(const WeylElt& w, unsigned long i) const {
  for (std::size_t r = 0; r < d_rank; ++r) {
    const WeylWord& piece = d_transducer[r].wordPiece(w[r]);
    if (i < piece.size()) return d_out[piece[i]];
    // From here on i counts from the start of the next piece.
    i -= piece.size();
  }
  return UndefGenerator;
}

WeylElt WeylGroup::inverse(const WeylElt& w) const {
  WeylElt result;
  for (std::size_t r = d_rank; r-- > 0;) {
    const WeylWord& piece = d_transducer[r].wordPiece(w[r]);
    for (std::size_t j = piece.size(); j-- > 0;) multIn(result, piece[j]);
  }
  return result;
}

WeylElt WeylGroup::translation(const WeylElt& w,
                               const WeylInterface& f) const {
  WeylElt result;
  for (std::size_t r = 0; r < d_rank; ++r)
    for (Generator c : d_transducer[r].wordPiece(w[r]))
      multIn(result, d_in[f[d_out[c]]]);
  return result;
}

unsigned long WeylGroup::toUlong(const WeylElt& w) const {
  unsigned long result = 0;
  // In type A2 the longest element has pieces 1 and 2, which gives 2 * 2 + 1 = 5; toWeylElt
  // recovers 5 % 2 = 1 and then 2 % 3 = 2.
  for (std::size_t r = d_rank; r-- > 0;)
    result = result * d_transducer[r].size() + w[r];
  return result;
}

WeylElt WeylGroup::toWeylElt(unsigned long a) const {
  WeylElt w;
  for (std::size_t r = 0; r < d_rank; ++r) {
    std::size_t count = d_transducer[r].size();
    w[r] = static_cast<unsigned char>(a % count);
    a /= count;
  }
  return w;
}

void WeylGroup::act(const rootdata::RootDatum& rd, const WeylElt& w,
                    matrix::Vector<int>& v) const {
  WeylWord ww = word(w);
  // The rightmost letter of the word acts first; inverseAct runs through the same word the other
  // way.
  for (std::size_t j = ww.size(); j-- > 0;) rd.simpleReflect(v, ww[j]);
}

void WeylGroup::inverseAct(const rootdata::RootDatum& rd, const WeylElt& w,
                           matrix::Vector<int>& v) const {
  WeylWord ww = word(w);
  for (std::size_t j = 0; j < ww.size(); ++j) rd.simpleReflect(v, ww[j]);
}

namespace {

// list := the orbit of w under the maps step(y, s) for the generators s
// below rank, increasing.
template <typename Step>
void orbit(WeylEltList& list, const WeylElt& w, std::size_t rank, Step step) {
  std::set<WeylElt> found;
  std::vector<WeylElt> toDo(1, w);
  found.insert(w);
  while (!toDo.empty()) {
    WeylElt x = toDo.back();
    toDo.pop_back();
    for (Generator s = 0; s < rank; ++s) {
      WeylElt y = x;
      step(y, s);
      // An element is marked as found when it is queued, so none is expanded twice. The set also
      // supplies the sorted order of the list.
      if (found.insert(y).second) toDo.push_back(y);
    }
  }
  list.assign(found.begin(), found.end());
}

}  // namespace

void WeylGroup::conjugacyClass(WeylEltList& list, const WeylElt& w) const {
  orbit(list, w, d_rank, [this](WeylElt& y, Generator s) {
    leftMultIn(y, s);
    multIn(y, s);
  });
}

WeylEltList WeylGroup::reflections() const {
  std::set<WeylElt> found;
  for (Generator s = 0; s < d_rank; ++s) {
    WeylElt g = genIn(s);
    // A generator conjugate to an earlier one is already in the set, and its class need not be
    // built again.
    if (found.count(g)) continue;
    WeylEltList cl;
    conjugacyClass(cl, g);
    found.insert(cl.begin(), cl.end());
  }
  return WeylEltList(found.begin(), found.end());
}

// ---------------------------------------------------------------------------
// Twisted Weyl groups

TwistedWeylGroup::TwistedWeylGroup(const WeylGroup& W,
                                   const WeylInterface& twist)
    : d_W(W), d_twist(twist) {}

TwistedWeylGroup::TwistedWeylGroup(const TwistedWeylGroup& tW, tags::DualTag)
    : d_W(tW.d_W), d_twist(tW.dual_twist()) {}

bool TwistedWeylGroup::hasTwistedCommutation(Generator s,
                                             const WeylElt& w) const {
  WeylElt v = w;
  // For a twisted involution, s.w.twist(s) is either w or differs from it in length by 2. If
  // w.twist(s) is longer, s must shorten it to get back to w; if it is shorter, s must lengthen
  // it. Hence the descent is compared with e > 0.
  int e = d_W.multIn(v, d_W.internal(d_twist[s]));
  return d_W.hasDescent(s, v) == (e > 0);
}

InvolutionWord TwistedWeylGroup::involution_expr(WeylElt w) const {
  InvolutionWord result;
  // s is a left descent, so a commuting step shortens w by 1 and a conjugation by 2. The loop
  // therefore ends at the identity, where leftDescent gives 255.
  for (Generator s = d_W.leftDescent(w); s != UndefGenerator;
       s = d_W.leftDescent(w)) {
    if (hasTwistedCommutation(s, w)) {
      result.push_back(static_cast<signed char>(s));
      d_W.leftMultIn(w, d_W.internal(s));
    } else {
      // The complement keeps generator 0 distinct in both kinds of step: 0 is stored as -1 and 2
      // as -3.
      result.push_back(static_cast<signed char>(~s));
      twistedConjugate(w, s);
    }
  }
  return result;
}

unsigned long TwistedWeylGroup::involutionLength(WeylElt w) const {
  unsigned long steps = 0;
  for (Generator s = d_W.leftDescent(w); s != UndefGenerator;
       s = d_W.leftDescent(w), ++steps)
    if (hasTwistedCommutation(s, w))
      d_W.leftMultIn(w, d_W.internal(s));
    else
      twistedConjugate(w, s);
  return steps;
}

WeylInterface TwistedWeylGroup::dual_twist() const {
  WeylInterface result;
  std::size_t n = d_W.rank();
  for (std::size_t i = 0; i < n; ++i) {
    // The longest element is its own inverse and conjugation by it permutes the simple generators,
    // so the search below finds one j for each i.
    WeylElt v = d_W.longest();
    d_W.multIn(v, d_W.internal(d_twist[i]));
    d_W.mult(v, d_W.longest());
    for (std::size_t j = 0; j < n; ++j)
      if (v == d_W.genIn(d_W.internal(static_cast<Generator>(j)))) {
        result[i] = static_cast<unsigned char>(j);
        break;
      }
  }
  return result;
}

std::vector<unsigned long> TwistedWeylGroup::simple_images(
    const rootdata::RootSystem& rs, const WeylElt& w) const {
  std::size_t n = d_W.rank();
  std::vector<unsigned long> result(n);
  for (std::size_t i = 0; i < n; ++i)
    result[i] = rs.numPosRoots() + d_twist[i];
  WeylWord ww = d_W.word(w);
  // The last letter of w acts first, as in act, but here on root numbers through the permutation
  // of each simple reflection.
  for (std::size_t j = ww.size(); j-- > 0;) {
    const setutils::Permutation& refl =
        rs.rootReflection(rs.simpleRootNumber(ww[j]));
    for (std::size_t i = 0; i < n; ++i) result[i] = refl[result[i]];
  }
  return result;
}

matrix::Matrix<int> TwistedWeylGroup::involution_matrix(
    const rootdata::RootSystem& rs, const WeylElt& w) const {
  std::vector<unsigned long> images = simple_images(rs, w);
  std::size_t n = images.size();
  matrix::Matrix<int> result(n, n);
  for (std::size_t j = 0; j < n; ++j) {
    // Column j holds the image of simple root j, written in the simple roots.
    matrix::Vector<int> column = rs.root_expr(images[j]);
    for (std::size_t i = 0; i < n; ++i) result(i, j) = column[i];
  }
  return result;
}

void TwistedWeylGroup::twistedConjugate(WeylElt& w, const WeylElt& v) const {
  d_W.leftMult(w, v);
  // The inverse of twist(v) is the word of v read backwards with each letter twisted.
  WeylWord ww = d_W.word(v);
  for (std::size_t j = ww.size(); j-- > 0;)
    d_W.multIn(w, d_W.internal(d_twist[ww[j]]));
}

void TwistedWeylGroup::twistedConjugacyClass(WeylEltList& list,
                                             const WeylElt& w) const {
  orbit(list, w, d_W.rank(), [this](WeylElt& y, Generator s) { twistedConjugate(y, s); });
}

}  // namespace weyl
}  // namespace vorel
