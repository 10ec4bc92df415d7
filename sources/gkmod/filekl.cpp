/*
 * Serializes a block, its KL rows and the distinct polynomials as sequences of little-endian
 * integers. Each writer goes through its sections in file order and tests the stream between them,
 * so a failed stream stops the work with an exception. The matrix writer collects the position
 * reported by each row record, appends these as a table of differences, and goes back to mark the
 * start of the file last.
 */
#include "gkmod/filekl.h"

#include <ostream>

#include "utilities/basic_io.h"
#include "utilities/bitmap.h"
#include "utilities/error.h"

namespace vorel {
namespace filekl {

namespace {

void checkStream(const std::ostream& out) {
  if (!out)
    throw error::OutputError();
}

// Reads the length of the last element only, which relies on lengths not decreasing with the
// element number; an empty block gives 0.
std::size_t maxLength(const blocks::Block& b) {
  return b.size() == 0 ? 0 : b.length(b.size() - 1);
}

}  // namespace

bool fitsBlockFile(const blocks::Block& b) { return maxLength(b) <= 255; }

void write_block_file(const blocks::Block& b, std::ostream& out) {
  if (!fitsBlockFile(b))
    throw error::OutputError();
  typedef descents::DescentStatus DS;
  const std::size_t N = b.size();
  const std::size_t L = maxLength(b);

  basic_io::put_int(static_cast<unsigned>(N), out);
  basic_io::write_bytes(1, b.rank(), out);
  basic_io::write_bytes(1, L, out);
  checkStream(out);

  // entry j: the number of elements of length at most j
  blocks::BlockIndex z = 0;
  // z carries over between rounds, so the whole table costs one pass. Lengths 0, 0, 1, 2 give L =
  // 2 and the entries 2 and 3; the count for length L itself would be N, already written.
  for (std::size_t j = 0; j < L; ++j) {
    while (z < N && b.length(z) <= j)
      ++z;
    basic_io::put_int(z, out);
  }
  checkStream(out);

  for (z = 0; z < N; ++z) {
    unsigned mask = 0;
    for (std::size_t s = 0; s < b.rank(); ++s)
      if (b.isDescent(s, z))
        mask |= 1u << s;
    basic_io::put_int(mask, out);
  }
  checkStream(out);

  for (z = 0; z < N; ++z)
    for (std::size_t s = 0; s < b.rank(); ++s) {
      const DS::Value v = b.descentValue(s, z);
      unsigned entry = 0xFFFFFFFE;  // descent or i2
      if (v == DS::RealNonparity)
        entry = 0xFFFFFFFF;
      else if (v == DS::ComplexAscent)
        entry = b.cross(s, z);
      else if (v == DS::ImaginaryTypeI)
        entry = b.cayley(s, z).first;
      basic_io::put_int(entry, out);
    }
  out.flush();
  checkStream(out);
}

std::streampos write_KL_row(const kl::KLContext& klc, blocks::BlockIndex y, std::ostream& out) {
  const bitmap::BitMap map = klc.primMap(y);
  basic_io::put_int(y, out);
  const std::streampos position = out.tellp();
  const std::uint64_t n = map.capacity();
  basic_io::put_int(static_cast<unsigned>(n), out);
  // Rounds the word count up: n = 40 writes the words for k = 0 and k = 1, n = 0 writes none.
  for (std::uint64_t k = 0; 32 * k < n; ++k)
    basic_io::put_int(static_cast<unsigned>(map.range(32 * k, 32)), out);
  for (kl::KLIndex i : klc.klRow(y))
    basic_io::put_int(i, out);
  checkStream(out);
  return position;
}

void write_matrix_file(const kl::KLContext& klc, std::ostream& out) {
  const std::size_t N = klc.size();
  std::vector<unsigned> delta(N);
  std::streamoff previous = 0;
  for (blocks::BlockIndex y = 0; y < N; ++y) {
    const std::streamoff p = write_KL_row(klc, y, out);
    // Counted in 4-byte words, with entry 0 measured from stream position 0. If row 0 takes four
    // words, the positions are 4 and 20, and the entries 1 and 4.
    delta[y] = static_cast<unsigned>((p - previous) / 4);
    previous = p;
  }
  for (unsigned d : delta)
    basic_io::put_int(d, out);
  checkStream(out);

  // The field overwritten here is the y of row 0, which is known to be 0, so no row data is lost.
  out.seekp(0, std::ios_base::beg);
  checkStream(out);
  basic_io::put_int(0x06ABDCF0, out);
  out.flush();
  checkStream(out);
}

namespace {

template <class Store>
void writeStore(const Store& store, std::ostream& out) {
  basic_io::put_int(static_cast<unsigned>(store.size()), out);
  checkStream(out);

  std::uint64_t offset = 0;
  for (const kl::KLPol& p : store) {
    basic_io::write_bytes(5, offset, out);
    offset += 4 * p.size();
  }
  // One offset more than there are polynomials, so that the last one also has an end: sizes 1 and
  // 3 give 0, 4, 16.
  basic_io::write_bytes(5, offset, out);
  checkStream(out);

  for (const kl::KLPol& p : store)
    for (std::uint32_t c : p.coefficients())
      basic_io::put_int(c, out);
  out.flush();
  checkStream(out);
}

}  // namespace

void write_KL_store(const kl::KLStore& store, std::ostream& out) { writeStore(store, out); }

void write_KL_store(const std::vector<kl::KLPol>& store, std::ostream& out) {
  writeStore(store, out);
}

}  // namespace filekl
}  // namespace vorel
