/*
 * Builds partitions from given class numbers and lays their elements out as consecutive runs, one
 * for each class that occurs. The iterator sorts the element numbers once, in its constructor, and
 * notes where the class changes. Advancing then only moves a pair of positions along those stops,
 * so later changes to the partition do not show in the walk.
 */
#include "utilities/partition.h"

#include <algorithm>
#include <numeric>

namespace vorel {
namespace partition {

Partition::Partition(const std::vector<std::uint64_t>& f, tags::UnnormalizedTag) : d_class(f) {
  std::uint64_t classes = 0;
  for (std::uint64_t c : f)
    classes = std::max(classes, c + 1);
  d_classRep.assign(classes, 0);
  std::vector<bool> seen(classes, false);
  for (std::size_t i = 0; i < f.size(); ++i)
    if (!seen[f[i]]) {
      seen[f[i]] = true;
      d_classRep[f[i]] = i;
    }
}

std::size_t Partition::classSize(std::uint64_t c) const {
  return std::count(d_class.begin(), d_class.end(), c);
}

PartitionIterator::PartitionIterator(const Partition& P) : d_data(P.size()) {
  std::iota(d_data.begin(), d_data.end(), 0);
  std::stable_sort(d_data.begin(), d_data.end(), [&P](std::uint64_t x, std::uint64_t y) {
    return P.class_of(x) < P.class_of(y);
  });
  // Classes 1,0,1 sort to elements 1,0,2 and give stops at offsets 0,1,3,3.
  d_stop.push_back(d_data.begin());
  for (std::size_t i = 1; i < d_data.size(); ++i)
    if (P.class_of(d_data[i]) != P.class_of(d_data[i - 1]))
      d_stop.push_back(d_data.begin() + i);
  if (!d_data.empty())
    d_stop.push_back(d_data.end());
  // With no elements this is the second stop, which rewind reads unconditionally.
  d_stop.push_back(d_data.end());  // the sentinel
  rewind();
}

void PartitionIterator::rewind() {
  d_currentEnd = d_stop.begin() + 1;
  d_range = SubRange(d_stop.front(), *d_currentEnd);
}

PartitionIterator& PartitionIterator::operator++() {
  d_range.first = d_range.second;
  if (d_range.first != d_data.end())
    ++d_currentEnd;
  d_range.second = *d_currentEnd;
  return *this;
}

}  // namespace partition
}  // namespace vorel

