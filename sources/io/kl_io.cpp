#include "io/kl_io.h"

#include <algorithm>
#include <cstdint>
#include <iomanip>
#include <new>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "gkmod/blocks.h"
#include "gkmod/bruhat.h"
#include "gkmod/kl.h"
#include "utilities/ioutils.h"
#include "utilities/error.h"
#include "utilities/poset.h"

namespace vorel {
namespace kl_io {

namespace {

constexpr char KLIndeterminate[] = "q";

// The width of the element numbers of the context.
unsigned long elementWidth(const kl::KLContext& klc) {
  return klc.size() == 0 ? 1 : ioutils::digits(klc.size() - 1, 10);
}

const char* plural(unsigned long long n) { return n == 1 ? "" : "s"; }

// How many polynomials ahead of the one printed the sorted listing asks
// for the coefficients (they lie anywhere in the store); 4 to 32 all gave
// the same time on split E7.
constexpr std::size_t PrefetchAhead = 16;

// The bits needed to write a (0 for 0).
unsigned bitWidth(std::uint32_t a) { return a == 0 ? 0 : 32 - __builtin_clz(a); }

// A polynomial in the sort: its coefficients in place, and its leading
// coefficients packed into one word so that the comparison of two keys is
// that of as many leading coefficients.
struct SortEntry {
  std::uint64_t key;
  const std::uint32_t* data;
};

// The polynomials of one size in a sort: the range they take, and the
// fields of their keys (for each of the first coefficients from the top,
// as many bits as the largest of them needs there, all of these fitting in
// 64 bits).
struct SizeClass {
  std::size_t size;
  std::size_t begin, end;         // in the list of entries
  std::vector<unsigned> shift;    // of the field of the k-th coefficient from the top
};

// The field widths of the polynomials of a size, from the top coefficient
// down, as long as they fit into a key; mask[k] is the union of the bits of
// their k-th coefficients from the top.
std::vector<unsigned> keyShifts(const std::uint32_t* mask, std::size_t positions) {
  std::vector<unsigned> shift;
  unsigned room = 64;
  for (std::size_t k = 0; k < positions; ++k) {
    const unsigned width = bitWidth(mask[k]);
    if (width > room)
      break;
    room -= width;
    shift.push_back(width == 0 ? 0 : room);  // a field of no bit holds 0 alone
  }
  return shift;
}

// Sorts [begin, end) by key, keeping the order of equal keys: one counting
// pass per byte of the key that is not the same in all of them. scratch has
// room for as many entries.
void sortByKey(SortEntry* begin, SortEntry* end, SortEntry* scratch) {
  std::uint64_t common = ~std::uint64_t(0), any = 0;
  for (const SortEntry* e = begin; e != end; ++e) {
    common &= e->key;
    any |= e->key;
  }
  const std::uint64_t varying = common ^ any;
  const std::size_t n = end - begin;
  SortEntry* from = begin;
  SortEntry* to = scratch;
  for (unsigned shift = 0; shift < 64; shift += 8) {
    if (((varying >> shift) & 0xff) == 0)
      continue;
    std::size_t place[256] = {};
    for (std::size_t i = 0; i < n; ++i)
      ++place[(from[i].key >> shift) & 0xff];
    std::size_t total = 0;
    for (std::size_t& p : place)
      total += std::exchange(p, total);
    for (std::size_t i = 0; i < n; ++i)
      to[place[(from[i].key >> shift) & 0xff]++] = from[i];
    std::swap(from, to);
  }
  if (from != begin)
    std::copy(from, from + n, begin);
}

}  // namespace

void sortPolynomials(std::vector<kl::KLPolRef>& list) {
  // a key has at most 64 fields of at least one bit (a field for a
  // coefficient that is 0 in every polynomial of its size takes no bit)
  constexpr std::size_t KeyPositions = 64;

  std::size_t maxSize = 0;
  for (const kl::KLPolRef& P : list)
    maxSize = std::max(maxSize, P.size());
  std::vector<std::size_t> count(maxSize + 1, 0);
  for (const kl::KLPolRef& P : list)
    ++count[P.size()];

  // the size classes in increasing size, and per polynomial size the place
  // of its bit unions
  std::vector<SizeClass> classes;
  std::vector<std::size_t> classOf(maxSize + 1, 0);
  std::vector<std::size_t> maskStart(maxSize + 1, 0);
  std::size_t entries = 0, masks = 0;
  for (std::size_t s = 0; s <= maxSize; ++s) {
    if (count[s] == 0)
      continue;
    classOf[s] = classes.size();
    classes.push_back(SizeClass{s, entries, entries, {}});
    entries += count[s];
    maskStart[s] = masks;
    masks += std::min(s, KeyPositions);
  }

  std::vector<std::uint32_t> mask(masks, 0);
  for (const kl::KLPolRef& P : list) {
    std::uint32_t* m = &mask[maskStart[P.size()]];
    const std::size_t positions = std::min(P.size(), KeyPositions);
    for (std::size_t k = 0; k < positions; ++k)
      m[k] |= P[P.size() - 1 - k];
  }
  for (SizeClass& c : classes)
    c.shift = keyShifts(&mask[maskStart[c.size]], std::min(c.size, KeyPositions));

  std::vector<SortEntry> entry(list.size());
  for (const kl::KLPolRef& P : list) {
    SizeClass& c = classes[classOf[P.size()]];
    std::uint64_t key = 0;
    for (std::size_t k = 0; k < c.shift.size(); ++k)
      key |= std::uint64_t(P[P.size() - 1 - k]) << c.shift[k];
    entry[c.end++] = SortEntry{key, P.data()};
  }

  std::size_t largest = 0;
  for (const SizeClass& c : classes)
    largest = std::max(largest, c.end - c.begin);
  std::vector<SortEntry> scratch(largest);
  std::vector<kl::KLPolRef>::iterator out = list.begin();
  for (const SizeClass& c : classes) {
    SortEntry* const begin = entry.data() + c.begin;
    SortEntry* const end = entry.data() + c.end;
    sortByKey(begin, end, scratch.data());
    // equal keys: equal coefficients down to the last one in the key
    const std::size_t rest = c.size - c.shift.size();
    if (rest > 0)
      for (SortEntry* run = begin; run != end;) {
        SortEntry* runEnd = run + 1;
        while (runEnd != end && runEnd->key == run->key)
          ++runEnd;
        if (runEnd - run > 1)
          std::sort(run, runEnd, [rest](const SortEntry& a, const SortEntry& b) {
            for (std::size_t i = rest; i-- > 0;)
              if (a.data[i] != b.data[i])
                return a.data[i] < b.data[i];
            return false;
          });
        run = runEnd;
      }
    for (const SortEntry* e = begin; e != end; ++e)
      *out++ = kl::KLPolRef(e->data, c.size);
  }
}

void appendPol(ioutils::BlockWriter& text, kl::KLPolRef P) {
  if (P.isZero()) {
    text.append('0');
    return;
  }
  // a term: coefficient, indeterminate, "^", degree, and a "+"
  constexpr std::size_t IndeterminateLength = sizeof KLIndeterminate - 1;
  constexpr std::size_t TermLength = 2 * ioutils::BlockWriter::MaxDigits + IndeterminateLength + 2;
  char* const begin = text.room(P.size() * TermLength);
  char* out = begin;
  for (polynomials::Degree d = P.size(); d-- > 0;) {
    const std::uint32_t c = P[d];
    if (c == 0)
      continue;
    if (out != begin)
      *out++ = '+';
    if (d == 0) {
      out = ioutils::BlockWriter::writeNumber(out, c);
      break;
    }
    if (c != 1)
      out = ioutils::BlockWriter::writeNumber(out, c);
    out = std::copy(KLIndeterminate, KLIndeterminate + IndeterminateLength, out);
    if (d > 1) {
      *out++ = '^';
      out = ioutils::BlockWriter::writeNumber(out, d);
    }
  }
  text.commit(out);
}

std::ostream& printAllKL(std::ostream& strm, const kl::KLContext& klc, blocks::Block& block) {
  block.fillBruhat();
  const std::size_t N = elementWidth(klc);
  const std::string indent(N + 2, ' ');
  unsigned long long count = 0;

  ioutils::BlockWriter text(strm);
  for (blocks::BlockIndex y = 0; y < klc.size(); ++y) {
    text.appendNumber(y, N);
    text.append(": ", 2);
    bool first = true;
    for (blocks::BlockIndex x = 0; x <= y; ++x) {
      const kl::KLPolRef P = klc.klPolRef(x, y);
      if (P.isZero())
        continue;
      if (!first)
        text.append(indent);
      first = false;
      text.appendNumber(x, N);
      text.append(": ", 2);
      appendPol(text, P);
      text.append('\n');
      ++count;
    }
    text.append('\n');
  }
  text.flush();

  const unsigned long long comparable =
      poset::n_comparable_from_Hasse(block.bruhatOrder()->hasseDiagram());
  strm << count << " nonzero polynomial" << plural(count) << std::flush;
  const unsigned long long zero = comparable - count;
  strm << ", and " << zero << " zero polynomial" << plural(zero) << ",\n at " << comparable
       << " Bruhat-comparable " << (comparable == 1 ? "pair." : "pairs.") << "\n";
  return strm;
}

std::ostream& printPrimitiveKL(std::ostream& strm, const kl::KLContext& klc,
                               blocks::Block& block) {
  block.fillBruhat();
  poset::Poset order;
  try {
    poset::Poset(block.bruhatOrder()->hasseDiagram()).swap(order);
  } catch (const std::bad_alloc&) {
    throw error::MemoryOverflow();
  }

  const std::size_t N = elementWidth(klc);
  const std::string indent(N + 2, ' ');
  unsigned long long comparable = 0, null = 0, incomparable = 0;
  kl::PrimitiveRow row;
  ioutils::BlockWriter text(strm);
  for (blocks::BlockIndex y = 0; y < klc.size(); ++y) {
    row.clear();
    klc.makePrimitiveRow(row, y);
    text.appendNumber(y, N);
    text.append(": ", 2);
    bool first = true;
    for (blocks::BlockIndex x : row) {
      if (!order.lessOrEqual(x, y)) {
        ++incomparable;
        continue;
      }
      if (!first)
        text.append(indent);
      first = false;
      const kl::KLPolRef P = klc.klPolRef(x, y);
      text.appendNumber(x, N);
      text.append(": ", 2);
      appendPol(text, P);
      text.append('\n');
      ++comparable;
      if (P.isZero())
        ++null;
    }
    text.append('\n');
  }
  text.flush();

  strm << comparable << " Bruhat-comparable primitive " << (comparable == 1 ? "pair" : "pairs")
       << ", of which " << null << " ha" << (null == 1 ? "s" : "ve")
       << " null polynomial,\n and " << incomparable << " incomparable primitive "
       << (incomparable == 1 ? "pair" : "pairs") << "\n";
  return strm;
}

std::ostream& printKLList(std::ostream& strm, const kl::KLContext& klc) {
  // the polynomials are sorted and printed in place in the store
  const kl::KLStore& store = klc.polStore();
  std::vector<kl::KLPolRef> list;
  list.reserve(store.size());
  for (kl::KLIndex i = 0; i < store.size(); ++i)
    if (!store.ref(i).isZero())
      list.push_back(store.ref(i));
  sortPolynomials(list);
  ioutils::BlockWriter text(strm);
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i + PrefetchAhead < list.size())
      __builtin_prefetch(list[i + PrefetchAhead].data());
    appendPol(text, list[i]);
    text.append('\n');
  }
  text.flush();
  return strm;
}

std::ostream& printMu(std::ostream& strm, const kl::KLContext& klc) {
  const int N = static_cast<int>(elementWidth(klc));
  for (blocks::BlockIndex y = 0; y < klc.size(); ++y) {
    const kl::MuRow& mu = klc.muRow(y);
    strm << std::setw(N) << y << ": ";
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
