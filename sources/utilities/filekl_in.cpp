#include "utilities/filekl_in.h"

#include <algorithm>
#include <iostream>
#include <stdexcept>
#include <string>
#include <utility>

#include "utilities/basic_io.h"
#include "utilities/bits.h"

namespace vorel {
namespace filekl {

namespace {

[[noreturn]] void premature() { throw std::runtime_error("Premature end of file"); }

// The size of the file in bytes; the read position is left at `back`.
std::uint64_t fileSize(std::ifstream& in, std::streampos back) {
  // An end-of-file or failure state left by earlier reads would make the seeks below fail.
  in.clear();
  in.seekg(0, std::ios_base::end);
  const std::streamoff end = in.tellg();
  if (!in || end < 0)
    throw std::runtime_error("Cannot determine the size of a binary file");
  in.seekg(back);
  return static_cast<std::uint64_t>(end);
}

// An n-byte little-endian number; a failed read is the end of the file.
std::uint64_t readNumber(std::ifstream& in, unsigned n) {
  const std::uint64_t v = basic_io::read_var_bytes(n, in);
  if (!in)
    premature();
  return v;
}

std::uint32_t read32(std::ifstream& in) {
  return static_cast<std::uint32_t>(readNumber(in, 4));
}

// A 5-byte offset: four low bytes, then the fifth.
std::uint64_t readOffset(std::ifstream& in) { return readNumber(in, 5); }

// The little-endian 32-bit number in the four bytes at b.
std::uint32_t decode32(const unsigned char* b) {
  return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
         std::uint32_t(b[3]) << 24;
}

// Little-endian 32-bit number at position i of a byte buffer.
std::uint32_t word(const std::vector<unsigned char>& buffer, std::size_t i) {
  return decode32(buffer.data() + i);
}

// Reads n bytes at the current position into buffer.
void readBytes(std::ifstream& in, std::vector<unsigned char>& buffer, std::uint64_t n) {
  buffer.resize(n);
  if (n == 0)
    return;
  in.read(reinterpret_cast<char*>(buffer.data()), static_cast<std::streamsize>(n));
  if (!in || static_cast<std::uint64_t>(in.gcount()) != n)
    premature();
}

// Reads words.size() 32-bit numbers at the current position into words.
void readWords(std::ifstream& in, std::vector<std::uint32_t>& words) {
  const std::uint64_t n = 4 * std::uint64_t(words.size());
  unsigned char* bytes = reinterpret_cast<unsigned char*>(words.data());
  if (n == 0)
    return;
  in.read(reinterpret_cast<char*>(bytes), static_cast<std::streamsize>(n));
  if (!in || static_cast<std::uint64_t>(in.gcount()) != n)
    premature();
  // decoded in place: entry i only depends on its own four bytes
  for (std::size_t i = 0; i < words.size(); ++i)
    words[i] = decode32(bytes + 4 * i);
}

}  // namespace

// Block file.

block_header read_block_header(std::ifstream& block_file) {
  const std::uint64_t fsize = fileSize(block_file, 0);
  if (fsize < 6)
    premature();
  block_header h;
  h.size = read32(block_file);
  h.rank = static_cast<std::uint32_t>(readNumber(block_file, 1));
  h.max_length = static_cast<std::uint32_t>(readNumber(block_file, 1));
  if (h.rank > 16)
    throw std::runtime_error("Block file: rank above 16");

  const std::uint64_t N = h.size;
  const std::uint64_t expected = 6 + 4 * std::uint64_t(h.max_length) + 4 * N + 4 * N * h.rank;
  if (fsize < expected)
    premature();
  if (fsize > expected)
    throw std::runtime_error("Block file: size does not match its header");

  std::vector<unsigned char> buffer;
  readBytes(block_file, buffer, 4 * std::uint64_t(h.max_length));
  h.start_length.assign(h.max_length + 2, 0);
  for (std::uint32_t j = 0; j < h.max_length; ++j) {
    const std::uint32_t v = word(buffer, 4 * std::size_t(j));
    // the last element has length max_length, so every count is below N
    if (v >= N || v < h.start_length[j])
      throw std::runtime_error("Block file: corrupted length table");
    h.start_length[j + 1] = v;
  }
  h.start_length[h.max_length + 1] = h.size;
  return h;
}

block_info::block_info(std::ifstream& block_file)
    : block_info(block_file, read_block_header(block_file)) {}

block_info::block_info(std::ifstream& block_file, block_header header)
    : rank(header.rank),
      size(header.size),
      max_length(header.max_length),
      start_length(std::move(header.start_length)) {
  // the file's size was checked against the header, so every read below
  // stays within the file
  const std::size_t chunk = std::size_t(1) << 16;  // elements per read
  std::vector<unsigned char> buffer;
  descent.resize(size);
  for (std::size_t first = 0; first < size; first += chunk) {
    const std::size_t count = std::min<std::size_t>(chunk, size - first);
    readBytes(block_file, buffer, 4 * std::uint64_t(count));
    for (std::size_t i = 0; i < count; ++i) {
      const std::uint32_t mask = word(buffer, 4 * i);
      if ((std::uint64_t(mask) >> rank) != 0)
        throw std::runtime_error("Block file: corrupted descent set");
      descent[first + i] = RankFlags(mask);
    }
  }

  d_ascent.resize(std::size_t(size) * rank);
  readWords(block_file, d_ascent);
  std::size_t i = 0;
  for (std::uint32_t z = 0; z < size; ++z) {
    const std::size_t lz = length(z);
    for (std::uint32_t s = 0; s < rank; ++s, ++i) {
      const std::uint32_t v = d_ascent[i];
      const bool number = v != noGoodAscent && v != UndefBlock;
      // a good ascent (cross action or Cayley transform) leads exactly one
      // length up, to an element where s is a descent
      if ((number && (v >= size || length(v) != lz + 1 || !descent[v].test(s))) ||
          (descent[z].test(s) && v != noGoodAscent))
        throw std::runtime_error("Block file: corrupted ascent table");
    }
  }

  d_primitives.resize(std::size_t(1) << rank);
  d_primitivesFilled.assign(std::size_t(1) << rank, false);
}

std::size_t block_info::length(BlockElt x) const {
  // Finds the last entry not above x. With the table 0, 2, 4, 5, element 3 gives 2 - 1 = 1. When a
  // length has no elements its entry equals the next one, and the later entry wins: in 0, 2, 2, 5,
  // element 2 has length 2.
  return std::upper_bound(start_length.begin(), start_length.end(), x) - start_length.begin() - 1;
}

BlockElt block_info::primitivize(BlockElt x, BlockElt y) const {
  const RankFlags D = descent[y];
  while (x < y) {
    unsigned s = 0;
    for (; s < rank; ++s)
      if (D.test(s) && ascent(x, s) != noGoodAscent)
        break;
    if (s == rank)
      return x;
    x = ascent(x, s);  // strictly larger, so the loop ends
  }
  return x;
}

bool block_info::is_primitive(BlockElt x, RankFlags D) const {
  for (unsigned s = 0; s < rank; ++s)
    if (D.test(s) && ascent(x, s) != noGoodAscent)
      return false;
  return true;
}

const std::vector<BlockElt>& block_info::prims_for_descents_of(BlockElt y) {
  // The list depends on y only through its descent set, so all rows with the same set share it.
  // The outer vector is not resized after construction, which keeps the returned reference valid
  // while other lists are filled.
  const std::size_t D = descent[y].to_ulong();
  if (!d_primitivesFilled[D]) {
    std::vector<BlockElt>& list = d_primitives[D];
    for (BlockElt z = 0; z < size; ++z)
      if (is_primitive(z, descent[y]))
        list.push_back(z);
    d_primitivesFilled[D] = true;
  }
  return d_primitives[D];
}

// Matrix file.

namespace {

// The 32-bit number at byte position pos, or false when it cannot be read.
bool wordAt(std::ifstream& in, std::uint64_t pos, std::uint32_t& v) {
  in.clear();
  in.seekg(static_cast<std::streamoff>(pos));
  const std::uint64_t r = basic_io::read_var_bytes(4, in);
  if (!in)
    return false;
  v = static_cast<std::uint32_t>(r);
  return true;
}

// Whether a row table of N entries can start at pos: delta(0) = 1 (the first
// field takes four bytes) and, the record of row 0 being 16 bytes (y, n = 1,
// one map word, the number 1), delta(1) = 4.
bool tableStartsAt(std::ifstream& in, std::uint64_t pos, std::uint64_t N) {
  std::uint32_t v;
  if (!wordAt(in, pos, v) || v != 1)
    return false;
  return N < 2 || (wordAt(in, pos + 4, v) && v == 4);
}

// Whether a matrix file of fsize bytes ends with the row table of N rows,
// after records of at least the smallest size (y, n, one map word, one
// polynomial number).
bool endsWithRowTable(std::ifstream& in, std::uint64_t fsize, std::uint64_t N) {
  return fsize % 4 == 0 && fsize >= 20 * N && tableStartsAt(in, fsize - 4 * N, N);
}

// The number of rows of a complete matrix file of fsize bytes, from its
// records alone: the k for which k records end exactly 4k bytes before the
// end of the file and a row table fits there; 0 when there is none. Every
// record is at least 16 bytes, so at most fsize / 16 records are read.
std::uint64_t rowsOfMatrixFile(std::ifstream& in, std::uint64_t fsize) {
  std::uint32_t v;
  if (fsize % 4 != 0 || !wordAt(in, 0, v) || v != magic_code)
    return 0;
  std::uint64_t pos = 0;
  for (std::uint64_t k = 0;; ++k) {
    if (pos + 4 * k >= fsize)
      return k > 0 && pos + 4 * k == fsize && tableStartsAt(in, pos, k) ? k : 0;
    std::uint32_t field, n;
    if (!wordAt(in, pos, field) || (k > 0 && field != k) || !wordAt(in, pos + 4, n))
      return 0;
    // the primitive list of row k: elements below k, then k
    if (n == 0 || n - 1 > k)
      return 0;
    const std::uint64_t words = (std::uint64_t(n) + 31) / 32;
    std::uint64_t m = 0;
    in.clear();
    in.seekg(static_cast<std::streamoff>(pos + 8));
    for (std::uint64_t j = 0; j < words; ++j) {
      const std::uint64_t w = basic_io::read_var_bytes(4, in);
      if (!in)
        return 0;
      m += bits::bitCount(static_cast<std::uint32_t>(w));
    }
    pos += 8 + 4 * words + 4 * m;
  }
}

// Leaves a stream as the readers expect to find it.
void toStart(std::ifstream& in) {
  in.clear();
  in.seekg(0);
  in.clear();
}

}  // namespace

void check_matrix_header(const block_header& block, std::ifstream& matrix_file) {
  const std::uint64_t N = block.size;
  std::uint64_t rows = 0;
  try {
    const std::uint64_t fsize = fileSize(matrix_file, 0);
    std::uint32_t first;
    // only a complete file tells the size of its block
    if (N == 0 || !wordAt(matrix_file, 0, first) || first != magic_code)
      return toStart(matrix_file);
    if (endsWithRowTable(matrix_file, fsize, N))
      return toStart(matrix_file);
    rows = rowsOfMatrixFile(matrix_file, fsize);
  } catch (const std::runtime_error&) {
    // a file whose size cannot be found is the reader's to refuse
  }
  toStart(matrix_file);
  if (rows != 0 && rows != N)
    throw mismatch_error("the block file has " + std::to_string(N) + " elements, the matrix file " +
                         std::to_string(rows) + " rows");
}

void check_polynomial_header(const block_header& block, std::ifstream& matrix_file,
                             std::ifstream& polynomial_file) {
  const std::uint64_t N = block.size;
  std::uint64_t count = 0, most = 0;
  try {
    const std::uint64_t fsize = fileSize(matrix_file, 0);
    std::uint32_t first, M;
    const bool complete = N > 0 && wordAt(matrix_file, 0, first) && first == magic_code &&
                          endsWithRowTable(matrix_file, fsize, N);
    if (complete && wordAt(polynomial_file, 0, M)) {
      // a polynomial file is sound in its header when its size is that of
      // its offset table and the coefficient area the last offset gives
      const std::uint64_t psize = fileSize(polynomial_file, 0);
      const std::uint64_t tableEnd = 4 + 5 * (std::uint64_t(M) + 1);
      if (psize >= tableEnd) {
        polynomial_file.seekg(static_cast<std::streamoff>(tableEnd - 5));
        if (psize == tableEnd + readOffset(polynomial_file)) {
          // besides the row table, each row takes at least three words
          // and the number 1 for P(y, y); each further word can name one
          // more polynomial, beside the zero one and the constant one
          count = M;
          most = 2 + (fsize - 20 * N) / 4;
        }
      }
    }
  } catch (const std::runtime_error&) {
  }
  toStart(matrix_file);
  toStart(polynomial_file);
  if (count > most)
    throw mismatch_error("the polynomial file has " + std::to_string(count) +
                         " polynomials, the matrix file can refer to at most " +
                         std::to_string(most));
}

matrix_info::matrix_info(std::ifstream& block_file, std::ifstream& matrix_file)
    : matrix_info(
          [&] {
            block_header header = read_block_header(block_file);
            check_matrix_header(header, matrix_file);
            return block_info(block_file, std::move(header));
          }(),
          matrix_file) {}

matrix_info::matrix_info(block_info block, std::ifstream& matrix_file)
    : d_file(matrix_file), d_block(std::move(block)), d_rowsEnd(0), d_current(UndefBlock) {
  const std::uint64_t N = d_block.size;
  const std::uint64_t fsize = fileSize(d_file, 0);
  if (fsize < 4)
    premature();
  const std::uint32_t first = read32(d_file);
  if (N == 0)
    return;

  if (first == magic_code) {
    // the smallest record: y, n, one map word, one polynomial number
    if (fsize < 20 * N)
      premature();
    const std::uint64_t tableStart = fsize - 4 * N;
    d_file.seekg(static_cast<std::streamoff>(tableStart));
    std::vector<unsigned char> buffer;
    readBytes(d_file, buffer, 4 * N);
    d_rowPosition.resize(N);
    std::uint64_t p = 0;
    for (std::uint64_t y = 0; y < N; ++y) {
      p += 4 * std::uint64_t(word(buffer, 4 * y));
      const bool fits = y == 0 ? p == 4 : p >= d_rowPosition[y - 1] + 16;
      if (!fits || p + 12 > tableStart)
        throw std::runtime_error("Matrix file: corrupted row table");
      d_rowPosition[y] = p;
    }
    d_rowsEnd = tableStart;
    return;
  }

  d_file.seekg(0);
  std::uint64_t pos = 0;
  for (std::uint32_t y = 0; y < N; ++y) {
    if (pos + 8 > fsize) {
      std::cerr << y << std::endl;
      premature();
    }
    d_file.seekg(static_cast<std::streamoff>(pos));
    const std::uint32_t field = read32(d_file);
    if (field != y && y != 0) {
      std::cerr << y << std::endl;
      throw std::runtime_error("Alignment problem");
    }
    d_rowPosition.push_back(pos + 4);
    const std::uint32_t n = read32(d_file);
    if (n == 0 || n > N)
      throw std::runtime_error("Matrix file: corrupted row");
    const std::uint64_t words = (std::uint64_t(n) + 31) / 32;
    if (pos + 8 + 4 * words > fsize) {
      std::cerr << y << std::endl;
      premature();
    }
    std::uint64_t m = 0;
    for (std::uint64_t k = 0; k < words; ++k)
      m += bits::bitCount(read32(d_file));
    pos += 8 + 4 * words + 4 * m;
    if (pos > fsize) {
      std::cerr << y << std::endl;
      premature();
    }
  }
  d_rowsEnd = pos;
}

void matrix_info::set_y(BlockElt y) {
  if (y >= d_block.size)
    throw std::runtime_error("Matrix file: row number out of range");
  if (y == d_current)
    return;
  d_current = UndefBlock;  // until the row is read completely
  const std::vector<BlockElt>& W = d_block.prims_for_descents_of(y);
  const std::uint64_t limit = y + 1 < d_block.size ? d_rowPosition[y + 1] - 4 : d_rowsEnd;
  const std::uint64_t shorter =
      std::lower_bound(W.begin(), W.end(), d_block.start_length[d_block.length(y)]) - W.begin();

  d_file.clear();
  d_file.seekg(static_cast<std::streamoff>(d_rowPosition[y]));
  const std::uint32_t n = read32(d_file);
  const std::uint64_t words = (std::uint64_t(n) + 31) / 32;
  // the primitive list of y: the weakly primitive elements shorter than y,
  // then y
  if (n != shorter + 1 || d_rowPosition[y] + 4 + 4 * words > limit)
    throw std::runtime_error("Matrix file: corrupted row");

  d_nonzero.clear();
  for (std::uint64_t k = 0; k < words; ++k) {
    std::uint32_t bitsOfWord = read32(d_file);
    for (; bitsOfWord != 0; bitsOfWord &= bitsOfWord - 1) {
      const std::uint64_t i = 32 * k + bits::firstBit(bitsOfWord);
      if (i >= n)
        throw std::runtime_error("Matrix file: corrupted row");
      d_nonzero.push_back(i + 1 == n ? y : W[i]);
    }
  }
  // P(y, y) = 1 is always listed, last, as polynomial number 1
  if (d_nonzero.empty() || d_nonzero.back() != y ||
      d_rowPosition[y] + 4 + 4 * words + 4 * std::uint64_t(d_nonzero.size()) > limit)
    throw std::runtime_error("Matrix file: corrupted row");
  d_polNumbers.resize(d_nonzero.size());
  readWords(d_file, d_polNumbers);
  if (d_polNumbers.back() != 1)
    throw std::runtime_error("Matrix file: corrupted row");
  d_current = y;
}

KLIndex matrix_info::find_pol_nr(BlockElt x, BlockElt y) {
  set_y(y);
  const BlockElt xp = d_block.primitivize(x, y);
  if (xp == y)
    return 1;
  if (xp > y)
    return 0;
  const std::vector<BlockElt>::const_iterator it =
      std::lower_bound(d_nonzero.begin(), d_nonzero.end(), xp);
  if (*it != xp)
    return 0;
  const KLIndex p = d_polNumbers[it - d_nonzero.begin()];
  // the list holds the nonzero polynomials only
  if (p == 0)
    throw std::runtime_error("Matrix file: corrupted row");
  return p;
}

BlockElt matrix_info::prim_nr(std::size_t i, BlockElt y) {
  const std::vector<BlockElt>& W = d_block.prims_for_descents_of(y);
  // n leaves out y, which is why index n answers y. This is the count set_y compares with the
  // stored row length, here found without reading the matrix file.
  const std::size_t n =
      std::lower_bound(W.begin(), W.end(), d_block.start_length[d_block.length(y)]) - W.begin();
  if (i < n)
    return W[i];
  if (i == n)
    return y;
  std::cerr << "Limit is " << n << ".\n";
  throw std::runtime_error("Weakly primitive element index too large");
}

// Polynomial file.

polynomial_info::polynomial_info(std::ifstream& polynomial_file)
    : d_file(polynomial_file), d_count(0), d_width(0), d_coeffTotal(0) {
  d_file.clear();
  const std::streampos base = d_file.tellg();
  if (base < 0)
    throw std::runtime_error("Cannot read the polynomial file");
  const std::uint64_t fsize = fileSize(d_file, base);
  const std::uint64_t start = static_cast<std::uint64_t>(std::streamoff(base));
  if (fsize < start + 4)
    premature();
  const std::uint64_t M = read32(d_file);
  // the store holds at least the zero polynomial and the constant one
  if (M < 2)
    throw std::runtime_error("Polynomial file: corrupted header");
  // M polynomials need M + 1 offsets, since polynomial i runs from offset i to offset i + 1. For M
  // = 3 the table ends 4 + 20 = 24 bytes after the start.
  const std::uint64_t tableEnd = start + 4 + 5 * (M + 1);
  if (fsize < tableEnd)
    premature();
  d_count = M;
  d_offsetTable = base + std::streamoff(4);
  d_coeffArea = static_cast<std::streamoff>(tableEnd);

  // offsets 0 and 1 are 0, offset 2 is the width of one coefficient, and
  // every polynomial from number 1 on has whole coefficients
  std::uint64_t previous = readOffset(d_file);
  std::uint64_t width = 0;
  // M is at least 2, so the pass j = 2 sets a nonzero width before the first division by it.
  // Offsets 0, 0, 2, 6 mean 2-byte coefficients: none for polynomial 0, one for polynomial 1, two
  // for polynomial 2.
  for (std::uint64_t j = 1; j <= M; ++j) {
    const std::uint64_t next = readOffset(d_file);
    if (j == 1 && (previous != 0 || next != 0))
      throw std::runtime_error("Polynomial file: corrupted offsets");
    if (j == 2) {
      width = next;
      if (width == 0 || width > 8)
        throw std::runtime_error("Polynomial file: corrupted offsets");
    }
    if (j >= 2 && (next <= previous || (next - previous) % width != 0))
      throw std::runtime_error("Polynomial file: corrupted offsets");
    previous = next;
  }
  if (fsize < tableEnd + previous)
    premature();
  if (fsize > tableEnd + previous)
    throw std::runtime_error("Polynomial file: size does not match its header");
  d_width = static_cast<std::uint32_t>(width);
  d_coeffTotal = previous / width;
}

// Moves the read position, so callers fetch their offsets first and seek to the coefficients
// afterwards. An index equal to the count is valid and gives the end of the coefficient area.
std::uint64_t polynomial_info::offset(std::size_t i) const {
  d_file.clear();
  d_file.seekg(d_offsetTable + std::streamoff(5 * i));
  return readOffset(d_file);
}

void polynomial_info::check(KLIndex i) const {
  if (i >= d_count)
    throw std::runtime_error("Polynomial number out of range");
}

int polynomial_info::degree(KLIndex i) const {
  check(i);
  if (i < 2)
    return static_cast<int>(i) - 1;
  // Bytes divided by width give the number of coefficients, one more than the degree: offsets 6
  // and 12 with width 2 give 3 - 1 = 2.
  return static_cast<int>((offset(i + 1) - offset(i)) / d_width) - 1;
}

std::uint64_t polynomial_info::leading_coeff(KLIndex i) const {
  check(i);
  if (i < 2)
    return i;
  const std::uint64_t end = offset(i + 1);
  // The highest coefficient is stored last, in the d_width bytes before the end offset.
  d_file.seekg(d_coeffArea + std::streamoff(end - d_width));
  return readNumber(d_file, d_width);
}

std::vector<std::uint64_t> polynomial_info::coefficients(KLIndex i) const {
  check(i);
  const std::uint64_t begin = offset(i);
  const std::uint64_t end = offset(i + 1);
  std::vector<std::uint64_t> result;
  d_file.seekg(d_coeffArea + std::streamoff(begin));
  // Polynomial 0 has equal offsets, so the loop does not run and the result is empty.
  for (std::uint64_t p = begin; p < end; p += d_width)
    result.push_back(readNumber(d_file, d_width));
  return result;
}

std::pair<std::uint64_t, std::uint32_t> polynomial_info::coeff_start(KLIndex i) const {
  // Unlike check, this accepts i equal to the count, which yields the total number of
  // coefficients.
  if (i > d_count)
    throw std::runtime_error("Polynomial number out of range");
  const std::uint64_t o = offset(i);
  return std::make_pair(o / d_width, static_cast<std::uint32_t>(o % d_width));
}

cached_pol_info::cached_pol_info(std::ifstream& polynomial_file)
    : polynomial_info(polynomial_file), d_cache(d_count - 2, 0) {
  d_file.clear();
  // Skips offsets 0 and 1, 5 bytes each, so the first read is offset 2, the start of polynomial 2.
  d_file.seekg(d_offsetTable + std::streamoff(10));
  std::uint64_t previous = readOffset(d_file);
  for (std::size_t i = 2; i < d_count; ++i) {
    const std::uint64_t next = readOffset(d_file);
    const std::uint64_t deg = (next - previous) / d_width - 1;
    // A cache byte keeps the degree in its low five bits and the leading coefficient in the upper
    // three. Degree 4 with coefficient 3 is stored as 96 + 4 = 100.
    if (deg > 31)
      throw std::runtime_error("Degree found too large (>=32)");
    d_cache[i - 2] = static_cast<std::uint8_t>(deg);
    previous = next;
  }
}

int cached_pol_info::degree(KLIndex i) const {
  check(i);
  if (i < 2)
    return static_cast<int>(i) - 1;
  return d_cache[i - 2] & 0x1F;
}

std::uint64_t cached_pol_info::leading_coeff(KLIndex i) const {
  check(i);
  if (i < 2)
    return i;
  // Zero in the upper bits means the coefficient has not been cached, so it is read from the file
  // below.
  const unsigned cached = d_cache[i - 2] >> 5;
  if (cached != 0)
    return cached;
  const std::uint64_t c = polynomial_info::leading_coeff(i);
  // A value above 7 does not fit three bits and is read again on each call. The OR is enough
  // because the upper bits are still zero here.
  if (c <= 7)
    d_cache[i - 2] = static_cast<std::uint8_t>(d_cache[i - 2] | (c << 5));
  return c;
}

// Row files of 12-byte records.

progress_info::progress_info(std::ifstream& file) : d_cumulative(1, 0) {
  const std::uint64_t fsize = fileSize(file, 0);
  // A trailing partial record is ignored: 30 bytes hold two records.
  for (std::uint64_t k = 0; 12 * (k + 1) <= fsize; ++k) {
    file.seekg(static_cast<std::streamoff>(12 * k + 8));
    d_cumulative.push_back(d_cumulative.back() + read32(file));
  }
}

std::size_t progress_info::first_row_for_pol(std::uint64_t p) const {
  // The search skips the leading 0 so that its result is a row number. Counts 3, 0, 4 accumulate
  // to 3, 3, 7: p = 3 gives row 2, passing over the empty row 1, and p = 7 gives 3, the number of
  // rows.
  return std::upper_bound(d_cumulative.begin() + 1, d_cumulative.end(), p) -
         (d_cumulative.begin() + 1);
}

}  // namespace filekl
}  // namespace vorel
