// Strict orders induced by a key: a precedes b when key(a) < key(b).
#ifndef VOREL_UTILITIES_COMPARISON_H
#define VOREL_UTILITIES_COMPARISON_H

namespace vorel {
namespace comparison {

// Key is a function object mapping the compared values to something with <.
template <typename Key>
class Compare {
  Key d_key;

 public:
  explicit Compare(const Key& key = Key()) : d_key(key) {}

  template <typename T>
  bool operator()(const T& a, const T& b) const {
    return d_key(a) < d_key(b);
  }
};

}  // namespace comparison
}  // namespace vorel

#endif
