// Readers of the three binary files of a block and its KLV polynomials (the
// block file, the KLV matrix file and the KLV polynomial file): the length
// and descent set of an element, the reduction of an element to a primitive
// one, the polynomial number of P(x, y), and the degree and leading
// coefficient of a polynomial, all without the block in memory.
//
// Nothing in a file is trusted: every header value is checked against the
// size of the file before anything is allocated, and every number read is
// checked before it is used. A truncated file throws std::runtime_error
// "Premature end of file"; other inconsistencies throw std::runtime_error
// with a message naming the file and what is wrong. Files that are each
// sound but cannot be of one block throw filekl::mismatch_error, found from
// their headers before the bodies are read. The readers only refer to the
// streams they are given; they never close them.
#ifndef VOREL_UTILITIES_FILEKL_IN_H
#define VOREL_UTILITIES_FILEKL_IN_H

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "utilities/bitset.h"

namespace vorel {
namespace filekl {

typedef std::uint32_t BlockElt;
typedef std::uint32_t KLIndex;
typedef bitset::BitSet<16> RankFlags;

// The value of the ascent table for a descent or an i2 ascent.
const std::uint32_t noGoodAscent = 0xFFFFFFFE;
// The value of the ascent table for an rn ascent.
const std::uint32_t UndefBlock = 0xFFFFFFFF;
// The first field of the matrix file once it is complete.
const std::uint32_t magic_code = 0x06ABDCF0;

// Files that are each sound but cannot be of one block.
class mismatch_error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The header of the block file: everything before the descent sets.
struct block_header {
  std::uint32_t rank = 0;
  std::uint32_t size = 0;
  std::uint32_t max_length = 0;
  // max_length + 2 entries: entry l is the first element of length at least
  // l (entry 0 is 0, the last is size).
  std::vector<std::uint32_t> start_length;
};

// Reads the header of a block file from offset 0, checks it and the size of
// the file against each other, and leaves the stream at the descent sets.
block_header read_block_header(std::ifstream& block_file);

// Throws mismatch_error when the matrix file is complete (the magic number
// at offset 0) and its records and row table are those of a block of
// another size than the block file's. Reads a few words when the sizes
// agree, and at most the record headers of the matrix file when they do
// not; a damaged matrix file is left to matrix_info. The stream is left
// cleared at offset 0.
void check_matrix_header(const block_header& block, std::ifstream& matrix_file);

// Throws mismatch_error when the polynomial file holds more polynomials than
// a complete matrix file of the block can refer to: every polynomial of the
// store but the zero one is listed in some row, and every row lists P(y, y)
// = 1 after a header of at least three words. Reads a few words of each
// file; files that are damaged or incomplete are left to the readers. Both
// streams are left cleared at offset 0.
void check_polynomial_header(const block_header& block, std::ifstream& matrix_file,
                             std::ifstream& polynomial_file);

// The block file in memory.
class block_info {
 public:
  std::uint32_t rank;
  std::uint32_t size;
  std::uint32_t max_length;
  // max_length + 2 entries: entry l is the first element of length at least
  // l (entry 0 is 0, the last is size).
  std::vector<std::uint32_t> start_length;
  std::vector<RankFlags> descent;

 private:
  // rank entries per element, element by element (see ascent)
  std::vector<std::uint32_t> d_ascent;
  std::vector<std::vector<BlockElt> > d_primitives;  // per descent set
  std::vector<bool> d_primitivesFilled;

 public:
  // Reads the whole block file from offset 0.
  explicit block_info(std::ifstream& block_file);
  // Reads the rest of the block file whose header was read into header.
  block_info(std::ifstream& block_file, block_header header);

  // The entry of z for s: the cross image (C+) or Cayley transform (i1),
  // noGoodAscent (descent or i2), UndefBlock (rn); a number is always an
  // element one length above z, with s as a descent.
  std::uint32_t ascent(BlockElt z, unsigned s) const { return d_ascent[std::size_t(z) * rank + s]; }

  // The length of x (below size).
  std::size_t length(BlockElt x) const;
  // x moved up through the least root of D(y) that is a good ascent at x,
  // while x < y; stops at an element with no such root, or above y
  // (UndefBlock for an rn ascent).
  BlockElt primitivize(BlockElt x, BlockElt y) const;
  // All elements, increasing, at which every root of D(y) is a descent or an
  // i2 ascent; computed once per descent set.
  const std::vector<BlockElt>& prims_for_descents_of(BlockElt y);
  // Whether every root of D is a descent or an i2 ascent at x.
  bool is_primitive(BlockElt x, RankFlags D) const;
};

// The matrix file: where each row record starts, and the nonzero list of the
// current row.
class matrix_info {
  std::ifstream& d_file;
  block_info d_block;
  std::vector<std::uint64_t> d_rowPosition;  // just after the first field
  std::uint64_t d_rowsEnd;                   // end of the last record
  BlockElt d_current;                        // UndefBlock when none
  std::vector<BlockElt> d_nonzero;
  std::vector<KLIndex> d_polNumbers;  // beside d_nonzero

