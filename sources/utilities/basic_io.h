// Little-endian unsigned integers of 1 to 8 bytes on binary streams.
#ifndef VOREL_UTILITIES_BASIC_IO_H
#define VOREL_UTILITIES_BASIC_IO_H

#include <iosfwd>
#include <istream>

namespace vorel {
namespace basic_io {

// Writes v as 4 bytes, least significant first.
void put_int(unsigned int v, std::ostream& out);

// Writes the n lowest bytes of v, least significant first, for n from 1 to
// 8; any other n throws std::runtime_error "Illegal write__bytes" before
// anything is written.
void write_bytes(unsigned int n, unsigned long long v, std::ostream& out);

namespace detail {

// The n bytes (n from 1 to 8) read as an unsigned little-endian value.
inline unsigned long long readLittleEndian(unsigned int n, std::istream& in) {
  unsigned long long result = 0;
  for (unsigned int i = 0; i < n; ++i) {
    char c = 0;
    in.get(c);
    result |= static_cast<unsigned long long>(static_cast<unsigned char>(c)) << (8 * i);
  }
  return result;
}

}  // namespace detail

// Reads n bytes as an unsigned little-endian value. Bytes past the end of
// the stream read as 0; the caller checks the stream's state.
template <unsigned int n>
unsigned long long read_bytes(std::istream& in) {
  static_assert(n >= 1 && n <= 8, "between 1 and 8 bytes");
  return detail::readLittleEndian(n, in);
}

// Reads n bytes (n from 1 to 8) as read_bytes does; any other n throws
// std::runtime_error "Illegal read_var_bytes" before anything is read.
unsigned long long read_var_bytes(unsigned int n, std::istream& in);

}  // namespace basic_io
}  // namespace vorel

#endif
