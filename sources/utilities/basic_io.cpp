/*
 * Produces and consumes integers byte by byte with 8-bit shifts, so the stream layout does not
 * depend on the host's byte order: 0x0102 written with n = 2 gives 02, then 01.
 */
#include "utilities/basic_io.h"

#include <ostream>
#include <stdexcept>

namespace vorel {
namespace basic_io {

void put_int(unsigned int v, std::ostream& out) {
  for (unsigned int i = 0; i < 4; ++i, v >>= 8)
    out.put(static_cast<char>(v & 0xff));
}

void write_bytes(unsigned int n, unsigned long long v, std::ostream& out) {
  if (n < 1 || n > 8)
    throw std::runtime_error("Illegal write__bytes");
  for (unsigned int i = 0; i < n; ++i, v >>= 8)
    out.put(static_cast<char>(v & 0xff));
}

unsigned long long read_var_bytes(unsigned int n, std::istream& in) {
  // Beyond 8 bytes the reader would shift a 64-bit value by 64 or more, which is undefined.
  if (n < 1 || n > 8)
    throw std::runtime_error("Illegal read_var_bytes");
  return detail::readLittleEndian(n, in);
}

}  // namespace basic_io
}  // namespace vorel
