/*
 * Implements the block writer's flushing and growth, and the line folding, which greedily ends
 * each piece at the furthest separator in reach. Folding parses its separator lists once, then
 * emits pieces until the rest fits on one indented line, written last without a newline.
 */
#include "utilities/ioutils.h"

#include <istream>
#include <ostream>
#include <vector>

namespace vorel {
namespace ioutils {

unsigned long digits(unsigned long a, unsigned long base) {
  unsigned long count = 1;
  // Digits of 1234 in base 10: a runs 1234, 123, 12, 1, so count ends at 4.
  for (; a >= base; a /= base)
    ++count;
  return count;
}

void BlockWriter::flush() {
  if (d_used > 0)
    d_stream.write(d_text.data(), static_cast<std::streamsize>(d_used));
  d_used = 0;
}

void BlockWriter::makeRoom(std::size_t n) {
  // Flushing first resets d_used to 0, so the buffer need only hold n characters.
  flush();
  if (n > d_text.size())
    d_text.resize(n);
}

std::istream& skipSpaces(std::istream& in) {
  for (;;) {
    // At end of input peek gives eof, which matches no blank and ends the loop.
    std::istream::int_type c = in.peek();
    if (c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r')
      in.get();
    else
      return in;
  }
}

namespace {

// The separators of a newline-separated list (empty ones are dropped).
std::vector<std::string> separators(const std::string& list) {
  std::vector<std::string> result;
  std::string::size_type start = 0;
  for (;;) {
    const std::string::size_type end = list.find('\n', start);
    const std::string piece = list.substr(start, end == std::string::npos ? end : end - start);
    // An empty separator would match at every position and allow breaks anywhere.
    if (!piece.empty())
      result.push_back(piece);
    if (end == std::string::npos)
      return result;
    start = end + 1;
  }
}

}  // namespace

std::ostream& foldLine(std::ostream& out, const std::string& line, const std::string& before,
                       const std::string& after, std::size_t indent, std::size_t width) {
  const std::size_t length = line.size();
  if (length <= width)
    return out << line;

  const std::vector<std::string> breakBefore = separators(before);
  const std::vector<std::string> breakAfter = separators(after);

  std::size_t b = 0;  // start of the current piece
  std::size_t d = 0;  // end of the current piece
  for (bool first = true;; first = false) {
    const std::size_t f = first ? 0 : indent;
    // With width 10 and indent 4, the first piece has limit 10, later ones b + 6.
    const std::size_t limit = b + width - f;
    d = b;
    for (const std::string& s : breakBefore) {
      const std::size_t pos = line.rfind(s, limit);
      // Requiring pos > d rejects a separator at b itself, which would give an empty piece and no
      // progress.
      if (pos != std::string::npos && pos > d)
        d = pos;
    }
    for (const std::string& s : breakAfter) {
      const std::size_t pos = line.rfind(s, limit);
      if (pos != std::string::npos && pos + s.size() > d)
        d = pos + s.size();
    }
    if (d == b)  // no usable separator
      d = b + width - f;
    out << std::string(f, ' ') << line.substr(b, d - b) << std::endl;
    if (length - d <= width - indent)
      break;
    b = d;
  }
  if (d < length)
    out << std::string(indent, ' ') << line.substr(d);
  return out;
}

}  // namespace ioutils
}  // namespace vorel
