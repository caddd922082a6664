#pragma once

#include <charconv>

// <charconv> whole under one name, `engine::charconv`: the standard library's where it reads
// and writes floating-point numbers, and our own floating-point overloads beside its integer
// ones where it does not (libc++ 13, the browser build's). Both give the shortest text that
// reads back as the same number, in the same form, whatever the locale.
#if defined(__cpp_lib_to_chars) || !defined(_LIBCPP_VERSION)
#define ENGINE_STD_FLOAT_CHARCONV 1
#else
#define ENGINE_STD_FLOAT_CHARCONV 0
#endif

namespace engine::charconv {

using std::from_chars;
using std::to_chars;

/// Our floating-point conversions, built everywhere so they can be checked against the
/// standard library's; as std::to_chars without a format and std::from_chars with the
/// general one.
namespace portable {
std::to_chars_result to_chars(char* first, char* last, double value);
std::to_chars_result to_chars(char* first, char* last, float value);
std::from_chars_result from_chars(const char* first, const char* last, double& value);
std::from_chars_result from_chars(const char* first, const char* last, float& value);
}  // namespace portable

#if !ENGINE_STD_FLOAT_CHARCONV
using portable::from_chars;
using portable::to_chars;
#endif

}  // namespace engine::charconv
