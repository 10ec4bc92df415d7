/*
 * Writes the polynomials and mu coefficients of a filled KL context. The two listings by pairs
 * also need the Bruhat order of the block, which they build before writing, and they close with
 * counts that tell zero polynomials at comparable pairs from the rest. The sorted list reads the
 * polynomial store directly, and the mu listing reads the rows of the context. Element numbers
 * share one width, taken from the largest number.
 */
#include "io/kl_io.h"

#include <algorithm>
#include <iomanip>
#include <new>
#include <ostream>
#include <string>
#include <vector>

#include "gkmod/blocks.h"
#include "gkmod/bruhat.h"
#include "gkmod/kl.h"
#include "utilities/ioutils.h"
#include "io/prettyprint.h"
#include "utilities/error.h"
#include "utilities/poset.h"

namespace vorel {
namespace kl_io {

namespace {

const char* const KLIndeterminate = "q";

// The width of the element numbers of the context.
unsigned long elementWidth(const kl::KLContext& klc) {
  // The empty context is handled apart because size() - 1 would wrap to a huge number.
  return klc.size() == 0 ? 1 : ioutils::digits(klc.size() - 1, 10);
}

const char* plural(unsigned long long n) { return n == 1 ? "" : "s"; }

}  // namespace

std::ostream& printAllKL(std::ostream& strm, const kl::KLContext& klc, blocks::Block& block) {
  // Must come before bruhatOrder() is used for the count below.
  block.fillBruhat();
  const int N = static_cast<int>(elementWidth(klc));
  unsigned long long count = 0;

  for (blocks::BlockIndex y = 0; y < klc.size(); ++y) {
    strm << std::setw(N) << y << ": ";
    bool first = true;
    // This runs over numbers, not over the Bruhat order. Incomparable pairs drop out with the zero
    // test, as their polynomial is 0.
    for (blocks::BlockIndex x = 0; x <= y; ++x) {
      const kl::KLPol& P = klc.klPol(x, y);
      if (P.isZero())
        continue;
      // The first x follows "y: " on the same line. Later ones are indented by N + 2, the length
      // of that prefix.
      if (!first)
        strm << std::string(N + 2, ' ');
      first = false;
      strm << std::setw(N) << x << ": ";
      prettyprint::printPol(strm, P, KLIndeterminate) << "\n";
      ++count;
    }
    strm << "\n";
  }

  const unsigned long long comparable =
      poset::n_comparable_from_Hasse(block.bruhatOrder()->hasseDiagram());
  strm << count << " nonzero polynomial" << plural(count) << std::flush;
  // Relies on each nonzero polynomial belonging to a comparable pair, or the unsigned difference
  // would wrap. With 10 comparable pairs and 8 nonzero polynomials it gives 2.
  const unsigned long long zero = comparable - count;
  strm << ", and " << zero << " zero polynomial" << plural(zero) << ",\n at " << comparable
       << " Bruhat-comparable " << (comparable == 1 ? "pair." : "pairs.") << "\n";
  return strm;
}

std::ostream& printPrimitiveKL(std::ostream& strm, const kl::KLContext& klc,
                               blocks::Block& block) {
  block.fillBruhat();
  // Declared outside the try block because the loop below needs it. The full order is built as a
  // temporary and swapped in.
  poset::Poset order;
  try {
    poset::Poset(block.bruhatOrder()->hasseDiagram()).swap(order);
  } catch (const std::bad_alloc&) {
    throw error::MemoryOverflow();
  }

  const int N = static_cast<int>(elementWidth(klc));
  unsigned long long comparable = 0, null = 0, incomparable = 0;
  kl::PrimitiveRow row;
  for (blocks::BlockIndex y = 0; y < klc.size(); ++y) {
    row.clear();
    // The row is reused for each y, so it is cleared first.
    klc.makePrimitiveRow(row, y);
    strm << std::setw(N) << y << ": ";
    bool first = true;
    for (blocks::BlockIndex x : row) {
      // Incomparable pairs are counted but not printed. Their polynomial is 0 for lack of
      // comparability, and mixing them in would spoil the count of null polynomials.
      if (!order.lessOrEqual(x, y)) {
        ++incomparable;
        continue;
      }
      if (!first)
        strm << std::string(N + 2, ' ');
      first = false;
      const kl::KLPol& P = klc.klPol(x, y);
      strm << std::setw(N) << x << ": ";
      prettyprint::printPol(strm, P, KLIndeterminate) << "\n";
      // Null polynomials are counted here as well, so null is a part of comparable and not an
      // addition to it.
      ++comparable;
      if (P.isZero())
        ++null;
    }
    strm << "\n";
  }

  strm << comparable << " Bruhat-comparable primitive " << (comparable == 1 ? "pair" : "pairs")
       << ", of which " << null << " ha" << (null == 1 ? "s" : "ve")
       << " null polynomial,\n and " << incomparable << " incomparable primitive "
       << (incomparable == 1 ? "pair" : "pairs") << "\n";
  return strm;
}

std::ostream& printKLList(std::ostream& strm, const kl::KLContext& klc) {
  // numbers of the store are sorted, not copies of the polynomials; the
  // order is that of polynomials::compare (by degree, then coefficients from
  // the top degree down)
  const kl::KLStore& store = klc.polStore();
  std::vector<kl::KLIndex> list;
  list.reserve(store.size());
  for (kl::KLIndex i = 0; i < store.size(); ++i)
    if (!store.ref(i).isZero())
      list.push_back(i);
  // The size is the degree plus one, so comparing sizes compares degrees. At equal size the top
  // coefficient decides first: q+3 comes before 2q+1, since 1 < 2.
  std::sort(list.begin(), list.end(), [&store](kl::KLIndex i, kl::KLIndex j) {
    const kl::KLPolRef p = store.ref(i), r = store.ref(j);
    if (p.size() != r.size())
      return p.size() < r.size();
    for (std::size_t k = p.size(); k-- > 0;)
      if (p[k] != r[k])
        return p[k] < r[k];
    // Equal polynomials must compare as false, because std::sort needs a strict order.
    return false;
  });
  for (kl::KLIndex i : list)
    prettyprint::printPol(strm, store[i], KLIndeterminate) << "\n";
  return strm;
}

std::ostream& printMu(std::ostream& strm, const kl::KLContext& klc) {
  const int N = static_cast<int>(elementWidth(klc));
  for (blocks::BlockIndex y = 0; y < klc.size(); ++y) {
    const kl::MuRow& mu = klc.muRow(y);
    strm << std::setw(N) << y << ": ";
    // The two parts of a row run in parallel: entry i of second is the mu value for the element at
    // entry i of first.
    for (std::size_t i = 0; i < mu.first.size(); ++i) {
      if (i > 0)
        strm << ",";
      strm << "(" << mu.first[i] << "," << mu.second[i] << ")";
    }
    strm << "\n";
  }
  return strm;
}

}  // namespace kl_io
}  // namespace vorel
