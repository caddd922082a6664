/*
 * Turns JSON text into a tree with a hand-written recursive parser, and falls back on the library
 * for what that parser refuses. `ParseTree` runs the parser first, then looks for excessive
 * nesting, and last lets the library parse the text again, which either succeeds or supplies the
 * error message. The parser itself reports only true or false, so its refusal does not prove the
 * text malformed. The mending entry point first tries a mode that stores a discarded value for a
 * number or string no field can hold; the plain entry points use the parser alone, without the
 * fallback.
 */
#include "engine/serial/JsonTreeParser.h"

#include "engine/serial/CharConv.h"
#include "engine/serial/JsonValueImpl.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Makes one pass over one text, which must outlive the parser because `at_` and `end_` point into
// it. Value and the methods it calls start on the first character of their construct and end just
// after it. After a false result the position and the output mean nothing, so the caller must give
// up.
template <typename Tree>
class Parser {
public:
    /// `mend`: a value no field can hold (see ParseJsonTreeMending) becomes a discarded value.
    Parser(std::string_view text, bool mend)
        : at_(text.data()), end_(text.data() + text.size()), mend_(mend) {}

    bool Document(Tree& out) {
        SkipSpace();
        if (!Value(out, 0)) return false;
        SkipSpace();
        return at_ == end_;
    }

private:
    void SkipSpace() {
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t'))
            ++at_;
    }

    bool Literal(std::string_view word) {
        // The length is compared first so that a text ending in `tru` is not read past its end.
        if (static_cast<size_t>(end_ - at_) < word.size() || std::string_view(at_, word.size()) != word)
            return false;
        at_ += word.size();
        return true;
    }

    bool Value(Tree& out, int depth) {
        if (at_ == end_) return false;
        switch (*at_) {
            case '{':
                return Object(out, depth + 1);
            case '[':
                return Array(out, depth + 1);
            case '"': {
                std::string s;
                if (!String(s)) return false;
                if (spoiled_) {
                    spoiled_ = false;
                    out = Tree(Tree::value_t::discarded);
                    return true;
                }
                out = std::move(s);
                return true;
            }
            case 't':
                out = true;
                return Literal("true");
            case 'f':
                out = false;
                return Literal("false");
            case 'n':
                out = nullptr;
                return Literal("null");
            default:
                return Number(out);
        }
    }

    bool Object(Tree& out, int depth) {
        // `depth` counts the open brackets including this one; the limit bounds the recursion
        // through Value, and so the stack.
        if (depth > JSON_MAX_DEPTH) return false;
        ++at_;  // '{'
        // Members of the enclosing objects lie below `base`, this object's from `base` on. An
        // index is kept rather than a pointer, as nested objects may make the vector grow and
        // move.
        const size_t base = members_.size();
        SkipSpace();
        if (at_ != end_ && *at_ == '}') {
            ++at_;
            out = Tree::object();
            return true;
        }
        while (true) {
            SkipSpace();
            if (at_ == end_ || *at_ != '"') return false;
            std::string key;
            // A spoiled key has no discarded form to take its place, so the whole parse is
            // refused.
            if (!String(key) || spoiled_) return false;
            SkipSpace();
            if (at_ == end_ || *at_ != ':') return false;
            ++at_;
            SkipSpace();
            Tree value;
            if (!Value(value, depth)) return false;
            Add(base, std::move(key), std::move(value));
            SkipSpace();
            if (at_ == end_) return false;
            if (*at_ == ',') {
                ++at_;
                continue;
            }
            if (*at_ != '}') return false;
            ++at_;
            break;
        }
        // The members wait on one shared stack, so each object is made once at its full size.
        // Their keys are unique by now (Add), so members go in without another search.
        typename Tree::object_t members;
        // The two containers need different calls: the one in Json can reserve and append, while
        // the one in nlohmann::json is a sorted map, where the end is only a hint.
        if constexpr (std::is_same_v<Tree, Json>) members.reserve(members_.size() - base);
        for (size_t i = base; i < members_.size(); ++i) {
            if constexpr (std::is_same_v<Tree, Json>) {
                members.emplace_back(std::move(members_[i].first), std::move(members_[i].second));
            } else {
                members.emplace_hint(members.end(), std::move(members_[i].first),
                                     std::move(members_[i].second));
            }
        }
        members_.resize(base);
        out = Tree(std::move(members));
        return true;
    }

