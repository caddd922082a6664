#include "engine/serial/CharConv.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>

namespace engine::charconv::portable {
namespace {

/// The C library's conversions follow the thread's locale: this one keeps them on "C" (a '.'
/// before the fraction) while it lives.
class ClassicLocale {
public:
    ClassicLocale() : previous_(uselocale(Classic())) {}
    ~ClassicLocale() { uselocale(previous_); }
    ClassicLocale(const ClassicLocale&) = delete;
    ClassicLocale& operator=(const ClassicLocale&) = delete;

private:
    static locale_t Classic() {
        static const locale_t classic = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        return classic;
    }
    locale_t previous_;
};

template <class T>
T ReadBack(const char* text) {
    if constexpr (sizeof(T) == sizeof(float)) {
        return std::strtof(text, nullptr);
    } else {
        return std::strtod(text, nullptr);
    }
}

// The fewest significant digits that read back as `value` (finite, positive), and the
// decimal exponent of the first one.
template <class T>
void ShortestDigits(T value, std::string& digits, int& exponent) {
    char text[40];
    for (int precision = 0;; ++precision) {
        std::snprintf(text, sizeof text, "%.*e", precision, static_cast<double>(value));
        if (ReadBack<T>(text) == value || precision >= 17) break;
    }
    const char* e = std::strchr(text, 'e');
    digits.clear();
    for (const char* c = text; c != e; ++c) {
        if (*c != '.') digits += *c;
    }
    exponent = std::atoi(e + 1);
}

// As std::to_chars without a format: the plain or the scientific form, whichever is
// shorter, the plain one on a tie.
template <class T>
std::to_chars_result Write(char* first, char* last, T value) {
    const ClassicLocale classic;
    std::string text;
    if (std::signbit(value)) text += '-';
    if (std::isnan(value)) {
        text += "nan";
    } else if (std::isinf(value)) {
        text += "inf";
    } else if (value == 0) {
        text += '0';
    } else {
        std::string digits;
        int exponent = 0;
        ShortestDigits(std::fabs(value), digits, exponent);
        const int count = static_cast<int>(digits.size());
        std::string scientific = digits.substr(0, 1);
        if (count > 1) scientific += "." + digits.substr(1);
        char power[16];  // room for any int exponent, as the compiler checks
        std::snprintf(power, sizeof power, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        scientific += power;
        std::string plain;
        if (exponent < 0) {
            plain = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        } else if (exponent + 1 >= count) {
            plain = digits + std::string(static_cast<std::size_t>(exponent + 1 - count), '0');
        } else {
            plain = digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
                    digits.substr(static_cast<std::size_t>(exponent + 1));
        }
        text += plain.size() <= scientific.size() ? plain : scientific;
    }
    if (text.size() > static_cast<std::size_t>(last - first)) return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc{}};
}

// As std::from_chars: no leading blank or '+', no hexadecimal ("0x10" reads as its 0); out of
// range leaves `value`.
template <class T>
std::from_chars_result Read(const char* first, const char* last, T& value) {
    const ClassicLocale classic;
    std::string text(first, last);
    const std::size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    const bool number = start < text.size() && (std::isdigit(static_cast<unsigned char>(text[start])) ||
                                                 text[start] == '.' || std::isalpha(static_cast<unsigned char>(text[start])));
    const bool hex = text.size() > start + 1 && text[start] == '0' && (text[start + 1] == 'x' || text[start + 1] == 'X');
    if (!number) return {first, std::errc::invalid_argument};
    if (hex) text.resize(start + 1);
    char* end = nullptr;
    errno = 0;
    T read;
    if constexpr (sizeof(T) == sizeof(float)) {
        read = std::strtof(text.c_str(), &end);
    } else {
        read = std::strtod(text.c_str(), &end);
    }
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    // Below the smallest normal number the result is still a number (std::from_chars takes it).
    if (errno == ERANGE && (std::isinf(read) || read == 0)) return {stop, std::errc::result_out_of_range};
    value = read;
    return {stop, std::errc{}};
}

}  // namespace

std::to_chars_result to_chars(char* first, char* last, double value) { return Write(first, last, value); }
std::to_chars_result to_chars(char* first, char* last, float value) { return Write(first, last, value); }
std::from_chars_result from_chars(const char* first, const char* last, double& value) {
    return Read(first, last, value);
}
std::from_chars_result from_chars(const char* first, const char* last, float& value) {
    return Read(first, last, value);
}

}  // namespace engine::charconv::portable
