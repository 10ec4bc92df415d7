// Stream insertion of the basic value types of the reports (simple Lie
// types, Lie types, inner class types, integer vectors, Weyl words, bit
// vectors), each in the namespace of its type, and the generic sequence
// printer basic_io::seqPrint. The binary integer functions of the namespace
// basic_io are in utilities/basic_io.h, included here.
//
// weyl::WeylWord is a standard vector of bytes, so its operator is not found
// by argument-dependent lookup: code outside the namespace weyl that writes
// `out << word` needs `using weyl::operator<<;` (basic_io itself has it).
#ifndef VOREL_IO_STREAM_OPERATORS_H
#define VOREL_IO_STREAM_OPERATORS_H

#include <ostream>

#include "structure/lietype.h"
#include "structure/weyl.h"
#include "utilities/basic_io.h"
#include "utilities/bitvector.h"
#include "utilities/matrix.h"

namespace vorel {

namespace lietype {
// The letter, then the rank in decimal (E8).
std::ostream& operator<<(std::ostream& strm, const SimpleLieType& slt);
// The factors joined by "." (A3.B2.T1); nothing for the empty type.
std::ostream& operator<<(std::ostream& strm, const LieType& lt);
// The letters with no separator (Cs).
std::ostream& operator<<(std::ostream& strm, const InnerClassType& ict);
}  // namespace lietype

namespace matrix {
// "[", the entries joined by ",", "]" ([2,-1,0]; "[]" when empty).
std::ostream& operator<<(std::ostream& strm, const Vector<int>& v);
}  // namespace matrix

namespace weyl {
// "e" for the empty word, else the generator numbers plus one joined by ","
// (1,3,2).
std::ostream& operator<<(std::ostream& strm, const WeylWord& w);
}  // namespace weyl

namespace bitvector {
// One character per coordinate, "1" set and "0" clear, coordinate 0 first.
template <unsigned dim>
std::ostream& operator<<(std::ostream& strm, const BitVector<dim>& v) {
  for (std::size_t i = 0; i < v.size(); ++i)
    strm << (v[i] ? '1' : '0');
  return strm;
}
}  // namespace bitvector

namespace basic_io {

using weyl::operator<<;

// Writes pre, the elements of [first, last) by their own insertion operators
// with sep between consecutive ones, then post. Returns the stream.
template <typename I>
std::ostream& seqPrint(std::ostream& strm, const I& first, const I& last, const char* sep = ",",
                       const char* pre = "", const char* post = "") {
  strm << pre;
  for (I it = first; it != last; ++it) {
    if (it != first)
      strm << sep;
    strm << *it;
  }
  return strm << post;
}

}  // namespace basic_io
}  // namespace vorel

#endif
