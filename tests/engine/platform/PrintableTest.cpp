/*
 * Checks that text quoted in messages has its control characters escaped and, beyond a byte limit,
 * is cut at a whole UTF-8 character.
 */
#include "engine/platform/Printable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Printable, EscapesControlsAndCutsLongTextAtACharacterSayingHowLongItWas) {
    const std::string cat = "\xf0\x9f\x90\xb1";  // four bytes, one character
    struct Case {
        const char* name;
        std::string text;
        std::size_t maxBytes;
        std::string printed;
    };
    // The cat texts are 2 + 4 + 4 = 10 bytes. A limit of 4 falls inside the first cat and keeps
    // "ab"; 6 falls right after it.
    const Case cases[] = {
        {"plain", "cat_1", 200, "cat_1"},
        {"controls", "a\nb\tc\x01", 200, "a\\nb\\tc\\x01"},
        {"at the limit", std::string(200, 'x'), 200, std::string(200, 'x')},
        {"ten megabytes", std::string(10u << 20, 'x'), 200, std::string(200, 'x') + "... (10485760 bytes)"},
        {"a cut inside a character", "ab" + cat + cat, 4, "ab... (10 bytes)"},
        {"a cut after a character", "ab" + cat + cat, 6, "ab" + cat + "... (10 bytes)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::Printable(c.text, c.maxBytes), c.printed);
    }
    EXPECT_EQ(engine::Printable(std::string(300, 'y')).size(),
              engine::MAX_QUOTED_BYTES + std::string("... (300 bytes)").size());
}

}  // namespace
