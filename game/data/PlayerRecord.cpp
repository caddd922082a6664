/*
 * Turns stored text into a player record in two passes. The JSON reader first fills a record that
 * starts from its defaults and lists the values it could not use. The mender then walks the filled
 * record and replaces values that were read but lie outside their range. Both passes report into
 * the caller's list, the reader's lines first.
 */
#include "game/data/PlayerRecord.h"

#include "engine/serial/Json.h"

#include <cstdint>

namespace game {
namespace {

// Brings values that read but make no sense back into range, one line per field it touches.
class Mender {
public:
    explicit Mender(std::vector<std::string>& problems) : problems(problems) {}

    // `Int` is deduced from both `value` and `low`, so the two must have the same type: a plain 0
    // suits the 32-bit fields, while a 64-bit field would need a 64-bit bound.
    template <typename Int>
    void AtLeast(const std::string& key, Int& value, Int low) {
        if (value >= low) return;
        // Built before the assignment because it quotes the old value: a `usaLevel` of -3 gives
        // "-3 is below 1; read as 1".
        Note(key,
             std::to_string(value) + " is below " + std::to_string(low) + "; read as " + std::to_string(low));
        value = low;
    }

    void Region(const std::string& key, MapRegion& map) {
        if (IsMapRegion(map)) return;
        Note(key, std::to_string(static_cast<std::int32_t>(map)) + " is no region; read as USA");
        map = MapRegion::USA;
    }

    void Effect(const std::string& key, VFXType& type) {
        const auto raw = static_cast<std::int32_t>(type);
        // The test relies on None and Trail being the lowest and highest effects; one numbered
        // above Trail would be reset to None on every read until this bound is moved.
        if (raw >= static_cast<std::int32_t>(VFXType::None) &&
            raw <= static_cast<std::int32_t>(VFXType::Trail))
            return;
        Note(key, std::to_string(raw) + " is no effect; kept the default");
        type = VFXType::None;
    }

    void Status(const std::string& key, SaveDataItem::ItemStatus& status) {
        using ItemStatus = SaveDataItem::ItemStatus;
        const auto raw = static_cast<std::int32_t>(status);
        if (raw >= static_cast<std::int32_t>(ItemStatus::Locked) &&
            raw <= static_cast<std::int32_t>(ItemStatus::HasUsed))
            return;
        Note(key, std::to_string(raw) + " is no item status; read as " +
                      std::to_string(static_cast<std::int32_t>(ItemStatus::HasClaim)));
        // An entry in the collection stands for an item that is not locked, so an unreadable
        // status such as 7 leaves the player owning it, marked as new, instead of taking it away.
        status = ItemStatus::HasClaim;
    }

    /// A stored moment, in Unix seconds: from 1970 to the end of year 9999, as the clock goes.
    void Time(const std::string& key, std::int64_t& seconds) {
        constexpr std::int64_t LAST = 253402300799;
        // A moment stored in milliseconds, such as 1700000000000, lies above LAST and becomes 0,
        // the value these fields have before anything has happened.
        if (seconds >= 0 && seconds <= LAST) return;
        Note(key, std::to_string(seconds) + " is no time; read as 0");
        seconds = 0;
    }

    void DayOfYear(const std::string& key, std::int32_t& day) {
        // 0 passes although no day has that number: it is the default before a login has been
        // counted.
        if (day >= 0 && day <= 366) return;
        Note(key, std::to_string(day) + " is out of range [0, 366]; kept the default");
        day = 0;
    }

private:
    void Note(const std::string& key, const std::string& what) {
        problems.push_back("key \"" + key + "\": " + what);
    }

    // Held by reference, so the list must outlive the mender; lines are appended after those
    // already in it.
    std::vector<std::string>& problems;
};

// Names one entry of a list for the report: "collections", 2 and "status" give
// "collections[2].status".
std::string At(const char* list, std::size_t index, const char* field) {
    return std::string(list) + "[" + std::to_string(index) + "]." + field;
}

void Mend(PlayerData& data, Mender& mend) {
    mend.AtLeast("gold", data.gold, 0);
    mend.Region("map", data.map);
    mend.AtLeast("franceLevel", data.franceLevel, 1);
    mend.AtLeast("japanLevel", data.japanLevel, 1);
    mend.AtLeast("usaLevel", data.usaLevel, 1);
    for (std::size_t i = 0; i < data.collections.size(); ++i) {
        mend.Status(At("collections", i, "status"), data.collections[i].status);
        mend.Time(At("collections", i, "claimCoinCatTime"), data.collections[i].claimCoinCatTime);
    }
    // -1 is the count before the first login day.
    mend.AtLeast("dayLoginCount", data.dayLoginCount, -1);
    mend.DayOfYear("lastDayLogin", data.lastDayLogin);
    mend.AtLeast("lastDateLogin", data.lastDateLogin, 0);
    mend.AtLeast("unclaimedWinGold", data.unclaimedWinGold, 0);
    mend.AtLeast("buyShopCount", data.buyShopCount, 0);
    mend.Time("timeCdWatchAds", data.timeCdWatchAds);
    mend.Effect("vfxType", data.vfxType);
    mend.AtLeast("curLevelSkin", data.curLevelSkin, 0);
    mend.Time("timeCdEvent", data.timeCdEvent);
    for (std::size_t i = 0; i < data.playerEventDatas.size(); ++i)
        mend.AtLeast(At("playerEventDatas", i, "value"), data.playerEventDatas[i].value, 0);
    mend.AtLeast("besScoreEndlessMode", data.besScoreEndlessMode, 0);
    for (std::size_t i = 0; i < data.levelCollectedGift.size(); ++i)
        mend.Region(At("levelCollectedGift", i, "map"), data.levelCollectedGift[i].map);
    for (std::size_t i = 0; i < data.achievementPlayerDataList.size(); ++i)
        mend.AtLeast(At("achievementPlayerDataList", i, "value"), data.achievementPlayerDataList[i].value, 0);
    mend.AtLeast("watchAddsUnlockMapCount", data.watchAddsUnlockMapCount, 0);
}

}  // namespace

std::optional<PlayerData> ReadPlayerRecord(std::string_view text, std::vector<std::string>& problems) {
    // Holds the declared defaults, which is what a skipped field still has after the read.
    PlayerData data;
    std::vector<std::string> skipped;
    engine::JsonReadOptions options;
    options.skipped = &skipped;
    std::string error;
    // On failure the lines gathered in `skipped` are dropped, so the caller gets just the one
    // error.
    if (!engine::ReadJson(text, data, &error, options)) {
        problems.push_back(error);
        return std::nullopt;
    }
    for (std::string& line : skipped)
        problems.push_back(line + "; kept the default");
    Mender mender(problems);
    // Has to follow the read, since it checks the values the text supplied.
    Mend(data, mender);
    return data;
}

}  // namespace game
