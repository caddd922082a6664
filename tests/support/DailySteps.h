#pragma once

#include <string>

namespace testsupport {

/// Script steps of the home screen's daily login rewards, for scenario tests that play days.

/// Waits for the home screen after start-up.
inline constexpr const char* HOME = "wait-until homeScreenPanel/startBtn active 15\n";
/// The daily list's tiles, by item id after it.
inline constexpr const char* DAILY = "dailyRewardPopup/targetFx/rewardParent/dailyReward";
/// The first rewarded advert at seed 7 finds no fill; the retry comes 15 s later.
inline constexpr const char* ADVERT_READY = "wait 16\n";

/// Moves the clock to `day` of March at 10:00 while the home screen is shown; the login item
/// of that day, when one is due, unlocks, its popup runs and closes by itself, and the reward
/// panel offers it; the player declines there, to claim it from the list.
inline std::string NextDay(int day, const std::string& unlocked) {
    std::string script = "clock 2026-03-" + std::string(day < 10 ? "0" : "") + std::to_string(day) +
                         "T10:00:00\n"
                         "wait 0.1\n";
    if (unlocked.empty()) return script + "expect startUnlockDailyPopup inactive\n";
    return script + "expect startUnlockDailyPopup active\n" +
           "expect startUnlockDailyPopup/targetFx/nameTxt text=" + unlocked +
           "\n"
           "wait-until startUnlockDailyPopup/targetFx/info active 3\n"
           "wait-until startUnlockDailyPopup inactive 3\n"
           "wait-until rewardPanel active 2\n"
           "expect rewardPanel/nameTxt text=" +
           unlocked +
           "\n"
           "wait-until rewardPanel/noThanksBtn active 3\n"
           "click rewardPanel/noThanksBtn\n"
           "wait-until rewardPanel inactive 2\n"
           "expect homeScreenPanel/dailyRewardBtn/notifiIcon active\n";
}

/// Opens the list, claims item `id` for an advert, closes the list and checks the badge.
inline std::string ClaimDaily(int id, const std::string& badgeAfter) {
    const std::string tile = DAILY + std::to_string(id);
    return "click homeScreenPanel/dailyRewardBtn\n"
           "expect " +
           tile +
           "/adsIcon active\n"
           "click " +
           tile +
           "\n"
           "wait-until " +
           tile +
           "/checkedIcon active 5\n"
           "expect " +
           tile +
           "/adsIcon inactive\n"
           "click dailyRewardPopup/targetFx/confirmBtn\n"
           "wait 0.5\n"
           "expect homeScreenPanel/dailyRewardBtn/notifiIcon " +
           badgeAfter + "\n";
}

}  // namespace testsupport
