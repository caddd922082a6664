#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/services/TestAdStage.h"

namespace engine {

class GameObject;
class Text;

/// The full-screen overlay of a desktop test advert. While it shows, the app is suspended
/// (Engine::SetSuspended) and only this screen runs, on real time. A plain advert offers
/// "closeBtn" at once; a rewarded one counts down on "countdownTxt" and offers "skipBtn"
/// (closing early pays nothing) until the time is up, then pays and offers "closeBtn".
class TestAdvertScreen final : public Behaviour {
public:
    /// What one showing reports back.
    struct Showing {
        bool rewarded = false;
        std::string unitId;
        std::function<void()> onImpression;
        std::function<void()> onEarned;
        std::function<void()> onClosed;
    };

    TestAdvertScreen() { updatesWhileSuspended = true; }

    /// Covers the screen with one advert in `settings`' mode.
    void Begin(Showing showing, const TestAdSettings& settings);
    /// Closes the advert (as its close or skip button does): the app resumes, then
    /// `onClosed` runs.
    void Close();

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowButtons();

    Showing showing_;
    TestAdSettings::Mode mode_ = TestAdSettings::Mode::Complete;
    float remaining_ = 0;
    bool impressed_ = false;
    bool earned_ = false;
    Ref<GameObject> closeBtn_;
    Ref<GameObject> skipBtn_;
    Ref<GameObject> rewardedNote_;
    Ref<Text> countdownTxt_;
    Ref<Text> unitTxt_;
};

}  // namespace engine
