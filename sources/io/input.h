// Input buffers: every line the program reads from the user passes through
// one. A buffer keeps the unread rest of its line, so one line can answer
// several questions; a dialogue looks at its buffer first and asks only when
// nothing usable is left.
#ifndef VOREL_IO_INPUT_H
#define VOREL_IO_INPUT_H

#include <ios>
#include <istream>
#include <sstream>

namespace vorel {
namespace input {

// A string input stream holding the last line read into it: the stream's
// string is the line, its read position how far it has been parsed, and its
// state flags whether the last extraction failed.
class InputBuffer : public std::istringstream {
 public:
  // An empty buffer, opened for reading.
  InputBuffer();
  virtual ~InputBuffer();

  // Writes `prompt` on standard output (no newline), reads the next line of
  // standard input (whatever `in` names; callers pass std::cin), makes it the
  // buffer's contents and rewinds to its start. Once standard input has
  // ended, writes "qq" and a newline on standard output and takes "qq" as the
  // line instead; hasQuestionMark is then true for this buffer. A line too
  // long for the memory left is dropped: "error: memory overflow" on
  // standard error, then the prompt again for the next line. `flag` has no
  // effect on what is read. Returns `in`.
  virtual std::istream& getline(std::istream& in, const char* prompt,
                                bool flag = true);

  // Clears the state flags and moves the read position to the start.
  virtual void reset();

  // Clears the state flags and moves the read position to `position`.
  virtual void reset(std::streampos position);

  // Whether the current line was supplied by the end of input, not typed.
  bool endOfInput() const { return d_atEnd; }

 private:
  bool d_atEnd = false;
};

// True when the next non-blank character of `buffer` is "?" (the user
// abandons the dialogue), and also when the buffer's line stands for the end
// of standard input, so that every dialogue abandons instead of asking again
// for ever. Contents, read position and state flags are unchanged (flags are
// cleared). False when only blanks are left.
bool hasQuestionMark(InputBuffer& buffer);

// True once a read from standard input has found its end (or a failure);
// from then on every line read is the substitute "qq".
bool endOfInput();

// Prepares line reading; called once by main before the command loop.
void initReadLine();

}  // namespace input
}  // namespace vorel

#endif
