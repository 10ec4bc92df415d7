// Empty tag types that select constructor and function variants.
#ifndef VOREL_UTILITIES_TAGS_H
#define VOREL_UTILITIES_TAGS_H

namespace vorel {
namespace tags {

// Selects the dual object (dual root datum, dual group, dual order, ...).
struct DualTag {};

// Keeps the numbering given instead of renumbering by first appearance.
struct UnnormalizedTag {};

// Marks a constructor that takes a range of iterators or pointers.
struct IteratorTag {};

}  // namespace tags
}  // namespace vorel

#endif
