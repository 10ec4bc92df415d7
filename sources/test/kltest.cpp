/*
 * Tests computed data for internal consistency: the tables of a KGB set, and the KLV polynomials
 * of a block against those of its dual. For the first, the involutions are listed in KGB order,
 * one element is carried upward from each base point candidate by Cayley transforms and cross
 * actions, and the resulting table is printed. That walk finds involutions by binary search, so
 * the list has to be sorted by the comparison defined here. The second check is independent of
 * this and evaluates an inversion formula pair by pair.
 */
#include "test/kltest.h"

#include <algorithm>
#include <iostream>

#include "gkmod/blocks.h"
#include "gkmod/kl.h"
#include "gkmod/klsupport.h"
#include "io/files.h"
#include "io/prettyprint.h"
#include "structure/basedtits.h"
#include "structure/tits.h"
#include "utilities/setutils.h"

namespace vorel {
namespace kltest {

bool InvolutionCompare::operator()(const weyl::WeylElt& a, const weyl::WeylElt& b) const {
  // Involution length decides first: a descent to s.w or s.w.twist(s) saves one reduction step, so
  // its result sorts before w.
  const unsigned long la = d_tW->involutionLength(a), lb = d_tW->involutionLength(b);
  if (la != lb)
    return la < lb;
  const weyl::WeylGroup& W = d_tW->weylGroup();
  const unsigned long wa = W.length(a), wb = W.length(b);
  if (wa != wb)
    return wa < wb;
  return a < b;  // bytewise, unsigned
}

void involutionList(std::vector<weyl::WeylElt>& list, const kgb::KGB& kgb) {
  list.clear();
  // Only the last entry is compared, so the list is free of repeats only if elements with equal
  // involutions are numbered consecutively.
  for (kgb::KGBIndex x = 0; x < kgb.size(); ++x)
    if (list.empty() || list.back() != kgb.involution(x))
      list.push_back(kgb.involution(x));
}

std::ostream& printBasePts(std::ostream& strm, const std::vector<weyl::WeylElt>& list,
                           const std::vector<kgb::KGBIndex>& basePoints, const kgb::KGB& kgb) {
  const weyl::TwistedWeylGroup& tW = kgb.basedTitsGroup().titsGroup();
  for (std::size_t i = 0; i < list.size(); ++i) {
    strm << "(";
    prettyprint::printWeylElt(strm, list[i], tW.weylGroup());
    strm << ",";
    prettyprint::printInvolution(strm, list[i], tW);
    strm << ",";
    if (basePoints[i] == kgb::UndefKGB)
      strm << "*";
    else
      strm << basePoints[i];
    strm << ")" << std::endl;
  }
  return strm;
}

bool checkBasePoint(const kgb::KGB& kgb) {
  const weyl::TwistedWeylGroup& tW = kgb.basedTitsGroup().titsGroup();
  const weyl::WeylGroup& W = tW.weylGroup();
  const InvolutionCompare before(tW);
  std::vector<weyl::WeylElt> L;
  involutionList(L, kgb);

  // The position of v in L; L.size() when v is not there.
  auto position = [&](const weyl::WeylElt& v) {
    // For an absent v lower_bound still yields an insertion place; the equality test tells found
    // from missing.
    const auto it = std::lower_bound(L.begin(), L.end(), v, before);
    return it != L.end() && *it == v ? static_cast<std::size_t>(it - L.begin()) : L.size();
  };

  std::vector<kgb::KGBIndex> B(L.size(), kgb::UndefKGB);
  for (kgb::KGBIndex x = 0; x < kgb.size() && kgb.length(x) == 0; ++x) {
    bool compact = false;
    for (std::size_t s = 0; s < kgb.rank(); ++s)
      if (kgb.status(s, x) == gradings::Status::ImaginaryCompact)
        compact = true;
    if (compact)
      continue;

    // Reset per candidate, so after the loop B belongs to the last one accepted, or is all
    // UndefKGB if none was.
    B.assign(L.size(), kgb::UndefKGB);
    B[0] = x;
    for (std::size_t p = 1; p < L.size(); ++p)
      for (std::size_t s = 0; s < kgb.rank(); ++s) {
        const weyl::WeylElt& w = L[p];
        if (!W.hasDescent(s, w))
          continue;
        weyl::WeylElt v = w;
        const bool cayley = tW.hasTwistedCommutation(s, w);
        if (cayley)
          W.leftMult(v, s);
        else
          tW.twistedConjugate(v, s);
        // An absent v gives L.size(), which the test q >= p rejects as well.
        const std::size_t q = position(v);
        // Only involutions below w already carry an element.
        if (q >= p || B[q] == kgb::UndefKGB)
          return false;
        const kgb::KGBIndex d = cayley ? kgb.cayley(s, B[q]) : kgb.cross(s, B[q]);
        if (d == kgb::UndefKGB)
          return false;
        if (B[p] == kgb::UndefKGB)
          B[p] = d;
        else if (B[p] != d)
          return false;
      }
  }

  ioutils::OutputFile file;
  printBasePts(file, L, B, kgb);
  return true;
}

bool dualityVerify(const kl::KLContext& klc, const kl::KLContext& dklc) {
  const blocks::Block& b = klc.block();
  const blocks::Block& db = dklc.block();
  const klsupport::KLSupport& kls = klc.support();
  const klsupport::KLSupport& dkls = dklc.support();
  const std::vector<blocks::BlockIndex> D = blocks::dual_map(b, db);
  // Inverting D this way needs it to be a bijection of the block numbers.
  std::vector<blocks::BlockIndex> Dinv(D.size());
  for (blocks::BlockIndex z = 0; z < D.size(); ++z)
    Dinv[D[z]] = z;

  for (blocks::BlockIndex x = 0; x < b.size(); ++x) {
    const std::size_t lx = b.length(x);
    // Elements are numbered by increasing length, so the dual elements shorter than D[x] are
    // exactly 0..limit-1.
    const blocks::BlockIndex limit = dkls.lengthLess(db.length(D[x]));
    for (blocks::BlockIndex j = 0; j < limit; ++j) {
      const blocks::BlockIndex y = Dinv[j];
      kl::KLPol S = klc.klPol(x, y);
      // Builds the alternating sum without tracking signs, as each step replaces S by A - S. With
      // l(x) = 0 and l(y) = 2 the single pass m = 1 gives A - P(x,y), and the subtraction after
      // the loop gives P'(j,D(x)) - A + P(x,y). The two end lengths need no inner sum, since only
      // z = y and z = x contribute there.
      for (std::size_t m = b.length(y); m-- > lx + 1;) {
        kl::KLPol A;
        for (blocks::BlockIndex z = kls.lengthLess(m); z < kls.lengthLess(m + 1); ++z)
          A += klc.klPol(x, z) * dklc.klPol(j, D[z]);
        S.subtract_from(A);
      }
      S.subtract_from(dklc.klPol(j, D[x]));
      if (!S.isZero()) {
        std::cerr << "at (" << x << "," << j << "), non-zero entry :";
        prettyprint::printPol(std::cerr, S, "q");
        std::cerr << std::endl;
        return false;
      }
    }
  }
  return true;
}

void dualityPermutation(setutils::Permutation&, const kl::KLContext&) {}

}  // namespace kltest
}  // namespace vorel