    /// A repeated key keeps its first place and takes the last value, as the library's parser does.
    void Add(size_t base, std::string&& key, Tree&& value) {
        // Starts at `base` so that equal keys of enclosing objects are left alone: in
        // `{"x":1,"b":{"x":2}}` the inner object begins at 1 and does not touch the outer `x`. In
        // `{"a":1,"b":2,"a":3}` the third member overwrites slot 0, giving a = 3 and b = 2.
        for (size_t i = base; i < members_.size(); ++i) {
            if (members_[i].first == key) {
                members_[i].second = std::move(value);
                return;
            }
        }
        members_.emplace_back(std::move(key), std::move(value));
    }

    bool Array(Tree& out, int depth) {
        if (depth > JSON_MAX_DEPTH) return false;
        ++at_;  // '['
        typename Tree::array_t elements;
        SkipSpace();
        if (at_ != end_ && *at_ == ']') {
            ++at_;
            out = Tree(std::move(elements));
            return true;
        }
        while (true) {
            SkipSpace();
            // The element is parsed in place; nested arrays have vectors of their own, so the
            // reference from back() stays valid meanwhile. After a trailing comma Value meets `]`,
            // which Number refuses.
            elements.emplace_back();
            if (!Value(elements.back(), depth)) return false;
            SkipSpace();
            if (at_ == end_) return false;
            if (*at_ == ',') {
                ++at_;
                continue;
            }
            if (*at_ != ']') return false;
            ++at_;
            break;
        }
        out = Tree(std::move(elements));
        return true;
    }

    static bool Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

    /// Length of the well-formed UTF-8 sequence at `p` (RFC 3629: no overlong forms, no
    /// surrogates, nothing above U+10FFFF), or 0.
    size_t Utf8Length(const char* p) const {
        const auto b = [&](size_t i) { return static_cast<unsigned char>(p[i]); };
        const size_t left = static_cast<size_t>(end_ - p);
        const unsigned char c = b(0);
        // Lead bytes 0x80 to 0xC1 and 0xF5 upward match no branch and give 0. The bytes left are
        // counted before any following byte is read, so a sequence cut off by the end of the text
        // is refused.
        if (c >= 0xC2 && c <= 0xDF) return left >= 2 && Continuation(b(1)) ? 2 : 0;
        if (c >= 0xE0 && c <= 0xEF) {
            if (left < 3 || !Continuation(b(1)) || !Continuation(b(2))) return 0;
            // E0 80 80 would be an overlong zero, and ED A0 80 the surrogate U+D800; the limits on
            // the second byte rule both out.
            if (c == 0xE0 && b(1) < 0xA0) return 0;
            if (c == 0xED && b(1) > 0x9F) return 0;
            return 3;
        }
        if (c >= 0xF0 && c <= 0xF4) {
            if (left < 4 || !Continuation(b(1)) || !Continuation(b(2)) || !Continuation(b(3))) return 0;
            if (c == 0xF0 && b(1) < 0x90) return 0;
            if (c == 0xF4 && b(1) > 0x8F) return 0;
            return 4;
        }
        return 0;
    }

