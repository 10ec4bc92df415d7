#include "gkmod/klstore.h"

#include <algorithm>
#include <new>
#include <stdexcept>

namespace vorel {
namespace kl {

std::size_t KLStore::coefficientCount() const {
  std::size_t count = 0;
  for (const Place& place : d_place)
    count += place.size;
  return count;
}

void KLStore::push_back(KLPolRef p) {
  const std::size_t chunkSize = std::size_t(1) << ChunkBits;
  if (d_chunk.empty() || d_chunk.back().size() + p.size() > chunkSize) {
    if (d_chunk.size() == std::size_t(1) << (32 - ChunkBits))
      throw std::bad_alloc();
    d_chunk.emplace_back();
  }
  std::vector<std::uint32_t>& chunk = d_chunk.back();
  if (chunk.capacity() < chunk.size() + p.size())  // doubling, up to the chunk size
    chunk.reserve(std::min(chunkSize, std::max<std::size_t>(2 * chunk.capacity(), 64)));
  d_maxSize = std::max(d_maxSize, p.size());
  d_place.push_back(Place{static_cast<std::uint32_t>(((d_chunk.size() - 1) << ChunkBits) +
                                                     chunk.size()),
                          static_cast<std::uint32_t>(p.size())});
  chunk.insert(chunk.end(), p.data(), p.data() + p.size());
}

bool KLStore::operator==(const KLStore& other) const {
  if (size() != other.size())
    return false;
  for (KLIndex i = 0; i < size(); ++i)
    if (!(ref(i) == other.ref(i)))
      return false;
  return true;
}

KLPolTable::KLPolTable(KLStore& store) : d_store(store) {
  std::size_t slots = 256;
  while (slots * 4 < store.size() * 5)
    slots *= 2;
  rehash(slots);
}

void KLPolTable::rehash(std::size_t slots) {
  d_slot.assign(slots, Empty);
  for (KLIndex i = 0; i < d_store.size(); ++i) {
    std::size_t h = hashCode(d_store.ref(i)) & mask();
    while (d_slot[h] != Empty)
      h = (h + 1) & mask();
    d_slot[h] = i;
  }
}

KLIndex KLPolTable::match(KLPolRef p, std::size_t code) {
  std::size_t h = code & mask();
  for (KLIndex i; (i = d_slot[h]) != Empty; h = (h + 1) & mask())
    if (d_store.ref(i) == p)
      return i;
  const std::size_t n = d_store.size();
  if (n >= std::size_t(Empty))
    throw std::runtime_error("Hash table overflow");
  if ((n + 1) * 5 > d_slot.size() * 4) {
    rehash(2 * d_slot.size());
    for (h = code & mask(); d_slot[h] != Empty;)
      h = (h + 1) & mask();
  }
  d_store.push_back(p);
  d_slot[h] = static_cast<KLIndex>(n);
  return static_cast<KLIndex>(n);
}

}  // namespace kl
}  // namespace vorel
