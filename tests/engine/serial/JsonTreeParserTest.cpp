/*
 * Holds the quick parser to the trees the JSON library builds. ParsePlainJson must either give the
 * same tree as the library's parse or return false. ParseJsonTree may leave text to the library,
 * but must refuse nesting past JSON_MAX_DEPTH whichever of the two reads it. Trees are compared by
 * dump and by Kinds, since equal text can hide different number types.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/serial/JsonTreeParser.h"

namespace {

using Json = nlohmann::ordered_json;

/// Kinds of every value, depth first, so an unsigned 3 and a signed 3 differ.
template <typename Tree>
std::string Kinds(const Tree& j) {
    // type_name gives "number" for integers and floats alike, so the suffix tells them apart:
    // [1,-2,3.5] becomes "array number+ number- number". For an object the loop walks the values,
    // so keys are left to the dump comparison.
    std::string kinds = j.type_name();
    if (j.is_number_unsigned()) kinds += "+";
    if (j.is_number_integer() && !j.is_number_unsigned()) kinds += "-";
    if (j.is_structured()) {
        for (const Tree& e : j)
            kinds += " " + Kinds(e);
    }
    return kinds;
}

TEST(JsonTreeParserTest, BuildsTheLibrarysTreeWithItsNumberKindsOrderAndRepeatedKeys) {
    const char* texts[] = {
        R"({"name":"coin","b":{"z":1,"a":[1,-2,3.5,-0,0,1e3,2E-2,true,false,null]},"e":{},"f":[]})",
        " \t\r\n[ 18446744073709551615, 18446744073709551616, -9223372036854775808, -9223372036854775809 ] ",
        R"({"a":1,"b":2,"a":3})",
        R"(["tab\tquote\"slash\/back\\nl\n", "\u00b7 \u20ac \u0041", "caf\u00e9 café 日本 🐱", ""])",
        "\"top\"",
        "-12.25e+1",
    };
    // Both trees: the ordered one of records and templates, and the library's plain one.
    auto same = [](const char* text, auto fast) {
        ASSERT_TRUE(engine::ParsePlainJson(text, fast)) << text;
        // decltype makes the library build the same tree type as the quick parser filled, so key
        // order is compared like with like.
        const auto library = decltype(fast)::parse(text);
        EXPECT_EQ(fast.dump(), library.dump()) << text;
        EXPECT_EQ(Kinds(fast), Kinds(library)) << text;
    };
    for (const char* text : texts) {
        same(text, Json{});
        same(text, nlohmann::json{});
    }
}

TEST(JsonTreeParserTest, LeavesMalformedAndRareTextToTheLibrary) {
    const char* texts[] = {
        "",
        "   ",
        "{",
        "[1,]",
        R"({"a":1,})",
        R"({"a" 1})",
        "[01]",
        "[1.]",
        "[.5]",
        "[-]",
        "[1e]",
        "tru",
        "nul",
        "[1] 2",
        "\"open",
        "\"bad \\x escape\"",
        "\"\\ud83d\\udc31\"",
        "\"\\ud83d\"",
        "\"ctrl \x01\"",
        "\"\xc3\x28\"",
        "\"\xe0\x80\xaf\"",
        "\"\xed\xa0\x80\"",
        "\"\xf4\x90\x80\x80\"",
        "\xef\xbb\xbf{}",
        "[1e999]",
        "// note\n{}",
        "{'a':1}",
    };
    // False need not mean bad JSON: the surrogate pair in the list is valid, and the quick parser
    // still leaves it to the library.
    for (const char* text : texts) {
        Json out;
        EXPECT_FALSE(engine::ParsePlainJson(text, out)) << text;
    }
    // The quick parser's own depth limit is pinned only to a range: 200 levels pass and 300 do
    // not.
    Json deep;
    EXPECT_FALSE(engine::ParsePlainJson(std::string(300, '[') + std::string(300, ']'), deep));
    EXPECT_TRUE(engine::ParsePlainJson(std::string(200, '[') + std::string(200, ']'), deep));
}

// Wraps inner in depth levels: Nested("[", 2, "1", "]") gives "[[1]]".
std::string Nested(const std::string& open, int depth, const std::string& inner, const std::string& close) {
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += open;
    text += inner;
    for (int i = 0; i < depth; ++i)
        text += close;
    return text;
}

TEST(JsonTreeParserTest, NestingPastTheLimitIsMalformedWhicheverParserReadsIt) {
    const int limit = engine::JSON_MAX_DEPTH;
    struct Case {
        const char* name;
        std::string text;
        bool parses;
    };
    // The inner {} is a level of its own, so the object cases need one wrapper fewer than the
    // array cases: limit - 1 wrappers and {} make limit levels.
    const Case cases[] = {
        {"arrays at the limit", Nested("[", limit, "", "]"), true},
        {"objects at the limit", Nested("{\"a\":", limit - 1, "{}", "}"), true},
        {"one past, arrays", Nested("[", limit + 1, "", "]"), false},
        {"one past, objects", Nested("{\"a\":", limit, "{}", "}"), false},
        // The library would take these if it were asked: a surrogate pair sends text past the quick pass.
        {"one past, left to the library", Nested("[", limit + 1, "\"\\ud83d\\udc31\"", "]"), false},
        {"a hundred thousand deep", Nested("[", 100000, "", "]"), false},
        {"a hundred thousand open", std::string(100000, '{'), false},
        {"brackets in strings do not count", "[\"" + std::string(100000, '[') + "\\\"{\"]", true},
        {"a deep value in a record", R"({"gold":1,"skins":)" + Nested("[", 100000, "1", "]") + "}", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        Json ordered;
        EXPECT_EQ(engine::ParseJsonTree(c.text, ordered, &error), c.parses) << error;
        nlohmann::json plain;
        EXPECT_EQ(engine::ParseJsonTree(c.text, plain), c.parses);
        if (!c.parses && error.find("deeper") != std::string::npos) {
            EXPECT_EQ(error.find('\n'), std::string::npos);
            EXPECT_NE(error.find("line 1, column "), std::string::npos) << error;
        }
    }
}

}  // namespace
