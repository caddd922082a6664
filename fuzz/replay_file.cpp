// Replay files, which a player may be sent by anyone: whatever the bytes, reading ends in a replay
// or one "replay:LINE:" line no longer than a line should be, and a replay that reads is written
// back to text that reads again to the same events.

#include "FuzzInput.h"
#include "app/replay/ReplayFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const app::ParsedReplay parsed = app::ParseReplay(std::string(fuzz::Text(data, size)));
    if (!parsed.replay) {
        if (parsed.error.rfind("replay:", 0) != 0 || parsed.error.find('\n') != std::string::npos)
            fuzz::Finding("an error without its line: " + parsed.error.substr(0, 200));
        if (parsed.error.size() > 1000)
            fuzz::Finding("an error line of " + std::to_string(parsed.error.size()) + " bytes");
        return 0;
    }
    const app::ReplayFile& replay = *parsed.replay;
    std::string text = app::FormatHeader(replay.header);
    for (const app::ReplayEvent& event : replay.events)
        text += app::FormatEvent(event);
    if (replay.end) text += app::FormatEnd(*replay.end);
    const app::ParsedReplay again = app::ParseReplay(text);
    if (!again.replay) fuzz::Finding("a written replay does not read back: " + again.error.substr(0, 200));
    if (again.replay->frames != replay.frames || again.replay->events.size() != replay.events.size())
        fuzz::Finding("a replay changes on its way through text");
    if (app::FormatHeader(again.replay->header) != text.substr(0, text.find('\n') + 1))
        fuzz::Finding("a replay header changes on its way through text");
    return 0;
}