 public:
  // Reads the block file (which stays open), after check_matrix_header on
  // its header, and locates the rows of the matrix file (see below).
  matrix_info(std::ifstream& block_file, std::ifstream& matrix_file);
  // Locates the rows of the matrix file of block: through its table when
  // the magic number is at offset 0, else by scanning the records
  // ("Alignment problem" for a record not numbered as its row, "Premature
  // end of file" for a short file; the row number is written on standard
  // error first).
  matrix_info(block_info block, std::ifstream& matrix_file);

  std::uint32_t rank() const { return d_block.rank; }
  std::uint32_t block_size() const { return d_block.size; }
  RankFlags descent_set(BlockElt y) const { return d_block.descent[y]; }
  // The number of length-table entries at most x, minus one.
  std::size_t length(BlockElt x) const { return d_block.length(x); }
  // The first element of length at least l (l up to the maximal length + 1).
  BlockElt length_start(std::size_t l) const { return d_block.start_length[l]; }
  const block_info& block() const { return d_block; }

  // Makes y the current row: its nonzero list and their polynomial numbers
  // are read from the file, which must list y last with polynomial number 1.
  void set_y(BlockElt y);
  // The x with P(x, y) nonzero for the current y, increasing, ending with y.
  const std::vector<BlockElt>& nonzeros() const { return d_nonzero; }
  // The polynomial number of P(x, y): 1 when x reduces to y, 0 above y or
  // when absent from the nonzero list; a listed number 0 is refused.
  KLIndex find_pol_nr(BlockElt x, BlockElt y);
  // The i-th weakly primitive element for y (y itself for the last); throws
  // "Weakly primitive element index too large" beyond it.
  BlockElt prim_nr(std::size_t i, BlockElt y);
};

// The polynomial file: degrees and leading coefficients read on demand.
class polynomial_info {
 protected:
  std::ifstream& d_file;
  std::size_t d_count;             // polynomials in the file
  std::uint32_t d_width;           // bytes per coefficient
  std::uint64_t d_coeffTotal;      // number of coefficients
  std::streampos d_offsetTable;    // just after the count
  std::streampos d_coeffArea;      // just after the last offset

  // The offset of polynomial i (i up to the count) in the coefficient area.
  std::uint64_t offset(std::size_t i) const;
  // Throws "Polynomial number out of range" unless i is below the count.
  void check(KLIndex i) const;

 public:
  // Reads the header at the stream's current position (the start of the
  // file) and checks every offset against the file's size.
  explicit polynomial_info(std::ifstream& polynomial_file);
  virtual ~polynomial_info() {}

  std::size_t size() const { return d_count; }
  // -1 for the zero polynomial (number 0), 0 for the constant one.
  virtual int degree(KLIndex i) const;
  virtual std::uint64_t leading_coeff(KLIndex i) const;
  // The coefficients of polynomial i, constant term first.
  std::vector<std::uint64_t> coefficients(KLIndex i) const;
  // offset(i) / width as (quotient, remainder).
  std::pair<std::uint64_t, std::uint32_t> coeff_start(KLIndex i) const;
};

// The polynomial file with the degrees kept in memory, and the leading
// coefficients up to 7 once read.
class cached_pol_info : public polynomial_info {
  mutable std::vector<std::uint8_t> d_cache;  // from polynomial 2 on

 public:
  // Throws std::runtime_error "Degree found too large (>=32)" when some
  // degree does not fit the cache.
  explicit cached_pol_info(std::ifstream& polynomial_file);
  int degree(KLIndex i) const override;
  std::uint64_t leading_coeff(KLIndex i) const override;
};

// The cumulative counts of a file of 12-byte records: entry k + 1 adds the
// 32-bit number at bytes 8 .. 11 of record k.
class progress_info {
  std::vector<std::uint64_t> d_cumulative;

 public:
  explicit progress_info(std::ifstream& file);
  // The first row whose cumulative count exceeds p (the number of rows when
  // none does).
  std::size_t first_row_for_pol(std::uint64_t p) const;
};

}  // namespace filekl
}  // namespace vorel

#endif
