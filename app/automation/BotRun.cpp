#include "app/automation/BotRun.h"

#include "engine/core/Engine.h"
#include "engine/platform/Input.h"
#include "game/data/DataManager.h"
#include "game/play/GameplayController.h"

namespace app {
namespace {

/// Game seconds a run may take to begin after the command: the start button's fade.
constexpr double SECONDS_TO_BEGIN = 10;
/// What an endless run the bot has let go may still take before the cat is caught.
constexpr double SECONDS_TO_BE_CAUGHT = 120;

}  // namespace

BotRun::BotRun(engine::Engine& engine, LevelBot::Aim aim, double seconds, double frameSeconds)
    : engine_(engine), aim_(aim), seconds_(seconds), frameSeconds_(frameSeconds) {}

BotRun::State BotRun::Fail(const std::string& what) {
    engine_.input().Release();
    failure_ = what;
    return State::Failed;
}

BotRun::State BotRun::BeforeFrame() {
    game::GameplayController* run = game::GameplayController::Instance();
    if (!bot_) {
        if (!run || !run->isPlaying()) {
            waited_ += frameSeconds_;
            return waited_ > SECONDS_TO_BEGIN ? Fail("no run under way") : State::Playing;
        }
        bot_.emplace(engine_, aim_);
    }
    if (!run) return Fail("the run's scene is gone");
    if (run->hasFinish() || run->hasLose()) {
        engine_.input().Release();
        return State::Over;
    }
    const bool endless = game::DataManager::Instance()->gameplayMode == game::GameplayMode::Endless;
    played_ += frameSeconds_;
    if (endless && played_ > seconds_) {
        if (played_ > seconds_ + SECONDS_TO_BE_CAUGHT) return Fail("the endless run went on after the bot let go");
        bot_->LetGo();
    } else if (played_ > seconds_) {
        return Fail("the run was not over after " + std::to_string(static_cast<int>(seconds_)) + " s");
    }
    bot_->Step();
    return State::Playing;
}

}  // namespace app
