// Permutations of 0..n-1 as vectors of images, and their action on vectors.
#ifndef VOREL_UTILITIES_SETUTILS_H
#define VOREL_UTILITIES_SETUTILS_H

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vorel {
namespace setutils {

// Entry i is the image a[i] of i.
class Permutation : public std::vector<std::uint64_t> {
  typedef std::vector<std::uint64_t> Base;

 public:
  Permutation() {}
  // n zeros, to be filled by the caller.
  explicit Permutation(std::size_t n) : Base(n, 0) {}
  // The identity of size n (the int argument is a tag).
  Permutation(std::size_t n, int) : Base(n) {
    for (std::size_t i = 0; i < n; ++i)
      (*this)[i] = i;
  }
  // The inverse of a: entry a[j] is j (the int argument is a tag).
  Permutation(const Permutation& a, int) : Base(a.size()) {
    for (std::size_t j = 0; j < a.size(); ++j)
      (*this)[a[j]] = j;
  }
  // The permutation with the given images.
  explicit Permutation(const std::vector<std::uint64_t>& images) : Base(images) {}

  // Replaces each entry of v by its image: v[i] := a[v[i]].
  template <typename U>
  void left_mult(std::vector<U>& v) const {
    for (U& x : v)
      x = static_cast<U>((*this)[x]);
  }

  // The vector r with r[i] = v[a[i]], for i below the size of v.
  template <typename U>
  std::vector<U> pull_back(const std::vector<U>& v) const {
    std::vector<U> result;
    result.reserve(v.size());
    for (std::size_t i = 0; i < v.size(); ++i)
      result.push_back(v[(*this)[i]]);
    return result;
  }

  // The vector r with r[i] = a[v[i]].
  template <typename U>
  std::vector<U> renumbering(const std::vector<U>& v) const {
    std::vector<U> result(v.size());
    for (std::size_t i = 0; i < v.size(); ++i)
      result[i] = static_cast<U>((*this)[v[i]]);
    return result;
  }

  // As renumbering(v), but entries equal to special (an undefined index,
  // possibly beyond the permutation) stay unchanged.
  template <typename U>
  std::vector<U> renumbering(const std::vector<U>& v, U special) const {
    std::vector<U> result(v.size());
    for (std::size_t i = 0; i < v.size(); ++i)
      result[i] = v[i] == special ? special : static_cast<U>((*this)[v[i]]);
    return result;
  }
};

// Composes the block of a starting at offset n with b:
// a[n + i] := old a[n + b[i]] for every i below the size of b.
void compose(Permutation& a, const Permutation& b, std::size_t n);

}  // namespace setutils
}  // namespace vorel

#endif
