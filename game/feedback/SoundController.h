#pragma once

#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// The one place the game plays sound through: music on its own source, effects on
/// another, object sounds on the objects' own sources. What is heard follows the
/// player's music and sound settings, read at each call. Lives for the whole app; made
/// from the template "SoundController" on first use.
class SoundController : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_PATH = "SoundController";

    // Clip names of the game's sounds (files in "AudioClip").
    static constexpr const char* GET_GOLD = "8_GoldGet";
    static constexpr const char* CELEBREATE = "9_Celebrate";
    static constexpr const char* BTN_TAP = "10_ButtonTap";
    static constexpr const char* START_GAME = "11_GameStart";
    static constexpr const char* BIRD_FLY_AWAY = "Magnet";
    static constexpr const char* CAR_MUSIC = "Car";
    static constexpr const char* DETECT_NOTHING = "se_n_question";
    static constexpr const char* SCAN = "Scan_SFX";
    static constexpr const char* WIN = "happyhappy";
    static constexpr const char* LOSE = "Lose_SFX";
    static constexpr const char* SLOW = "se_honey_a";
    static constexpr const char* SLICE_SFX = "se_Slip_a";
    static constexpr const char* CLAIM_COIN = "se_reji";
    static constexpr const char* SPEED_UP = "Screaming";
    static constexpr const char* RUN = "se_n_run_a";
    static constexpr const char* MENU = "BGM";
    static constexpr const char* GAMEPLAY = "GameplayMS";
    static constexpr const char* PLAYER_DEAD = "Doggo catch";
    static constexpr const char* CLAIM_CASE = "unlock";
    static constexpr const char* UNLOCK_CASE = "UnlockVali";
    static constexpr const char* FILL_BAR = "Filled_Bar";
    static constexpr const char* GET_ITEM = "Get_item";
    static constexpr const char* BOSS_LOSE = "catcring";
    static constexpr const char* DROP_BIN = "FallWoodenBox";
    static constexpr const char* CLICK_OBJECT_BTN = "se_switch";
    static constexpr const char* PLAYER_RUN = "happyhappy";
    static constexpr const char* SHOW_HIDDEN_OBJECT = "Meow Sound";
    static constexpr const char* CHANGE_SKIN = "sfx_changing";
    static constexpr const char* COLLECTION_SPECIAL_ITEM = "CollectSPObject";
    static constexpr const char* BUY_ITEM = "BuyItem";
    static constexpr const char* HIT_BY_OBJ_JUMP = "hit_1";
    static constexpr const char* ROCKET_CRASH = "Rocket_explosion";
    static constexpr const char* POWER_UP_ROCKET = "power_up_rocket";
    static constexpr const char* CAT_JUMP = "CatJump";
    static constexpr const char* ROCKET_FLY = "Rocket_Fly";
    static constexpr const char* ROCKET_EXIT = "Rocket_out";
    static constexpr const char* ENTER_PORTAL = "Enter-protal";

    static SoundController* Instance();

    /// Plays music by clip name; the same tune already playing goes on uninterrupted.
    void PlayBgMusicByName(std::string_view name, bool isLoop);
    /// Plays an effect once, over whatever effects already play.
    void PlayOneShotClipByName(std::string_view name);
    /// The clip, or nullptr with the error "dont exist audio clip" logged.
    engine::AudioClipPtr GetAudioClipByName(std::string_view name);
    /// Gives `source` the named clip and starts it if it is not playing.
    void PlayObjectSound(engine::AudioSource* source, std::string_view name, bool loop);
    /// Starts `source` again with the clip it holds.
    void PlayObjectSound(engine::AudioSource* source);
    void PauseBGM();
    void ResumeBGM();
    engine::AudioSource* GetSourceBgm() const { return sourceBGM.Get(); }

    engine::Ref<engine::AudioSource> sourceBGM;
    engine::Ref<engine::AudioSource> sourceSFX;

protected:
    /// Finds its two sources, the children "sourceBGM" and "sourceSFX" of the template.
    void Awake() override;

private:
    /// The last tune asked for, played when the music is switched on.
    std::string wantedBgm;
    bool wantedBgmLoop = true;

    static bool MusicOn();
    static bool SoundOn();

    static inline engine::Ref<SoundController> instance;
};

}  // namespace game
