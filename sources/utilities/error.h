// The error vocabulary: small exception classes that double as message
// printers, the printer that ends the program, and the process-exit helper
// that makes sure no buffered output is lost when the program ends early.
#ifndef VOREL_UTILITIES_ERROR_H
#define VOREL_UTILITIES_ERROR_H

#include <iosfwd>
#include <string>

namespace vorel {
namespace error {

// Thrown when an interactive dialogue is abandoned (answer "?") or its input
// is unusable. The call operator writes the message and a newline on
// standard error.
struct InputError {
  void operator()(const char* message) const;
  void operator()(const std::string& message) const;
};

// Thrown when writing a binary KLV file leaves the stream in a failed state.
// The call operator writes the message and a newline on standard error.
struct OutputError {
  void operator()(const char* message) const;
  void operator()(const std::string& message) const;
};

// Thrown when an allocation failure of a guarded computation is caught and
// translated. The call operator writes the message and a newline on
// standard error (it allocates nothing for a C string message).
struct MemoryOverflow {
  void operator()(const char* message) const;
  void operator()(const std::string& message) const;
};

// Thrown when a 32-bit unsigned polynomial coefficient would overflow.
// The call operator writes the message and a newline on standard error.
struct NumericOverflow {
  void operator()(const char* message) const;
  void operator()(const std::string& message) const;
};

// Thrown when a 32-bit unsigned polynomial coefficient would become negative.
// The call operator writes the message and a newline on standard error.
struct NumericUnderflow {
  void operator()(const char* message) const;
  void operator()(const std::string& message) const;
};

// Never thrown. The call operator writes the message and a newline on
// standard error, then ends the process with exit status 1 through
// exitProgram; nothing is unwound.
struct FatalError {
  [[noreturn]] void operator()(const char* message) const;
  [[noreturn]] void operator()(const std::string& message) const;
};

// Makes exitProgram flush `stream` (an open report file) before the process
// ends. The stream must stay alive until it is unregistered; registering a
// stream twice is harmless.
void registerOpenStream(std::ostream& stream);

// Forgets a stream given to registerOpenStream (call it before the stream is
// closed or destroyed). Unknown streams are ignored.
void unregisterOpenStream(std::ostream& stream);

// Makes exitProgram remove the file at `path` (a temporary that would have
// replaced a named file had its command completed).
void registerTemporaryFile(const std::string& path);

// Forgets a path given to registerTemporaryFile. Unknown paths are ignored.
void unregisterTemporaryFile(const std::string& path);

// Flushes every registered report stream, std::cout, std::cerr and the C
// standard streams, removes the registered temporary files, then ends the
// process at once with `status`: no stack unwinding and no static
// destructors run.
[[noreturn]] void exitProgram(int status);

}  // namespace error
}  // namespace vorel

#endif
