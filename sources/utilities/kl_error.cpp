/*
 * Reports a failed KLV step on standard error and ends the process; the string overload forwards
 * to the C string one.
 */
#include "utilities/kl_error.h"

#include <iostream>

#include "utilities/error.h"

namespace vorel {
namespace kl_error {

void KLError::operator()(const char* message) const {
  std::cerr << message << std::endl;
  std::cerr << "line #" << line << " in kl" << std::endl;
  std::cerr << "x = " << x << "; y = " << y << std::endl;
  error::exitProgram(1);
}

void KLError::operator()(const std::string& message) const {
  (*this)(message.c_str());
}

}  // namespace kl_error
}  // namespace vorel
