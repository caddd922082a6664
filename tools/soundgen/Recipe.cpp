/*
 * Reads a text recipe line by line into a list of voices: each line loses its comment, is split
 * into words, and its first word decides how the rest is read. One Parser lives for the whole file
 * and carries the tempo and the named instruments, so those settings reach only the lines below
 * them. A sounding line copies an instrument or a bare wave, then lets its key=value words
 * overwrite fields. A line that can't be read ends the reading with a std::runtime_error naming
 * file and line; conditions on the whole recipe wait until the last line is in.
 */
#include "Recipe.h"

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace soundgen {
namespace {

struct Parser {
    std::string where;
    // The default equals `tempo 120`: 60 / 120 = 0.5.
    double beat = 0.5;  ///< seconds per beat, from `tempo`
    std::map<std::string, Voice> instruments;

    // Being [[noreturn]] lets the converters below end in Fail without returning a value.
    [[noreturn]] void Fail(const std::string& what) const { throw std::runtime_error(where + ": " + what); }

    double Number(const std::string& text) const {
        try {
            size_t used = 0;
            double value = std::stod(text, &used);
            // std::stod stops at the first character it can't use, so "3x" would pass as 3;
            // comparing lengths rejects it. Empty or out-of-range text makes it throw, which is
            // swallowed so that Fail can report the place.
            if (used == text.size()) return value;
        } catch (const std::exception&) {
        }
        Fail("not a number: '" + text + "'");
    }

    /// "0.25" is seconds, "2b" is beats at the current tempo.
    double Time(const std::string& text) const {
        // Beats become seconds at once: "3b" at 0.5 s per beat is 1.5. An instrument therefore
        // keeps the times of the tempo it was defined under, even if a later line changes the
        // tempo.
        if (!text.empty() && text.back() == 'b') return Number(text.substr(0, text.size() - 1)) * beat;
        return Number(text);
    }

    /// "A4", "C#5", "Bb3" (A4 = 440 Hz) or a frequency in Hz.
    double Pitch(const std::string& text) const {
        // Semitones from the A of the same octave; octaves begin at C, hence the negative values.
        static const std::map<char, int> STEPS{{'C', -9}, {'D', -7}, {'E', -5}, {'F', -4},
                                               {'G', -2}, {'A', 0},  {'B', 2}};
        if (text.empty() || !STEPS.count(text[0])) return Number(text);
        int semitone = STEPS.at(text[0]);
        size_t at = 1;
        if (at < text.size() && (text[at] == '#' || text[at] == 'b')) {
            semitone += text[at] == '#' ? 1 : -1;
            ++at;
        }
        // "Bb3" gives 2 - 1 + 12 * (3 - 4) = -11 semitones, about 233 Hz. A note without an octave
        // leaves empty text here and fails.
        const int octave = int(Number(text.substr(at)));
        return 440.0 * std::pow(2.0, (semitone + 12 * (octave - 4)) / 12.0);
    }

    std::pair<double, double> Pair(const std::string& text) const {
        const size_t colon = text.find(':');
        if (colon == std::string::npos) Fail("expected A:B, got '" + text + "'");
        return {Number(text.substr(0, colon)), Number(text.substr(colon + 1))};
    }

    Wave WaveNamed(const std::string& name) const {
        static const std::map<std::string, Wave> WAVES{{"sine", Wave::Sine},     {"triangle", Wave::Triangle},
                                                       {"square", Wave::Square}, {"saw", Wave::Saw},
                                                       {"pluck", Wave::Pluck},   {"noise", Wave::Noise}};
        auto it = WAVES.find(name);
        if (it == WAVES.end()) Fail("unknown wave or instrument '" + name + "'");
        return it->second;
    }

    // Instruments are looked up first, so one named like a wave hides that wave. The result is a
    // copy, and changing it leaves the instrument as it was.
    Voice Base(const std::string& name) const {
        if (auto it = instruments.find(name); it != instruments.end()) return it->second;
        Voice v;
        v.wave = WaveNamed(name);
        return v;
    }

    // Keys not given keep what the voice inherited, and a repeated key takes its last value.
    void Set(Voice& v, const std::string& key, const std::string& value) const {
        if (key == "at")
            v.at = Time(value);
        else if (key == "dur")
            v.dur = Time(value);
        else if (key == "pitch")
            v.pitch = Pitch(value);
        else if (key == "to")
            v.to = Pitch(value);
        else if (key == "vol")
            v.vol = Number(value);
        else if (key == "attack")
            v.attack = Time(value);
        else if (key == "decay")
            v.decay = Time(value);
        else if (key == "sustain")
            v.sustain = Number(value);
        else if (key == "release")
            v.release = Time(value);
        else if (key == "vib")
            std::tie(v.vibRate, v.vibDepth) = Pair(value);
        else if (key == "trem")
            std::tie(v.tremRate, v.tremDepth) = Pair(value);
        else if (key == "cutoff")
            v.cutoff = Number(value);
        else if (key == "cutoffto")
            v.cutoffTo = Number(value);
        else if (key == "q")
            v.q = Number(value);
        else if (key == "fm")
            std::tie(v.fmRatio, v.fmIndex) = Pair(value);
        else if (key == "damp")
            v.damp = Number(value);
        else if (key == "filter")
            v.filter = FilterNamed(value);
        else if (key == "echo")
            SetEcho(v, value);
        else
            Fail("unknown key '" + key + "'");
    }

    FilterMode FilterNamed(const std::string& name) const {
        if (name == "lp") return FilterMode::LowPass;
        if (name == "bp") return FilterMode::BandPass;
        if (name == "hp") return FilterMode::HighPass;
        Fail("unknown filter '" + name + "' (lp, bp, hp)");
    }

    void SetEcho(Voice& v, const std::string& value) const {
        std::vector<std::string> parts;
        std::istringstream in(value);
        for (std::string part; std::getline(in, part, ':');)
            parts.push_back(part);
        if (parts.size() != 3) Fail("echo is DELAY:GAIN:COUNT, got '" + value + "'");
        // Only the delay is a time and may be in beats, as in "1b:0.4:3"; the count drops any
        // fraction.
        v.echoDelay = Time(parts[0]);
        v.echoGain = Number(parts[1]);
        v.echoCount = int(Number(parts[2]));
    }
};

/// A comment starts with '#' at the start of a line or after a space, so "F#4" is a note.
size_t CommentStart(const std::string& line) {
    // This runs before quotes are interpreted, so a '#' after a space starts a comment inside a
    // quoted value too.
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return i;
    }
    return line.size();
}

/// Splits "key=value" words; a value may be quoted to hold spaces.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false;
    for (char c : line) {
        if (c == '"') {
            // The quote marks themselves are dropped: notes="A4 C5" becomes the single word
            // notes=A4 C5.
            quoted = !quoted;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

/// A `seq` line: one note (or chord) per token, each `hold` steps long.
void ExpandSequence(const Parser& p, const Voice& v, const std::string& notes, double step, double gate,
                    std::vector<Voice>& out) {
    double at = v.at;
    std::istringstream tokens(notes);
    for (std::string token; tokens >> token;) {
        int hold = 1;
        // The hold is cut off before the token is examined, so "-*2" is a rest of two steps.
        if (size_t star = token.find('*'); star != std::string::npos) {
            hold = int(p.Number(token.substr(star + 1)));
            token.resize(star);
        }
        if (token != "-") {
            std::istringstream chord(token);
            for (std::string note; std::getline(chord, note, '+');) {
                Voice n = v;
                n.at = at;
                // The gate shortens the sound, not the spacing: with step 0.25, gate 0.9 and hold
                // 2 the note lasts 0.45 s and the next starts 0.5 s later. This replaces any `dur`
                // from the line or instrument.
                n.dur = hold * step * gate;
                // "x" plays at the pitch the voice already has.
                if (note != "x") n.pitch = p.Pitch(note);
                n.seed = v.seed * 7919u + unsigned(out.size());
                out.push_back(n);
            }
        }
        at += hold * step;
    }
}

/// `inst NAME WAVE key=value...`, `tone WAVE key=value...`, `seq WAVE notes=".." step=.. ...`
void ReadVoiceLine(Parser& p, const std::vector<std::string>& words, unsigned seed, Recipe& recipe) {
    const std::string& verb = words[0];
    // `inst` has its name before the wave, so the wave is one word further on.
    const size_t first = verb == "inst" ? 2 : 1;
    if (words.size() <= first) p.Fail("'" + verb + "' needs a wave");
    Voice v = p.Base(words[first]);
    // Replaces the seed copied from an instrument, which belongs to the line that defined it.
    v.seed = seed;
    std::string notes;
    double step = 0, gate = 0.9;
    for (size_t i = first + 1; i < words.size(); ++i) {
        const size_t eq = words[i].find('=');
        if (eq == std::string::npos) p.Fail("expected key=value, got '" + words[i] + "'");
        const std::string key = words[i].substr(0, eq), value = words[i].substr(eq + 1);
        // These three keys belong to `seq` alone; with another verb they reach Set, which rejects
        // them as unknown.
        if (verb == "seq" && key == "notes")
            notes = value;
        else if (verb == "seq" && key == "step")
            step = p.Time(value);
        else if (verb == "seq" && key == "gate")
            gate = p.Number(value);
        else
            p.Set(v, key, value);
    }
    if (verb == "inst") {
        // Redefining a name replaces it for later lines; voices already made hold their own
        // copies.
        p.instruments[words[1]] = v;
    } else if (verb == "tone") {
        recipe.voices.push_back(v);
    } else {
        // Expansion waits until all words are read, so keys may come in any order. A step still at
        // 0 means none was given.
        if (step <= 0 || notes.empty()) p.Fail("'seq' needs notes=\"...\" and step=");
        ExpandSequence(p, v, notes, step, gate, recipe.voices);
    }
}

}  // namespace

Recipe ReadRecipe(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    Recipe recipe;
    recipe.name = file.stem().string();
    Parser p;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        p.where = file.string() + ":" + std::to_string(number);
        line.resize(CommentStart(line));
        const std::vector<std::string> words = Words(line);
        if (words.empty()) continue;
        const std::string& verb = words[0];
        // Demands exactly `count` words after the verb, so extra words are an error rather than
        // ignored.
        auto value = [&](size_t count) {
            if (words.size() != count + 1)
                p.Fail("'" + verb + "' takes " + std::to_string(count) + " value(s)");
            return count ? words[1] : std::string();
        };
        if (verb == "length")
            recipe.length = p.Time(value(1));
        else if (verb == "loop") {
            // Called only for its check that nothing follows `loop`.
            value(0);
            recipe.loop = true;
        } else if (verb == "tempo")
            p.beat = 60.0 / p.Number(value(1));
        else if (verb == "peak")
            recipe.peak = p.Number(value(1));
        else if (verb == "inst" || verb == "tone" || verb == "seq")
            ReadVoiceLine(p, words, unsigned(number), recipe);
        else
            p.Fail("unknown line '" + verb + "'");
    }
    // Checked after the last line because `loop` and `length` may come in either order.
    if (recipe.loop && recipe.length <= 0)
        throw std::runtime_error(file.string() + ": a loop needs a length");
    // Instruments alone make no voices, nor does a `seq` of rests, so such a recipe is refused.
    if (recipe.voices.empty()) throw std::runtime_error(file.string() + ": no sounds");
    return recipe;
}

}  // namespace soundgen
