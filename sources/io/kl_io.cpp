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
#include "utilities/bits.h"
#include "utilities/ioutils.h"
#include "utilities/error.h"
#include "utilities/poset.h"

namespace vorel {
namespace kl_io {

namespace {

constexpr char KLIndeterminate[] = "q";

// The width of the element numbers of the context.
unsigned long elementWidth(const kl::KLContext& klc) {
  // The empty context is handled apart because size() - 1 would wrap to a huge number.
  return klc.size() == 0 ? 1 : ioutils::digits(klc.size() - 1, 10);
}

const char* plural(unsigned long long n) { return n == 1 ? "" : "s"; }

// How many polynomials ahead of the one printed the sorted listing asks
// for the coefficients (they lie anywhere in the store): the fastest of 1,
// 4, 16 and 64 on split E7, 30 percent faster than 1.
constexpr std::size_t PrefetchAhead = 16;

// A polynomial in the sort: its coefficients in place, and its leading
// coefficients packed into one word so that the comparison of two keys is
// that of as many leading coefficients.
struct SortEntry {
  std::uint64_t key;
  const std::uint32_t* data;
};

// The field shifts of the keys of the polynomials of one size: for each of
// their first coefficients from the top, as many bits as the largest of
// them needs there, as long as these fit into 64 bits. mask[k] is the union
// of the bits of their k-th coefficients from the top.
std::vector<unsigned> keyShifts(const std::vector<std::uint32_t>& mask) {
  std::vector<unsigned> shift;
  unsigned room = 64;
  for (std::uint32_t m : mask) {
    const unsigned width = bits::lastBit(m);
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

// Sorts the polynomials of [begin, end), all of size size, by their keys
// and then by their coefficients below those in the keys.
void sortClass(SortEntry* begin, SortEntry* end, std::size_t size, SortEntry* scratch) {
  // a key has at most 64 fields of at least one bit
  std::vector<std::uint32_t> mask(std::min<std::size_t>(size, 64), 0);
  for (const SortEntry* e = begin; e != end; ++e)
    for (std::size_t k = 0; k < mask.size(); ++k)
      mask[k] |= e->data[size - 1 - k];
  const std::vector<unsigned> shift = keyShifts(mask);
  for (SortEntry* e = begin; e != end; ++e) {
    e->key = 0;
    for (std::size_t k = 0; k < shift.size(); ++k)
      e->key |= std::uint64_t(e->data[size - 1 - k]) << shift[k];
  }
  sortByKey(begin, end, scratch);

  // equal keys: equal coefficients down to the last one in the key
  const std::size_t rest = size - shift.size();
  if (rest == 0)
    return;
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
}

}  // namespace

std::ostream& printPolynomials(std::ostream& strm, const kl::KLStore& store) {
  // The listing goes by increasing size, in batches of consecutive sizes
  // taking at most a BatchShare-th of the polynomials (or one size alone),
  // each found by a pass over the store: the memory is that of a batch,
  // not of the whole list.
  constexpr std::size_t BatchShare = 8;

  std::vector<std::size_t> count;  // by size
  for (kl::KLIndex i = 0; i < store.size(); ++i) {
    const std::size_t size = store.ref(i).size();
    if (size >= count.size())
      count.resize(size + 1, 0);
    ++count[size];
  }
  std::size_t nonzero = 0, largest = 0;
  for (std::size_t size = 1; size < count.size(); ++size) {
    nonzero += count[size];
    largest = std::max(largest, count[size]);
  }

  ioutils::BlockWriter text(strm);
  std::vector<SortEntry> entry, scratch(largest);
  std::vector<std::size_t> place(count.size());  // of the next entry of each size
  for (std::size_t low = 1; low < count.size();) {
    std::size_t high = low + 1, taken = count[low];
    for (; high < count.size() && taken + count[high] <= nonzero / BatchShare; ++high)
      taken += count[high];
    entry.resize(taken);
    for (std::size_t size = low, start = 0; size < high; start += count[size++])
      place[size] = start;
    for (kl::KLIndex i = 0; i < store.size(); ++i) {
      const kl::KLPolRef P = store.ref(i);
      if (P.size() >= low && P.size() < high)
        entry[place[P.size()]++] = SortEntry{0, P.data()};
    }

    SortEntry* begin = entry.data();
    for (std::size_t size = low; size < high; begin += count[size++]) {
      SortEntry* const end = begin + count[size];
      sortClass(begin, end, size, scratch.data());
      for (const SortEntry* e = begin; e != end; ++e) {
        if (end - e > std::ptrdiff_t(PrefetchAhead))
          __builtin_prefetch(e[PrefetchAhead].data);
        appendPol(text, kl::KLPolRef(e->data, size));
        text.append('\n');
      }
    }
    low = high;
  }
  text.flush();
  return strm;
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
  return printPolynomials(strm, klc.polStore());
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
