#include "app/replay/ReplayPlayer.h"

#include <cstdio>
#include <vector>

#include "app/Application.h"
#include "app/ScratchFolder.h"
#include "app/replay/ContentHash.h"
#include "app/replay/ReplayFile.h"
#include "app/replay/TimeZone.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/FileRead.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Printable.h"
#include "engine/platform/Resources.h"

namespace app {
namespace {

/// Far more than hours of recorded input; a larger file is no replay.
constexpr std::size_t MAX_REPLAY_BYTES = 256u << 20;

int Refuse(const std::string& why) {
    std::fprintf(stderr, "tiptoe: %s\n", why.c_str());
    return REPLAY_REFUSED;
}

/// The recorded run's options, with what the replay's own command line decides.
std::optional<Options> RunOptions(const ReplayHeader& header, const Options& given, std::string& error) {
    std::vector<const char*> argv{"tiptoe"};
    for (const std::string& arg : header.args) argv.push_back(arg.c_str());
    ParseResult recorded = ParseOptions(static_cast<int>(argv.size()), argv.data());
    if (!recorded.options) {
        error = "the replay's command line is refused: " + recorded.error;
        return std::nullopt;
    }
    Options run = *recorded.options;
    run.headless = given.headless;
    run.mute = given.mute || run.mute;
    run.assetsDir = given.assetsDir;
    run.screenshot = given.screenshot;
    run.seed = header.seed;
    run.script.reset();
    run.frames.reset();
    run.replay.reset();
    return run;
}

/// What differs between the run and its replay, or "" when nothing does.
std::string Differences(const ReplayEnd& recorded, const ReplayEnd& replayed) {
    std::vector<std::string> what;
    if (replayed.frames != recorded.frames) {
        what.push_back("the run had " + std::to_string(recorded.frames) + " frames, the replay " +
                       std::to_string(replayed.frames));
    }
    if (replayed.record != recorded.record) what.push_back("the player record");
    if (replayed.lastFrame != recorded.lastFrame) what.push_back("the last frame");
    std::string line;
    for (size_t i = 0; i < what.size(); ++i) line += (i == 0 ? "" : i + 1 == what.size() ? " and " : ", ") + what[i];
    return line;
}

}  // namespace

int PlayReplay(const Options& options) {
    // Only a regular file of sane size: a folder, a FIFO or a device is refused, not read forever.
    const engine::FileText text = engine::ReadRegularFile(*options.replay, MAX_REPLAY_BYTES);
    if (!text.text) return Refuse("cannot read the replay " + text.error);
    ParsedReplay parsed = ParseReplay(*text.text);
    if (!parsed.replay) return Refuse(parsed.error);
    const ReplayFile& replay = *parsed.replay;
    const ReplayHeader& header = replay.header;
    if (header.version != engine::APP_VERSION) {
        return Refuse("the replay was recorded by version " + engine::Printable(header.version) +
                      ", this is " + engine::APP_VERSION);
    }
    const std::string content = KnownContentHash(options.assetsDir ? std::filesystem::path(*options.assetsDir) : engine::Resources::DefaultRoot());
    if (header.content != content) {
        return Refuse("the replay was recorded with other content (" + engine::Printable(header.content) +
                      ", these assets are " + (content.empty() ? "unreadable" : content) + ")");
    }
    std::string error;
    std::optional<Options> run = RunOptions(header, options, error);
    if (!run) return Refuse(error);

    // The run starts from the record it found, in a folder of its own: the player's is left alone.
    std::optional<ScratchFolder> scratch;
    try {
        scratch.emplace("replay");
    } catch (const std::filesystem::filesystem_error& e) {
        return Refuse(std::string("cannot play the replay: ") + e.what());
    }
    const ScratchFolder& data = *scratch;
    {
        engine::PreferenceStore store(data.path());
        for (const auto& [key, value] : header.record) store.SetString(key, value);
        if (!store.Save()) return Refuse("cannot write the replay's player record");
    }
    run->dataDir = data.path().string();
    // Days and their ends fall where they fell for the player.
    if (UtcOffset(header.clock) != header.utcOffset) UseFixedUtcOffset(header.utcOffset);

    Application app(*run, &replay);
    int status = app.Run();
    if (!app.ending()) return status;  // it could not start, and said why
    const ReplayEnd& ending = *app.ending();
    if (!replay.end) {
        std::printf("replay: the file ends at frame %lld, before its run ended; played that far\n",
                    static_cast<long long>(replay.frames));
        return status;
    }
    std::string differs = Differences(*replay.end, ending);
    if (!differs.empty()) {
        std::printf("replay: differs from its run at the end (frame %lld): %s\n",
                    static_cast<long long>(ending.frames), differs.c_str());
        return REPLAY_DIFFERS;
    }
    std::printf("replay: %lld frames, the same player record and last frame as its run\n",
                static_cast<long long>(ending.frames));
    return status;
}

}  // namespace app
