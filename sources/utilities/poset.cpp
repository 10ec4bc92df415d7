/*
 * Keeps an order as one bitmap of strictly smaller elements per element, and answers queries by
 * set operations on whole bitmaps. The numbering must be a linear extension: constructors rely on
 * it to find lower sets already complete, and the searches for extremal elements to settle each
 * candidate in a single pass. The Hasse diagram functions apply the search for maximal elements to
 * lower sets, while the count taken from covers builds its own temporary closures.
 */
#include "utilities/poset.h"

#include <algorithm>
#include <new>

#include "utilities/error.h"

namespace vorel {
namespace poset {

Poset::Poset(std::size_t n) {
  d_below.reserve(n);
  for (std::size_t j = 0; j < n; ++j)
    d_below.emplace_back(j);
}

Poset::Poset(std::size_t n, const std::vector<Link>& pairs) : Poset(n) {
  for (const Link& link : pairs) {
    d_below[link.second] |= d_below[link.first];
    d_below[link.second].insert(link.first);
  }
}

Poset::Poset(const HasseDiagram& covers) : Poset(covers.size()) {
  for (std::size_t x = 0; x < covers.size(); ++x)
    for (std::uint64_t c : covers[x]) {
      // Covers are smaller than x, so d_below[c] is already closed here; going through x in
      // increasing order is essential.
      d_below[x] |= d_below[c];
      d_below[x].insert(c);
    }
}

Poset::Poset(const Poset& P, tags::DualTag) : Poset(P.size()) {
  const std::size_t n = P.size();
  for (std::uint64_t j = 0; j < n; ++j)
    for (bitmap::BitMap::iterator it = P.d_below[j].begin(); it(); ++it)
      d_below[n - 1 - *it].insert(n - 1 - j);  // m < j in P: n-1-j < n-1-m here
}

void Poset::resize(std::size_t m) {
  const std::size_t old = d_below.size();
  // Cutting and extending exclude each other: for m below old the loop is empty, otherwise this
  // line changes nothing. Each new bitmap gets its own index as capacity.
  d_below.resize(std::min(old, m));
  for (std::size_t j = old; j < m; ++j)
    d_below.emplace_back(j);
}

std::uint64_t Poset::n_comparable() const {
  // Starts with the diagonal, which the strict lower sets leave out.
  std::uint64_t count = d_below.size();
  for (const bitmap::BitMap& b : d_below)
    count += b.size();
  return count;
}

void Poset::findMaximals(std::vector<std::uint64_t>& out, const bitmap::BitMap& S) const {
  out.clear();
  bitmap::BitMap remaining = S;
  std::uint64_t m = S.capacity();
  while (remaining.back_up(m)) {  // the largest element left is maximal
    out.push_back(m);
    remaining.andnot(d_below[m]);
  }
}

std::vector<std::uint64_t> Poset::minima(const bitmap::BitMap& S) const {
  std::vector<std::uint64_t> result;
  for (bitmap::BitMap::iterator it = S.begin(); it(); ++it) {
    const std::vector<std::uint64_t>& lower = d_below[*it].words();
    // The lower set has capacity *it, so its word list is no longer than that of S, and its length
    // bounds the loop.
    const std::vector<std::uint64_t>& subset = S.words();
    bool minimal = true;
    for (std::size_t i = 0; i < lower.size() && minimal; ++i)
      minimal = (lower[i] & subset[i]) == 0;
    if (minimal)
      result.push_back(*it);
  }
  return result;
}

void Poset::hasseDiagram(graph::OrientedGraph& G) const {
  graph::OrientedGraph result(size());
  for (std::uint64_t x = 0; x < size(); ++x)
    findMaximals(result.edgeList(x), d_below[x]);
  G.swap(result);
}

void Poset::hasseDiagram(graph::OrientedGraph& G, std::uint64_t a) const {
  G.resize(size());
  findMaximals(G.edgeList(a), d_below[a]);
  for (bitmap::BitMap::iterator it = d_below[a].begin(); it(); ++it)
    findMaximals(G.edgeList(*it), d_below[*it]);
}

namespace {

std::uint64_t countComparable(const HasseDiagram& covers) {
  const std::size_t n = covers.size();
  // s[x]: no cover list of an element at or above x refers below s[x]
  std::vector<std::uint64_t> s(n + 1);
  // For covers {}, {0}, {0}, {1,2} the table s becomes 0,0,0,1,4. Closure 0 is then released after
  // x = 2, closures 1 to 3 after x = 3, and the count is 1+2+2+4 = 9.
  s[n] = n;
  for (std::size_t x = n; x-- > 0;) {
    s[x] = s[x + 1];
    for (std::uint64_t c : covers[x])
      s[x] = std::min(s[x], c);
  }
  std::vector<bitmap::BitMap> closure(n);
  std::uint64_t count = 0;
  for (std::size_t x = 0; x < n; ++x) {
    bitmap::BitMap& mine = closure[x];
    mine.set_capacity(x + 1);
    mine.insert(x);
    for (std::uint64_t c : covers[x])
      mine |= closure[c];
    // Must come before the release loop, which may free the closure of x itself.
    count += mine.size();
    for (std::uint64_t j = s[x]; j < s[x + 1]; ++j)
      bitmap::BitMap().swap(closure[j]);  // no later element refers to j
  }
  return count;
}

}  // namespace

std::uint64_t n_comparable_from_Hasse(const HasseDiagram& covers) {
  try {
    return countComparable(covers);
  } catch (const std::bad_alloc&) {
    throw error::MemoryOverflow();
  }
}

}  // namespace poset
}  // namespace vorel
