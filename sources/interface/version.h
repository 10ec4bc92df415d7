// The product name, version and build date shown in the banner.
#ifndef VOREL_INTERFACE_VERSION_H
#define VOREL_INTERFACE_VERSION_H

#if !defined(VOREL_VERSION) || !defined(VOREL_BUILD_DATE)
#error "the build must define VOREL_VERSION and VOREL_BUILD_DATE"
#endif

namespace vorel {
namespace version {

inline constexpr const char* NAME = "the Orvenna Software Package";
inline constexpr const char* VERSION = VOREL_VERSION;
// Month abbreviation, day, year, " at ", hh:mm:ss.
inline constexpr const char* COMPILEDATE = VOREL_BUILD_DATE;

}  // namespace version
}  // namespace vorel

#endif