    // Expects a code point up to U+10FFFF that is no surrogate. U+20AC takes the three-byte branch
    // and gives E2 82 AC: the top 4 bits, then two groups of 6.
    static void AppendUtf8(std::string& s, unsigned code) {
        if (code < 0x80) {
            s += static_cast<char>(code);
        } else if (code < 0x800) {
            s += static_cast<char>(0xC0 | (code >> 6));
            s += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            s += static_cast<char>(0xE0 | (code >> 12));
            s += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            s += static_cast<char>(0xF0 | (code >> 18));
            s += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            s += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    /// The four hex digits of a \u escape at `at_`, moved past; false when there are none.
    bool Hex4(unsigned& code) {
        if (end_ - at_ < 4) return false;
        auto [last, ec] = charconv::from_chars(at_, at_ + 4, code, 16);
        if (ec != std::errc{} || last != at_ + 4) return false;
        at_ += 4;
        return true;
    }

    /// A surrogate escape: a pair is one character; a lone half spoils the string. Without
    /// mending, the library reads both.
    bool Surrogate(std::string& s, unsigned code) {
        if (!mend_) return false;
        if (code <= 0xDBFF && end_ - at_ >= 6 && at_[0] == '\\' && at_[1] == 'u') {
            const char* back = at_;
            at_ += 2;
            unsigned low = 0;
            if (!Hex4(low)) return false;
            if (low >= 0xDC00 && low <= 0xDFFF) {
                AppendUtf8(s, 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00));
                return true;
            }
            // The second escape is no low half, so go back and let String read it as an escape of
            // its own.
            at_ = back;
        }
        // Returning true keeps the scan going to the closing quote, so that parsing can carry on
        // after the string.
        spoiled_ = true;
        return true;
    }

    bool Escape(std::string& s) {
        ++at_;  // '\\'
        if (at_ == end_) return false;
        const char c = *at_++;
        switch (c) {
            case '"':
                s += '"';
                return true;
            case '\\':
                s += '\\';
                return true;
            case '/':
                s += '/';
                return true;
            case 'b':
                s += '\b';
                return true;
            case 'f':
                s += '\f';
                return true;
            case 'n':
                s += '\n';
                return true;
            case 'r':
                s += '\r';
                return true;
            case 't':
                s += '\t';
                return true;
            case 'u': {
                unsigned code = 0;
                if (!Hex4(code)) return false;
                if (code >= 0xD800 && code <= 0xDFFF) return Surrogate(s, code);
                AppendUtf8(s, code);
                return true;
            }
            default:
                return false;
        }
    }

    bool String(std::string& s) {
        ++at_;  // '"'
        // Plain characters are copied in runs, not one by one: `run` marks the first byte not
        // copied yet and moves past each escape.
        const char* run = at_;
        while (true) {
            if (at_ == end_) return false;
            const auto c = static_cast<unsigned char>(*at_);
            if (c == '"') {
                s.append(run, at_);
                ++at_;
                return true;
            }
            if (c == '\\') {
                s.append(run, at_);
                if (!Escape(s)) return false;
                run = at_;
                continue;
            }
            if (c < 0x20) return false;
            if (c < 0x80) {
                ++at_;
                continue;
            }
            const size_t length = Utf8Length(at_);
            if (length == 0) return false;
            at_ += length;
        }
    }

    static bool Digit(char c) { return c >= '0' && c <= '9'; }

    bool Number(Tree& out) {
        const char* start = at_;
        if (at_ != end_ && *at_ == '-') ++at_;
        if (at_ == end_ || !Digit(*at_)) return false;
        // A leading zero stands alone: for `01` the number ends after the 0, and the caller then
        // refuses the 1.
        if (*at_ == '0') {
            ++at_;
        } else {
            while (at_ != end_ && Digit(*at_))
                ++at_;
        }
        // A fraction or an exponent makes the number a double even if it is whole, so `1e3` is
        // kept as 1000.0.
        bool integer = true;
        if (at_ != end_ && *at_ == '.') {
            integer = false;
            ++at_;
            if (at_ == end_ || !Digit(*at_)) return false;
            while (at_ != end_ && Digit(*at_))
                ++at_;
        }
        if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
            integer = false;
            ++at_;
            if (at_ != end_ && (*at_ == '+' || *at_ == '-')) ++at_;
            if (at_ == end_ || !Digit(*at_)) return false;
            while (at_ != end_ && Digit(*at_))
                ++at_;
        }
        // Integers keep their kind (signed when written with a minus, unsigned otherwise) while
        // they fit; larger ones become doubles, as the library makes them.
        if (integer && *start == '-') {
            std::int64_t value = 0;
            auto [last, ec] = charconv::from_chars(start, at_, value);
            if (ec == std::errc{} && last == at_) {
                out = value;
                return true;
            }
        } else if (integer) {
            std::uint64_t value = 0;
            auto [last, ec] = charconv::from_chars(start, at_, value);
            if (ec == std::errc{} && last == at_) {
                out = value;
                return true;
            }
        }
        // Reached by fractions, exponents and integers too large for 64 bits: 18446744073709551616
        // is one more than a uint64 holds and becomes a double.
        double value = 0;
        auto [last, ec] = charconv::from_chars(start, at_, value);
        if (mend_ && ec == std::errc::result_out_of_range && last == at_) {
            out = Tree(Tree::value_t::discarded);
            return true;
        }
        if (ec != std::errc{} || last != at_) return false;
        out = value;
        return true;
    }

