// Equivalence relations on 0..n-1 with numbered classes, orbit partitions
// under families of maps, and iteration over the classes.
#ifndef VOREL_UTILITIES_PARTITION_H
#define VOREL_UTILITIES_PARTITION_H

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <utility>
#include <vector>

#include "utilities/bitmap.h"
#include "utilities/tags.h"

namespace vorel {
namespace partition {

// The class number of each element and the representative (first element
// put in it) of each class; classes are numbered 0 .. classCount()-1.
class Partition {
  std::vector<std::uint64_t> d_class;
  std::vector<std::uint64_t> d_classRep;

 public:
  Partition() {}
  // n elements and no classes yet (every element to be placed by new_class
  // or addToClass).
  explicit Partition(std::size_t n) : d_class(n, 0) {}

  // Normalising: element i joins the class of the first j <= i with
  // f[j] == f[i]; classes are numbered by first appearance and represented
  // by their first element.
  template <typename Value>
  explicit Partition(const std::vector<Value>& f) : d_class(f.size()) {
    std::map<Value, std::uint64_t> classOfValue;
    for (std::size_t i = 0; i < f.size(); ++i) {
      auto found = classOfValue.find(f[i]);
      if (found == classOfValue.end())
        classOfValue.emplace(f[i], new_class(i));
      else
        d_class[i] = found->second;
    }
  }

  // The class of i is f[i] itself; the values of f must be exactly 0..k-1.
  // The representative of class c is the first i with f[i] == c.
  Partition(const std::vector<std::uint64_t>& f, tags::UnnormalizedTag);

  void swap(Partition& other) { std::swap(*this, other); }

  // The class of element x.
  std::uint64_t class_of(std::uint64_t x) const { return d_class[x]; }
  std::uint64_t operator()(std::uint64_t x) const { return d_class[x]; }
  std::size_t classCount() const { return d_classRep.size(); }
  // The number of elements.
  std::size_t size() const { return d_class.size(); }
  // The representative of class c.
  std::uint64_t classRep(std::uint64_t c) const { return d_classRep[c]; }
  // The class number of every element.
  const std::vector<std::uint64_t>& classes() const { return d_class; }

  // Sets the number of elements (new elements are in no class yet).
  void resize(std::size_t n) { d_class.resize(n, 0); }

  // Puts x (below size()) in a new class numbered classCount(), with x as
  // its representative; returns that number.
  std::uint64_t new_class(std::uint64_t x) {
    const std::uint64_t c = d_classRep.size();
    d_class[x] = c;
    d_classRep.push_back(x);
    return c;
  }

  // Puts x in the existing class c (its representative is unchanged).
  void addToClass(std::uint64_t c, std::uint64_t x) { d_class[x] = c; }

  // The number of elements in class c.
  std::size_t classSize(std::uint64_t c) const;
};

// Walks the classes of a partition in increasing class number; each class is
// the run of its elements in increasing order.
class PartitionIterator {
 public:
  typedef std::vector<std::uint64_t>::const_iterator SubIterator;
  typedef std::pair<SubIterator, SubIterator> SubRange;

  // Positioned on the first class (at the end when P has no elements).
  explicit PartitionIterator(const Partition& P);
  // The runs point into the iterator's own copy of the elements.
  PartitionIterator(const PartitionIterator&) = delete;
  PartitionIterator& operator=(const PartitionIterator&) = delete;

  // The elements of the current class, in increasing order.
  const SubRange& operator*() const { return d_range; }
  const SubRange* operator->() const { return &d_range; }
  // True while not at the end.
  bool operator()() const { return d_range.first != d_data.end(); }
  // To the next class; after the last the run is empty and at the end.
  PartitionIterator& operator++();
  // Back to the first class.
  void rewind();

 private:
  std::vector<std::uint64_t> d_data;  // elements stably sorted by class
  std::vector<SubIterator> d_stop;    // run boundaries, end repeated as a sentinel
  SubRange d_range;
  std::vector<SubIterator>::const_iterator d_currentEnd;
};

// The partition of 0..n-1 into the orbits of the c maps x -> action(i, x),
// i = 0..c-1; images of n or more are ignored. Classes are numbered in
// increasing order of their least element, which represents them.
template <typename Action>
Partition orbits(const Action& action, std::size_t c, std::size_t n) {
  Partition result(n);
  bitmap::BitMap unvisited(n);
  unvisited.fill();
  std::deque<std::uint64_t> queue;
  for (bitmap::BitMap::iterator it = unvisited.begin(); it(); ++it) {
    const std::uint64_t a = *it;
    // The class number is kept apart from the number c of maps.
    const std::uint64_t orbit = result.new_class(a);
    unvisited.remove(a);
    queue.push_back(a);
    while (!queue.empty()) {
      const std::uint64_t d = queue.front();
      queue.pop_front();
      for (std::size_t i = 0; i < c; ++i) {
        const std::uint64_t h = action(i, d);
        if (h < n && unvisited.isMember(h)) {
          unvisited.remove(h);
          result.addToClass(orbit, h);
          queue.push_back(h);
        }
      }
    }
  }
  return result;
}

}  // namespace partition
}  // namespace vorel

#endif
