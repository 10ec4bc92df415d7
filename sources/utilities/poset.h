// Finite partial orders on 0..n-1 whose numbering is a linear extension,
// stored as the set of strictly smaller elements of each element.
#ifndef VOREL_UTILITIES_POSET_H
#define VOREL_UTILITIES_POSET_H

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "utilities/bitmap.h"
#include "utilities/graph.h"
#include "utilities/tags.h"

namespace vorel {
namespace poset {

typedef std::pair<std::uint64_t, std::uint64_t> Link;
// Entry x lists the elements that x covers, all smaller than x.
typedef std::vector<std::vector<std::uint64_t>> HasseDiagram;

class Poset {
  // entry j (capacity j): the elements strictly below j
  std::vector<bitmap::BitMap> d_below;

 public:
  Poset() {}
  // n elements, no relations.
  explicit Poset(std::size_t n);
  // Poset(n), then for each pair (a, b), a < b, in list order:
  // below(b) := below(b) + below(a) + {a}. Relations are not propagated to
  // elements above b, so the result is transitive only when every pair
  // (x, a) comes before the pairs (a, y).
  Poset(std::size_t n, const std::vector<Link>& pairs);
  // The transitive closure of a list of lower covers (each smaller than its
  // element).
  explicit Poset(const HasseDiagram& covers);
  // The dual order on the reversed numbering: element x is element n-1-x of
  // P, and k is below i exactly when n-1-i is below n-1-k in P.
  Poset(const Poset& P, tags::DualTag);

  void swap(Poset& other) { std::swap(*this, other); }

  // The number of elements.
  std::size_t size() const { return d_below.size(); }
  // The elements strictly below j.
  const bitmap::BitMap& below(std::uint64_t j) const { return d_below[j]; }
  // i <= j in the order.
  bool lessOrEqual(std::uint64_t i, std::uint64_t j) const {
    return i == j || (i < j && d_below[j].isMember(i));
  }

  // Cuts or extends to m elements; new elements are related to nothing.
  void resize(std::size_t m);

  // Equal sizes and equal strict lower sets.
  bool operator==(const Poset& P) const { return d_below == P.d_below; }
  bool operator!=(const Poset& P) const { return !(*this == P); }

  // The number of pairs i <= j, the diagonal included.
  std::uint64_t n_comparable() const;

  // out := the maximal elements of the subset S, in decreasing order.
  void findMaximals(std::vector<std::uint64_t>& out, const bitmap::BitMap& S) const;
  // The minimal elements of the subset S, in increasing order.
  std::vector<std::uint64_t> minima(const bitmap::BitMap& S) const;

  // G := one vertex per element, with the lower covers of each element in
  // decreasing order as its edges.
  void hasseDiagram(graph::OrientedGraph& G) const;
  // G is resized to one vertex per element; the edge lists of a and of every
  // element below a become their lower covers; other lists are kept.
  void hasseDiagram(graph::OrientedGraph& G, std::uint64_t a) const;
};

// The number of pairs y <= x (diagonal included) of the order whose lower
// covers are given, computed without holding the whole order: the closure of
// an element is released once no later element refers to it. Throws
// error::MemoryOverflow when memory runs out; nothing stays allocated then.
std::uint64_t n_comparable_from_Hasse(const HasseDiagram& covers);

}  // namespace poset
}  // namespace vorel

#endif
