/*
 * Writes Lie types, inner class types and integer vectors through basic_io::seqPrint, which
 * inserts elements by their own operators, so a LieType relies on the SimpleLieType one; Weyl
 * words have their own loop.
 */
#include "io/stream_operators.h"

namespace vorel {

namespace lietype {

std::ostream& operator<<(std::ostream& strm, const SimpleLieType& slt) {
  return strm << slt.type() << slt.rank();
}

std::ostream& operator<<(std::ostream& strm, const LieType& lt) {
  return basic_io::seqPrint(strm, lt.begin(), lt.end(), ".");
}

std::ostream& operator<<(std::ostream& strm, const InnerClassType& ict) {
  return basic_io::seqPrint(strm, ict.begin(), ict.end(), "");
}

}  // namespace lietype

namespace matrix {

std::ostream& operator<<(std::ostream& strm, const Vector<int>& v) {
  return basic_io::seqPrint(strm, v.begin(), v.end(), ",", "[", "]");
}

}  // namespace matrix

namespace weyl {

std::ostream& operator<<(std::ostream& strm, const WeylWord& w) {
  if (w.empty())
    return strm << 'e';
  for (std::size_t i = 0; i < w.size(); ++i) {
    if (i > 0)
      strm << ',';
    // Without the cast the byte would print as a character; stored 0,2,1 gives 1,3,2.
    strm << static_cast<unsigned>(w[i]) + 1;
  }
  return strm;
}

}  // namespace weyl
}  // namespace vorel