    const char* at_;
    const char* end_;
    const bool mend_;
    /// The string being read held a lone surrogate.
    bool spoiled_ = false;
    // Members of the objects still open, outermost first; each object owns the tail from its
    // `base`.
    std::vector<std::pair<std::string, Tree>> members_;
};

/// Where the nesting first goes deeper than JSON_MAX_DEPTH, or npos. Brackets inside strings do
/// not count; the rest of the text may be malformed, which the library then names.
size_t TooDeepAt(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Steps over the escaped character, so that `\"` does not end the string.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > JSON_MAX_DEPTH) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::string_view::npos;
}

/// "line L, column C" of byte `at`, counted as the library counts them.
std::string PlaceOf(std::string_view text, size_t at) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i < at; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The library's messages start with an "[json.exception.parse_error.101] " tag that tells a
// content author nothing; the rest names line and column.
std::string WithoutTag(std::string_view message) {
    if (!message.empty() && message.front() == '[') {
        const auto close = message.find("] ");
        if (close != std::string_view::npos) message.remove_prefix(close + 2);
    }
    return std::string(message);
}

template <typename Tree>
bool ParseTree(std::string_view text, Tree& out, std::string* error) {
    if (Parser<Tree>(text, false).Document(out)) return true;
    // Looked for only after a refusal, and before the library, whose call below is given no depth
    // limit and could accept such a text.
    if (const size_t deep = TooDeepAt(text); deep != std::string_view::npos) {
        if (error) {
            *error = "parse error at " + PlaceOf(text, deep) + ": nested deeper than " +
                     std::to_string(JSON_MAX_DEPTH) + " levels";
        }
        return false;
    }
    // The library settles the rest: text the parser above gives up on but which is valid, such as
    // an escaped surrogate pair, still succeeds here, and malformed text gets its message from the
    // exception.
    try {
        out = Tree::parse(text.begin(), text.end());
        return true;
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = WithoutTag(e.what());
        return false;
    }
}

}  // namespace

bool ParseJsonTree(std::string_view text, Json& out, std::string* error) {
    return ParseTree(text, out, error);
}

bool ParseJsonTree(std::string_view text, nlohmann::json& out, std::string* error) {
    return ParseTree(text, out, error);
}

// When the mending pass fails, the text takes the ordinary path, which supplies the error message
// or may still accept it.
bool ParseJsonTreeMending(std::string_view text, Json& out, std::string* error) {
    if (Parser<Json>(text, true).Document(out)) return true;
    return ParseTree(text, out, error);
}

// False means only that the parser gave up: an escaped surrogate pair is refused here although it
// is valid JSON. `out` may have been changed by then.
bool ParsePlainJson(std::string_view text, Json& out) {
    return Parser<Json>(text, false).Document(out);
}

bool ParsePlainJson(std::string_view text, nlohmann::json& out) {
    return Parser<nlohmann::json>(text, false).Document(out);
}

}  // namespace engine
