/*
 * Compares the engine's own number conversions with std::to_chars and std::from_chars by giving
 * both the same input and matching their characters, error codes and end pointers. Each test
 * creates a CommaLocale first and keeps it until it ends, because the text must not depend on the
 * locale's decimal mark.
 */
#include "engine/serial/CharConv.h"

#include "tests/support/CommaLocale.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

namespace portable = engine::charconv::portable;

// to_chars writes no terminating null, so the string ends at result.ptr. The shortest form of a
// double needs about 24 characters at most, well within the 64.
template <class T>
std::string Written(T value, bool ours) {
    char text[64];
    const auto result = ours ? portable::to_chars(text, text + sizeof text, value) : std::to_chars(text, text + sizeof text, value);
    EXPECT_EQ(result.ec, std::errc{});
    return std::string(text, result.ptr);
}

// The browser build writes every number of the record and the replays with our conversions;
// they must be the standard library's to the character.
TEST(CharConvTest, WritesWhatTheStandardLibraryWrites) {
    tests::CommaLocale comma;
    const std::vector<double> doubles = {0.0,    -0.0,   1.0,      -2.5,     0.1,     1.0 / 3.0, 100000.0, 1e20,
                                         123456789012.0, 1e-5, 0.0001, 5e-324, DBL_MAX, DBL_MIN, 1e16, 0.3,
                                         std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    // Comparing text rather than values keeps -0.0 apart from 0.0, which are equal as numbers.
    for (double value : doubles) EXPECT_EQ(Written(value, true), Written(value, false)) << value;
    // Floats need their own shortest form: 0.1f must give 0.1, while the same value widened to
    // double would give 0.10000000149011612.
    const std::vector<float> floats = {0.0f, 1.5f, 0.1f, 7.038531e-26f, 3.4e38f, 1e-45f, 16777216.0f, 0.02f, 5.95f};
    for (float value : floats) EXPECT_EQ(Written(value, true), Written(value, false)) << value;
    // NaN is unequal to itself, so only its text can be compared.
    EXPECT_EQ(Written(std::nan(""), true), Written(std::nan(""), false));
}

TEST(CharConvTest, ReadsWhatTheStandardLibraryReadsAndRefusesTheRest) {
    tests::CommaLocale comma;
    struct Case {
        std::string text;
        bool ok;
        std::size_t used;
        double value;
    };
    const std::vector<Case> cases = {
        {"2.5", true, 3, 2.5},      {"-0.125e2", true, 8, -12.5}, {"7x", true, 1, 7.0},  {".5", true, 2, 0.5},
        {"1e400", false, 5, 0.0},   {" 1", false, 0, 0.0},        {"+1", false, 0, 0.0}, {"0x10", true, 1, 0.0},
        {"", false, 0, 0.0},        {"-", false, 0, 0.0},         {"abc", false, 0, 0.0},
    };
    for (const Case& c : cases) {
        double ours = 0.0, theirs = 0.0;
        const auto a = portable::from_chars(c.text.data(), c.text.data() + c.text.size(), ours);
        const auto b = std::from_chars(c.text.data(), c.text.data() + c.text.size(), theirs);
        EXPECT_EQ(a.ec == std::errc{}, c.ok) << c.text;
        // The code also tells the kinds of failure apart: 1e400 is out of range, while abc is no
        // number at all.
        EXPECT_EQ(a.ec, b.ec) << c.text;
        if (c.ok) {
            // Parsing stops at the first character that cannot belong to the number, so 7x uses
            // one character and 0x10 reads just its leading 0.
            EXPECT_EQ(static_cast<std::size_t>(a.ptr - c.text.data()), c.used) << c.text;
            EXPECT_EQ(a.ptr, b.ptr) << c.text;
            EXPECT_EQ(ours, theirs) << c.text;
        }
    }
    // 1e-45 rounds to the smallest subnormal float, about 1.4e-45, and must be neither refused nor
    // flushed to zero.
    float tiny = 0.0f;
    const std::string subnormal = "1e-45";
    EXPECT_EQ(portable::from_chars(subnormal.data(), subnormal.data() + subnormal.size(), tiny).ec, std::errc{});
    EXPECT_GT(tiny, 0.0f);
}

}  // namespace
