// Text utilities of the reports and dialogues: digit counts for column
// widths, a blank skipper for the choice questions, the folding of long
// output lines at chosen separators, and a writer that gathers the text of
// long reports and hands it to the stream in large blocks.
#ifndef VOREL_UTILITIES_IOUTILS_H
#define VOREL_UTILITIES_IOUTILS_H

#include <charconv>
#include <cstddef>
#include <cstring>
#include <iosfwd>
#include <string>
#include <vector>

namespace vorel {
namespace ioutils {

// The number of digits of a written in the given base (at least 2); at
// least 1, so digits(0, 10) = 1 and digits(10, 10) = 2.
unsigned long digits(unsigned long a, unsigned long base);

// Reads and discards characters while the next one is white space in the C
// locale (blank, tab, newline, vertical tab, form feed, carriage return).
// Returns the stream.
std::istream& skipSpaces(std::istream& in);

// Writes line to out folded into pieces of about width characters at most.
// before and after list separators, one per line of the text (for example
// "+\n- "): a piece may end just before a separator of before or just after
// one of after; with no separator in reach the line is cut hard. Every piece
// after the first is preceded by indent spaces (indent < width) and every
// piece but the last is followed by a newline (the last is empty when a
// break falls at the very end). A line of at most width characters is
// written unchanged, without a newline. Returns out.
std::ostream& foldLine(std::ostream& out, const std::string& line, const std::string& before,
                       const std::string& after, std::size_t indent = 4,
                       std::size_t width = 79);

// Text gathered in memory and written to a stream in blocks of about
// BlockSize characters: numbers are formatted in place (decimal, as the
// stream writes them by default), so a long report costs one stream call
// per block instead of several per line. flush() hands over what is
// gathered; the destructor flushes too. A failed write is left in the
// stream's state, where the owner of the stream finds it.
class BlockWriter {
 public:
  static constexpr std::size_t BlockSize = std::size_t(1) << 16;
  // The most characters of a number of 64 bits.
  static constexpr std::size_t MaxDigits = 20;

 private:
  std::ostream& d_stream;
  std::vector<char> d_text;  // never resized below BlockSize
  std::size_t d_used = 0;

 public:
  explicit BlockWriter(std::ostream& strm) : d_stream(strm), d_text(BlockSize) {}
  ~BlockWriter() { flush(); }
  BlockWriter(const BlockWriter&) = delete;
  BlockWriter& operator=(const BlockWriter&) = delete;

  void append(char c) {
    *room(1) = c;
    ++d_used;
  }
  void append(const char* s, std::size_t n) {
    std::memcpy(room(n), s, n);
    d_used += n;
  }
  void append(const std::string& s) { append(s.data(), s.size()); }
  // a in decimal, right-aligned with blanks in a field of width characters
  // (as std::setw(width) does; a longer number is written whole).
  void appendNumber(unsigned long long a, std::size_t width = 0) {
    char* const begin = room(MaxDigits + width);
    char* end = writeNumber(begin, a);
    const std::size_t length = end - begin;
    if (length < width) {
      std::memmove(begin + (width - length), begin, length);
      std::memset(begin, ' ', width - length);
      end = begin + width;
    }
    commit(end);
  }

  // For text written directly: the place of n more characters, and then
  // the end of those actually written there.
  char* room(std::size_t n) {
    if (d_used + n > d_text.size())
      makeRoom(n);
    return d_text.data() + d_used;
  }
  void commit(char* end) { d_used = end - d_text.data(); }

  // Writes a in decimal at out, returns the end.
  static char* writeNumber(char* out, unsigned long long a) {
    return std::to_chars(out, out + MaxDigits, a).ptr;
  }

  // Writes the gathered text to the stream.
  void flush();

 private:
  // Flushes the text so far, and grows the buffer for a single piece
  // longer than a block.
  void makeRoom(std::size_t n);
};

}  // namespace ioutils
}  // namespace vorel

#endif
