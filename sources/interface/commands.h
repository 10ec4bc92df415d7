// The command interpreter: command modes with their tables, the stack of
// active modes and the pending command, resolution of typed words by unique
// prefix, and the help tag dictionary helpers.
#ifndef VOREL_INTERFACE_COMMANDS_H
#define VOREL_INTERFACE_COMMANDS_H

#include <cstring>
#include <iosfwd>
#include <map>
#include <set>
#include <vector>

namespace vorel {
namespace input {
class InputBuffer;
}

namespace commands {

// One action of a command table.
struct Command {
  void (*action)();

  Command(void (*f)()) : action(f) {}
  void operator()() const { action(); }
};

// Orders C strings by content; the key order of every command table and of
// the help tag dictionary.
struct StrCmp {
  bool operator()(const char* a, const char* b) const {
    return std::strcmp(a, b) < 0;
  }
};

using CommandTable = std::map<const char*, Command, StrCmp>;
using TagDict = std::map<const char*, const char*, StrCmp>;

// Thrown by a mode's entry function to refuse the entry (after printing its
// own message); the interpreter drops the command silently.
struct EntryError {};

// A command mode: a prompt, a table from command names (static strings) to
// actions, entry, exit and error functions, and the modes directly below it
// (not owned). Commands of the modes below are reachable from this one.
class CommandMode {
 public:
  using const_iterator = CommandTable::const_iterator;

  // A mode with an empty table and no sub-modes.
  CommandMode(const char* prompt, void (*entry)(), void (*exit)(),
              void (*error)(const char*));
  virtual ~CommandMode();

  // The modes directly below this one, in search order.
  virtual const std::vector<const CommandMode*>& next() const;

  // Appends `mode` to the sub-modes (it must outlive this mode).
  void addSubmode(const CommandMode& mode);

  // Inserts the command; an existing name gets the new action.
  void add(const char* name, const Command& command);

  // Replaces the action of `name`; throws std::out_of_range when absent.
  void setAction(const char* name, void (*f)());

  // The entry of `name` in this table (end() when absent).
  const_iterator find(const char* name) const { return d_table.find(name); }

  // The entry of `name` in this table or, depth first in sub-mode order, in
  // a table below; end() of this table when no mode has exactly that name.
  const_iterator findName(const char* name) const;

  // Adds to `out` every name of this table and of the tables below that
  // begins with `prefix` (the empty prefix matches every name).
  void extensions(std::set<const char*, StrCmp>& out,
                  const char* prefix) const;

  // Clears `out` and fills it with the same names, without repeats, in
  // StrCmp order; an exact match of `prefix` is therefore first.
  void extensions(std::vector<const char*>& out, const char* prefix) const;

  const_iterator begin() const { return d_table.begin(); }
  const_iterator end() const { return d_table.end(); }
  bool empty() const { return d_table.empty(); }
  std::size_t size() const { return d_table.size(); }

  const char* prompt() const { return d_prompt; }
  void entry() const { d_entry(); }
  void exit() const { d_exit(); }
  void error(const char* name) const { d_error(name); }

 private:
  std::vector<const CommandMode*> d_next;
  CommandTable d_table;
  const char* d_prompt;
  void (*d_entry)();
  void (*d_exit)();
  void (*d_error)(const char*);
};

// Runs the interpreter in `mode` (its entry function first; an entry refusal
// returns at once) until "qq" or the end of standard input has left every
// active mode. No exception of a command leaves the loop: an abandoned
// dialogue prints "aborted", running out of memory (std::bad_alloc or
// error::MemoryOverflow) "error: memory overflow", and any other exception
// "error: " and its message (numeric overflow and underflow, standard
// exceptions), each on standard error; the modes stay as they were.
// Standard output is flushed after each command and at the end; the first
// failure found is reported as the internal error "error: standard output
// could not be written".
void run(const CommandMode& mode);

// Whether a command of the session ended in an internal error (an exception
// other than an entry refusal, an abandoned dialogue or a memory overflow,
// or standard output that could not be written); the program then ends with
// a failure status.
bool internalErrorReported();

// Opens /dev/null on each of the standard descriptors 0, 1 and 2 that is
// closed, so that no file the session opens takes its place; a closed
// standard output counts as failed (std::cout is put in its bad state).
// Called once by main before the session.
void occupyClosedStandardStreams();

// Runs the entry function of `mode`, then makes it the current mode. An
// EntryError propagates and nothing is pushed.
void activate(const CommandMode& mode);

// Runs the exit function of the current mode and leaves it.
void exitMode();

// Leaves every active mode, innermost first, and ends the loop ("qq").
void exitInteractive();

// Copies every command of `source`'s own table into `target`, replacing the
// actions of names already present.
void addCommands(CommandMode& target, const CommandMode& source);

// Inserts (name, tag) unless `name` already has a tag.
void insertTag(TagDict& tags, const char* name, const char* tag);

// Writes one line "  - <name> : <tag>" per entry, in key order.
void printTags(std::ostream& out, const TagDict& tags);

// Writes `name` followed by ": not found" and a newline on standard output.
void defaultError(const char* name);

// Does nothing: the empty command and the empty mode's exit function.
void relax_f();

// The current mode (the stack must not be empty).
const CommandMode& currentMode();

// The buffer holding the last command line read.
input::InputBuffer& currentLine();

// 2 when `name` is not exactly a command of `mode` or of a mode below it;
// otherwise 0 after printing the ambiguity line when other names begin with
// it, else 1.
int checkName(const CommandMode& mode, const char* name);

}  // namespace commands
}  // namespace vorel

#endif
