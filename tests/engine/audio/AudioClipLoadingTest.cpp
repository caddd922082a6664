/*
 * Checks how long a sound is from its file header alone, and how AudioSystem finds clips by name
 * and by folder. Small WAV and Ogg files are built byte by byte by the helpers, with silence or
 * filler where the sound would be, and written to a folder of the test's own. ReadAudioLength is
 * tried on them directly, including cut and foreign files that must give no length. AudioSystem
 * then loads from the same kind of folder, over a backend that plays nothing.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioFileInfo.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

void Put(Bytes& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}
// Least significant byte first, whatever the machine's own order, as both RIFF and Ogg store their
// numbers.
void Put32(Bytes& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(v >> (8 * i)));
}
void Put16(Bytes& out, uint16_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
// RIFF chunks start on even offsets, so an odd body gets a padding byte that its size doesn't
// count. A body of 3 bytes is written with size 3 but takes 8 + 4 = 12 bytes, and a reader that
// skips only 11 loses its place.
void Chunk(Bytes& out, std::string_view tag, const Bytes& body) {
    Put(out, tag);
    Put32(out, uint32_t(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    if (body.size() & 1) out.push_back(0);
}

// Cases name just the fields they change. Designated initialisers have to follow the order of
// declaration, so moving a field here can break the cases below.
struct WavShape {
    uint16_t format = 1;  ///< 1 PCM, 17 IMA ADPCM
    uint16_t channels = 1;
    uint32_t rate = 22050;
    uint16_t bits = 16;
    uint32_t dataBytes = 0;
    std::optional<uint32_t> factFrames = std::nullopt;
    bool oddChunkFirst = false;
};

Bytes Wav(const WavShape& s) {
    Bytes fmt;
    Put16(fmt, s.format);
    Put16(fmt, s.channels);
    Put32(fmt, s.rate);
    // Bytes per second: the defaults give 22050 x 1 x 16 / 8 = 44100, so 22050 data bytes last
    // half a second.
    Put32(fmt, s.rate * s.channels * s.bits / 8);
    Put16(fmt, uint16_t(s.channels * s.bits / 8));
    Put16(fmt, s.bits);
    Bytes body;
    Put(body, "WAVE");
    if (s.oddChunkFirst) Chunk(body, "LIST", Bytes{1, 2, 3});
    Chunk(body, "fmt ", fmt);
    if (s.factFrames) {
        Bytes fact;
        Put32(fact, *s.factFrames);
        Chunk(body, "fact", fact);
    }
    Chunk(body, "data", Bytes(s.dataBytes, 0));
    Bytes file;
    // The file is itself one chunk whose body starts with "WAVE", so its size field comes out
    // right for whatever was put inside.
    Chunk(file, "RIFF", body);
    return file;
}

/// Two Ogg pages: the Vorbis identification header, then a last page whose granule
/// position is the stream's length in sample frames. That is all the reader looks at.
Bytes Ogg(uint32_t rate, uint64_t granule) {
    // Writes a page with a single segment, whose length is one byte in the table. The packet must
    // therefore stay under 255 bytes; the two used here have 30 and 20.
    auto page = [](Bytes& out, uint64_t position, const Bytes& packet) {
        Put(out, "OggS");
        out.push_back(0);  // version
        out.push_back(0);  // flags
        Put32(out, uint32_t(position));
        Put32(out, uint32_t(position >> 32));
        Put32(out, 1);  // serial
        Put32(out, 0);  // sequence
        Put32(out, 0);  // checksum (unchecked)
        out.push_back(1);
        out.push_back(uint8_t(packet.size()));
        out.insert(out.end(), packet.begin(), packet.end());
    };
    Bytes id;
    // The hex escape ends at the v, which is no hex digit, so this is the byte 1 followed by six
    // letters.
    Put(id, "\x01vorbis");
    Put32(id, 0);
    id.push_back(2);
    Put32(id, rate);
    Put32(id, 0);
    Put32(id, 0);
    Put32(id, 0);
    id.push_back(0);
    id.push_back(1);
    Bytes file;
    page(file, 0, id);
    page(file, granule, Bytes(20, 7));
    return file;
}

class AudioFilesTest : public ::testing::Test {
public:
    ~AudioFilesTest() override { fs::remove_all(dir); }

protected:
    AudioFilesTest() {
        // GoogleTest builds the fixture while its test is current, so the name is already known
        // here. With the process id it keeps tests running side by side out of each other's
        // folders.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() /
              ("tiptoe-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "AudioClip");
    }
    // Replaces a file of the same name. The stream is a temporary, so it is closed at the end of
    // the statement and the bytes can be read back at once. The parent folder must exist.
    fs::path Write(const std::string& relative, const Bytes& bytes) {
        fs::path path = dir / relative;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return path;
    }

    fs::path dir;
};

TEST_F(AudioFilesTest, LengthsComeFromTheHeaders) {
    struct Case {
        const char* name;
        Bytes bytes;
        std::optional<double> seconds;
    };
    // The stereo case has 4 bytes a frame, so 4410 frames at 44100 a second last 0.1 s. In the
    // compressed case the fact chunk decides: 22050 frames at 22050 a second are 1 s, whatever the
    // 6000 data bytes might suggest. For Ogg it is granule over rate, 24000 / 48000.
    const std::vector<Case> cases{
        {"pcm mono", Wav({.dataBytes = 22050}), 0.5},
        {"pcm stereo 44.1 kHz", Wav({.channels = 2, .rate = 44100, .dataBytes = 4410 * 4}), 0.1},
        {"compressed, length in the fact chunk",
         Wav({.format = 17, .bits = 4, .dataBytes = 6000, .factFrames = 22050}), 1.0},
        {"an odd-sized chunk before the format", Wav({.dataBytes = 2205 * 2, .oddChunkFirst = true}), 0.1},
        {"ogg vorbis", Ogg(48000, 24000), 0.5},
        {"ogg without a vorbis header",
         [] {
             Bytes b;
             Put(b, "OggS");
             b.resize(64);
             return b;
         }(),
         std::nullopt},
        {"a wav without data",
         [] {
             Bytes b = Wav({});
             // Keeps the RIFF header with "WAVE" (12), the format chunk's header (8) and its body
             // (16), and cuts the file just before the data chunk.
             b.resize(12 + 8 + 16);
             return b;
         }(),
         std::nullopt},
        {"not a sound", Bytes{'h', 'e', 'l', 'l', 'o'}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case goes under the same name and a neutral extension, so the kind of file has to
        // be told from its bytes.
        std::optional<double> got = engine::ReadAudioLength(Write("clip.bin", c.bytes));
        // Stops here on a mismatch, since the comparison below reads both optionals.
        ASSERT_EQ(got.has_value(), c.seconds.has_value());
        if (got) {
            EXPECT_NEAR(*got, *c.seconds, 1e-9);
        }
    }
    EXPECT_FALSE(engine::ReadAudioLength(dir / "missing.wav"));
}

TEST_F(AudioFilesTest, ClipsLoadByNameOnceAndFoldersInNameOrder) {
    Write("AudioClip/b.wav", Wav({.dataBytes = 22050}));
    // 66150 / 22050 is 3 s against the 0.5 s of b.wav, so the length tells which of the two files
    // was loaded.
    Write("AudioClip/b.ogg", Ogg(22050, 66150));
    Write("AudioClip/Doggo catch.ogg", Ogg(22050, 22050));
    Write("AudioClip/a.wav", Wav({.dataBytes = 44100}));
    Write("AudioClip/broken.wav", Bytes{'R', 'I', 'F', 'F'});
    Write("AudioClip/notes.txt", Bytes{'x'});
    engine::AudioSystem audio(std::make_unique<engine::NullAudioBackend>(), dir);

    engine::AudioClipPtr b = audio.LoadClip("AudioClip/b");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->name(), "b");
    EXPECT_DOUBLE_EQ(b->length(), 0.5);  // the .wav wins over the .ogg
    // Equal pointers: a second load hands back the same clip instead of reading the file again.
    EXPECT_EQ(audio.LoadClip("AudioClip/b"), b);
    EXPECT_EQ(audio.LoadClip("AudioClip/nothing"), nullptr);
    EXPECT_EQ(audio.LoadClip("AudioClip/broken"), nullptr);

    std::vector<std::string> names;
    for (const auto& clip : audio.LoadFolder("AudioClip"))
        names.push_back(clip->name());
    // Plain byte order puts the capital D before the small letters. The two files called b give
    // one clip, and the broken sound and the text file are left out without spoiling the rest.
    EXPECT_EQ(names, (std::vector<std::string>{"Doggo catch", "a", "b"}));
    EXPECT_TRUE(audio.LoadFolder("NoSuchFolder").empty());
}

}  // namespace
