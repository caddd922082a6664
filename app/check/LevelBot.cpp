#include "app/check/LevelBot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "game/data/DataManager.h"
#include "game/play/Enermy.h"
#include "game/play/GameplayController.h"
#include "game/play/GameplayTravelController.h"
#include "game/play/PhysicsLayers.h"
#include "game/play/PlayerController.h"
#include "game/play/objects/ActivationObject.h"
#include "game/play/objects/AutoActivationObject.h"
#include "game/play/objects/JumpObject.h"
#include "game/play/objects/SliceObject.h"
#include "game/play/objects/SlipObject.h"
#include "game/ui/TutType.h"

namespace app {
namespace {

/// Where the pointer goes, in world x from the cat: well clear of it either side.
constexpr float LEFT_OF_CAT = -2.0f;
constexpr float RIGHT_OF_CAT = 2.0f;
/// Seconds of safety the bot keeps on every timing it plans.
constexpr float MARGIN = 0.08f;
/// The soonest a tap's release follows its press, seconds: within the next frame.
constexpr double RELEASE_AFTER = 1e-6;
/// Dry ground the bot wants between a seated cat and slippery ground ahead, world units.
constexpr float SLIP_CLEARANCE = 0.1f;
/// One jump of the cat, from its template.
struct JumpShape {
    float height, up, down;  ///< world units; seconds to the top, and back to the ground
};

struct WorldBox {
    float left, right, bottom, top;
};

/// The collider's extent in the world; rotation is left out (nothing on the street turns).
std::optional<WorldBox> BoxOf(const engine::Collider2D& collider) {
    const engine::Transform* t = collider.gameObject()->transform();
    const engine::Vec3 p = t->position();
    const engine::Vec3 s = t->lossyScale();
    const float cx = p.x + collider.offset.x * s.x, cy = p.y + collider.offset.y * s.y;
    float hx = 0, hy = 0;
    if (const auto* box = dynamic_cast<const engine::BoxCollider2D*>(&collider)) {
        hx = box->size.x * std::abs(s.x) / 2;
        hy = box->size.y * std::abs(s.y) / 2;
    } else if (const auto* circle = dynamic_cast<const engine::CircleCollider2D*>(&collider)) {
        hx = hy = circle->radius * std::max(std::abs(s.x), std::abs(s.y));
    } else {
        return std::nullopt;
    }
    return WorldBox{cx - hx, cx + hx, cy - hy, cy + hy};
}

/// Where the object's colliders that are in the world stand now.
std::vector<WorldBox> BoxesOf(const game::Object& object) {
    std::vector<engine::Collider2D*> colliders;
    object.gameObject()->GetComponentsInChildren(colliders, false);
    std::vector<WorldBox> boxes;
    for (const engine::Collider2D* collider : colliders) {
        if (!collider->isInWorld()) continue;
        if (std::optional<WorldBox> box = BoxOf(*collider)) boxes.push_back(*box);
    }
    return boxes;
}

/// Height of the cat's feet above the ground `since` seconds after a tap made at height
/// `base`: the jump eases out up to `jump.height` higher, then eases in back to the ground.
float AfterTap(const JumpShape& jump, float base, float since) {
    if (since < jump.up) {
        const float u = 1 - since / jump.up;
        return base + jump.height * (1 - u * u);
    }
    const float u = (since - jump.up) / jump.down;
    return u < 1 ? (base + jump.height) * (1 - u * u) : 0.0f;
}

/// Height at `t` (seconds from now) for the taps at `taps` (seconds from now, ascending),
/// each one a new jump from wherever the last one had brought the cat.
float HeightAt(const JumpShape& jump, const std::vector<float>& taps, float t) {
    float base = 0, start = 0;
    bool flying = false;
    for (float tap : taps) {
        if (tap > t) break;
        base = flying ? AfterTap(jump, base, tap - start) : 0.0f;
        start = tap;
        flying = true;
    }
    return flying ? AfterTap(jump, base, t - start) : 0.0f;
}

/// Whether the taps keep the feet at least `height` up from `from` to `to` seconds from now.
bool Clears(const JumpShape& jump, const std::vector<float>& taps, float from, float to, float height) {
    constexpr int SAMPLES = 16;
    for (int i = 0; i <= SAMPLES; ++i) {
        const float t = from + (to - from) * static_cast<float>(i) / SAMPLES;
        if (HeightAt(jump, taps, t) < height) return false;
    }
    return true;
}

/// `taps` with one more tap `at` seconds from now.
std::vector<float> With(std::vector<float> taps, float at) {
    taps.push_back(at);
    return taps;
}

/// The street the run lays out now: its level, or in endless mode the street drawn last.
game::Level& CurrentStreet(game::GameplayController& run) {
    return game::DataManager::Instance()->gameplayMode == game::GameplayMode::Endless ? run.curEndlessLv
                                                                                      : run.curLevelData;
}

/// Where the street of CurrentStreet ends, in the run's distance.
float StreetEnd(const game::GameplayController& run) {
    return game::DataManager::Instance()->gameplayMode == game::GameplayMode::Endless
               ? run.endlessLvStart + run.curEndlessLv.totalDistance
               : run.curLevelData.totalDistance;
}

}  // namespace

LevelBot::LevelBot(engine::Engine& engine, Aim aim) : LevelBot(engine, aim, Lateness{}) {}

LevelBot::LevelBot(engine::Engine& engine, Aim aim, Lateness lateness)
    : engine_(engine), aim_(aim), lateness_(lateness), draw_(lateness.seed) {}

void LevelBot::Step() {
    clock_ += engine::Time::unscaledDeltaTime();
    Flush();
    // What the hand is still doing comes first: a tap's release, or a press on its way.
    if (!pending_.empty()) return;
    if (auto* travel = engine::FindObjectOfType<game::GameplayTravelController>()) return StepBonus(*travel);
    game::GameplayController* run = game::GameplayController::Instance();
    game::PlayerController* cat = run->street.playerController.Get();
    if (!cat || !cat->gameObject()->activeInHierarchy() || run->hasFinish() || run->hasLose()) return;
    // A run taken over part way, like one back from a bonus street, has scans behind it.
    const bool skipBehind = onBonusStreet_ || run != run_;
    if (run != run_) {
        run_ = run;
        objectsSeen_ = 0;
        onStreet_.clear();
    }
    // Each endless street brings its own scan list.
    if (run->endlessLvStart != streetStart_) {
        streetStart_ = run->endlessLvStart;
        nextScan_ = 0;
        watch_ = Watch::Idle;
    }
    if (skipBehind) {
        onBonusStreet_ = false;
        SkipScansBehind(*run);
    }
    NoteJumps(*cat);
    if (!run->isPlaying() || engine::Time::timeScale() == 0) return;
    if (game::PlayerController::ShowingTutorial(game::TutType::Jump)) return Tap(RIGHT_OF_CAT);
    if (game::PlayerController::ShowingTutorial(game::TutType::Hide)) return Hold(LEFT_OF_CAT);
    if (aim_ == Aim::Lose) return Release();

    FollowScanList(*run);
    catSpeed_ = cat->speedMove;
    std::optional<WorldBox> body = cat->coll ? BoxOf(*cat->coll) : std::nullopt;
    if (!body) return;
    const Span span{body->left, body->right};
    const Street street = Look(ObjectsOnStreet(*run), span, cat->isMoving ? catSpeed_ : 0.0f);

    if (cat->IsOnVehicle()) return Release();
    if (WantsToSit(*run, street, span)) {
        if (!holding_) NoteHideWindow(street, span);
        return Hold(LEFT_OF_CAT);
    }
    if (holding_) return Release();
    if (ShouldJump(*cat, street, span, body->bottom)) Tap(RIGHT_OF_CAT);
}

void LevelBot::StepBonus(game::GameplayTravelController& travel) {
    onBonusStreet_ = true;
    game::PlayerController* cat = travel.street.playerController.Get();
    if (!cat || !cat->gameObject()->activeInHierarchy() || travel.isInPortal() || travel.hasFinish()) return;
    Release();
    if (!travel.isPlaying()) return Tap(RIGHT_OF_CAT);
    NoteJumps(*cat);
    if (engine::Time::timeScale() == 0) return;
    Dodge(*cat, travel.street.objects);
}

void LevelBot::Dodge(const game::PlayerController& cat,
                     const std::vector<engine::Ref<game::Object>>& objects) {
    catSpeed_ = cat.speedMove;
    std::optional<WorldBox> body = cat.coll ? BoxOf(*cat.coll) : std::nullopt;
    if (!body) return;
    const Span span{body->left, body->right};
    if (ShouldJump(cat, Look(objects, span, cat.isMoving ? catSpeed_ : 0.0f), span, body->bottom))
        Tap(RIGHT_OF_CAT);
}

void LevelBot::SkipScansBehind(game::GameplayController& run) {
    const game::Enermy* watcher = run.enermy.Get();
    if (!watcher || watch_ == Watch::Sweep) return;
    watch_ = watcher->isScanning ? Watch::Scanning : Watch::Idle;
    const std::vector<std::vector<float>>& scans = CurrentStreet(run).EnermyData();
    while (nextScan_ < scans.size() && !scans[nextScan_].empty() &&
           scans[nextScan_][0] + watcher->distanceDetected + watcher->curLvDistanceTraveled <
               run.DistanceTraveled())
        ++nextScan_;
}

const std::vector<engine::Ref<game::Object>>& LevelBot::ObjectsOnStreet(const game::GameplayController& run) {
    // An object sent back to its pool leaves the street's layer (it may come back as another
    // entry); one only hidden stays on the layer, and Look passes it over.
    const auto onLayer = [&run](const engine::Ref<game::Object>& ref) {
        const game::Object* object = ref.Get();
        return object && run.street.obTrf && object->transform()->parent() == run.street.obTrf;
    };
    std::erase_if(onStreet_, [&](const engine::Ref<game::Object>& ref) { return !onLayer(ref); });
    // A list that shrank is a new one (a run started over).
    if (run.street.objects.size() < objectsSeen_) {
        objectsSeen_ = 0;
        onStreet_.clear();
    }
    for (; objectsSeen_ < run.street.objects.size(); ++objectsSeen_) {
        if (onLayer(run.street.objects[objectsSeen_])) onStreet_.push_back(run.street.objects[objectsSeen_]);
    }
    return onStreet_;
}

void LevelBot::NoteJumps(const game::PlayerController& cat) {
    // The jump started as the last frame began.
    const float frame = engine::Time::deltaTime();
    now_ += frame;
    if (!cat.IsJumping()) taps_.clear();
    while (static_cast<int>(taps_.size()) < cat.jumpCount) taps_.push_back(now_ - frame);
}

void LevelBot::FollowScanList(game::GameplayController& run) {
    game::Enermy* watcher = run.enermy.Get();
    if (!watcher || watch_ == Watch::Sweep) return;
    if (watch_ == Watch::Seeking && watcher->isScanning) watch_ = Watch::Scanning;
    if (watch_ == Watch::Scanning && !watcher->isScanning) watch_ = Watch::Idle;
    if (watch_ != Watch::Idle) return;
    const std::vector<std::vector<float>>& scans = CurrentStreet(run).EnermyData();
    while (nextScan_ < scans.size()) {
        const std::vector<float>& scan = scans[nextScan_];
        if (scan.size() < 3) {
            ++nextScan_;
            continue;
        }
        const float trigger = scan[0] + watcher->distanceDetected + watcher->curLvDistanceTraveled;
        if (run.DistanceTraveled() < trigger) return;
        ++nextScan_;
        const float kind = scan[2];
        if (kind == 0 || kind == -2) continue;  // a feint: the watcher wakes and looks at nothing
        watch_ = kind < 0 ? Watch::Sweep : Watch::Seeking;
        return;
    }
}

bool LevelBot::WantsToSit(game::GameplayController& run, const Street& street, Span cat) const {
    const float lead = catSpeed_ * 3 * engine::Time::fixedDeltaTime();
    switch (watch_) {
        case Watch::Idle:
            return false;
        case Watch::Seeking:
        case Watch::Scanning:
            return holding_ || (Sheltered(street, cat, lead) && (!Late() || AtSeatMiddle(street, cat)));
        case Watch::Sweep:
            if (!Sheltered(street, cat, holding_ ? 0 : lead)) return false;
            return !SweepAllowsRunning(run, street, cat);
    }
    return false;
}

bool LevelBot::SweepAllowsRunning(game::GameplayController& run, const Street& street, Span cat) const {
    const game::Enermy* watcher = run.enermy.Get();
    if (!watcher->scanLoop || !watcher->scanCooldown) return false;
    // The cover this cat sits behind now does not count: it needs the next one.
    Street ahead = street;
    std::erase_if(ahead.cover, [&](const Span& s) { return s.left <= cat.left; });
    float distance = DistanceToShelter(ahead, cat);
    distance = std::min(distance, StreetEnd(run) - run.DistanceTraveled());
    return distance / std::max(catSpeed_, 0.1f) + MARGIN * 2 < watcher->scanCooldownTime;
}

bool LevelBot::ShouldJump(const game::PlayerController& player, const Street& street, Span cat,
                          float catBottom) {
    const float lifted = player.transform()->localPosition().y - player.startPosY;
    const float ground = catBottom - lifted;
    const bool canTap = player.jumpCount < player.limitJumpCount;
    const float frame = engine::Time::fixedDeltaTime();
    const JumpShape jump{player.forceJump, player.timeJumpUp, player.timeJumpDown};
    // The taps of the jump under way, in seconds from now.
    std::vector<float> flight;
    for (float tap : taps_) flight.push_back(tap - now_);
    for (const Hazard& hazard : street.hazards) {
        if (hazard.span.right < cat.left || !canTap) continue;
        const float speed = std::max(hazard.closingSpeed, 0.5f);
        const float in = std::max(0.0f, (hazard.span.left - cat.right) / speed - MARGIN / 2);
        const float out = (hazard.span.right - cat.left) / speed + MARGIN / 2;
        const float height = hazard.top - ground + 0.05f;
        if (Clears(jump, flight, in, out, height)) continue;
        if (Late()) {
            // One more tap, at any frame from now until the obstacle arrives.
            float first = -1, last = -1;
            for (float t = 0; t <= in && flight.size() < static_cast<size_t>(player.limitJumpCount); t += frame) {
                if (!Clears(jump, With(flight, t), in, out, height)) continue;
                if (first < 0) first = t;
                last = t;
            }
            if (first >= 0) {
                if (!AtJumpMiddle(hazard, cat, first, last)) continue;
                NoteJumpWindow(player, hazard, cat, ground);
                return true;
            }
        }
        // Tap at the last frame that still clears it: it leaves the most jump for what follows.
        // A press now takes effect in the coming frame; the plan keeps a few frames in hand.
        const std::vector<float> plans[] = {With(flight, frame), With(With(flight, frame), frame + jump.up)};
        for (const std::vector<float>& plan : plans) {
            if (plan.size() > static_cast<size_t>(player.limitJumpCount)) continue;
            if (!Clears(jump, plan, in, out, height)) continue;
            std::vector<float> later = plan;
            for (size_t i = flight.size(); i < later.size(); ++i) later[i] += 3 * frame;
            if (!Clears(jump, later, in, out, height)) {
                NoteJumpWindow(player, hazard, cat, ground);
                return true;
            }
            break;
        }
        if (in < 2 * frame) {  // nothing clears it: a jump is the best left
            NoteJumpWindow(player, hazard, cat, ground);
            return true;
        }
    }
    return false;
}

LevelBot::Street LevelBot::Look(const std::vector<engine::Ref<game::Object>>& objects, Span cat, float pace) {
    Street street;
    // Sliding ground under the cat pushes the whole street back towards it.
    for (const engine::Ref<game::Object>& ref : objects) {
        const game::Object* object = ref.Get();
        if (!object || !object->isActiveAndEnabled()) continue;
        const auto* slide = dynamic_cast<const game::SliceObject*>(object);
        const auto* slip = dynamic_cast<const game::SlipObject*>(object);
        if (!slide && !(slip && pace == 0)) continue;
        for (const WorldBox& box : BoxesOf(*object)) {
            if (box.left < cat.right && box.right > cat.left) pace -= slide ? slide->sliceSpeed : slip->sliceSpeed;
        }
    }
    for (const engine::Ref<game::Object>& ref : objects) {
        if (const game::Object* object = ref.Get(); object && object->isActiveAndEnabled())
            AddObject(*object, pace, street);
    }
    return street;
}

void LevelBot::AddObject(const game::Object& object, float pace, Street& street) {
    std::vector<engine::Collider2D*> colliders;
    object.gameObject()->GetComponentsInChildren(colliders, false);
    const auto* obstacle = dynamic_cast<const game::JumpObject*>(&object);
    const bool slippery =
        dynamic_cast<const game::SlipObject*>(&object) || dynamic_cast<const game::SliceObject*>(&object);
    // Switches and traps hold their cover back until they go off: the bot counts on it.
    const bool dropsCover = dynamic_cast<const game::ActivationObject*>(&object) ||
                            dynamic_cast<const game::AutoActivationObject*>(&object);
    // A rolling obstacle comes at its own speed on top of the street's.
    const float closing = pace + (obstacle ? obstacle->speedMove : 0.0f);
    Shelter shelter{"cover", &object, std::nullopt};
    if (dynamic_cast<const game::ActivationObject*>(&object)) {
        shelter.kind = "switch";
        // The seated cat has to be on the switch's button, not only under the cover it drops.
        for (const engine::Collider2D* collider : colliders) {
            std::optional<WorldBox> box = BoxOf(*collider);
            if (box && collider->layer != game::PhysicsLayers::COVER) shelter.press = Span{box->left, box->right};
        }
    } else if (dynamic_cast<const game::AutoActivationObject*>(&object)) {
        shelter.kind = "trap";
    }
    for (const engine::Collider2D* collider : colliders) {
        std::optional<WorldBox> box = BoxOf(*collider);
        if (!box) continue;
        const Span span{box->left, box->right};
        if (collider->layer == game::PhysicsLayers::COVER) {
            if (collider->isInWorld() || dropsCover) {
                street.cover.push_back(span);
                street.shelters.push_back(shelter);
            }
            continue;
        }
        if (!collider->isInWorld()) continue;
        if (obstacle) street.hazards.push_back({span, box->top, closing, &object});
        if (slippery) street.slippery.push_back(span);
    }
}

bool LevelBot::Sheltered(const Street& street, Span cat, float lead) {
    // The street comes on a little after the press: slippery ground that close ahead would be
    // under the seated cat and slide it back out of its cover.
    const auto overlaps = [&](const Span& s) {
        return s.left < cat.right + lead + SLIP_CLEARANCE && s.right > cat.left;
    };
    if (std::any_of(street.slippery.begin(), street.slippery.end(), overlaps)) return false;
    return std::any_of(street.cover.begin(), street.cover.end(), [&](const Span& s) {
        return s.left <= cat.left && s.right - lead >= cat.right;
    });
}

float LevelBot::DistanceToShelter(const Street& street, Span cat) {
    float best = std::numeric_limits<float>::infinity();
    for (const Span& s : street.cover) {
        if (s.right - s.left < cat.right - cat.left) continue;
        best = std::min(best, std::max(0.0f, s.left - cat.left));
    }
    return best;
}

void LevelBot::Hold(float worldX) {
    if (holding_) return;
    pending_.push_back({Due(), true, worldX});
    holding_ = true;
    Flush();
}

void LevelBot::Tap(float worldX) {
    if (holding_) return Release();
    const double press = Due();
    pending_.push_back({press, true, worldX});
    // The release comes a frame later at the soonest: the game has to see the press.
    pending_.push_back({std::max(Due(), press) + RELEASE_AFTER, false, worldX});
    Flush();
}

void LevelBot::Release() {
    if (!holding_) return;
    pending_.push_back({Due(), false, 0});
    holding_ = false;
    Flush();
}

double LevelBot::Due() {
    double due = clock_ + lateness_.reaction;
    if (lateness_.jitter > 0) due += std::uniform_real_distribution<double>(0, lateness_.jitter)(draw_);
    // The hand does things in the order they were decided.
    return pending_.empty() ? due : std::max(due, pending_.back().due);
}

void LevelBot::Flush() {
    while (!pending_.empty() && pending_.front().due <= clock_) {
        const PointerAction action = pending_.front();
        pending_.pop_front();
        if (!action.press) {
            engine_.input().Release();
            continue;
        }
        engine::Vec2 screen = engine::Camera::main()->WorldToScreenPoint({action.worldX, 0.5f});
        engine_.input().Press(screen.x, screen.y);
    }
}

void LevelBot::NoteWindow(const game::Object* object, float seconds, const char* kind) {
    if (!object || !measured_.insert({object, object->distance}).second) return;
    if (seconds < narrowest_.seconds) narrowest_ = {seconds, kind};
    const auto [known, added] = narrowestOfKind_.try_emplace(kind, seconds);
    if (!added) known->second = std::min(known->second, seconds);
}

void LevelBot::NoteJumpWindow(const game::PlayerController& player, const Hazard& hazard, Span cat, float ground) {
    const float frame = engine::Time::fixedDeltaTime();
    const JumpShape jump{player.forceJump, player.timeJumpUp, player.timeJumpDown};
    const float speed = std::max(hazard.closingSpeed, 0.5f);
    const float in = (hazard.span.left - cat.right) / speed;
    const float out = (hazard.span.right - cat.left) / speed;
    const float height = hazard.top - ground;
    // Every moment a jump from the ground could start and still clear it, a tap or, for what
    // one jump does not clear, a tap and a second one at the top.
    int single = 0, twice = 0;
    for (float t = in - jump.up - jump.down; t <= in; t += frame) {
        if (Clears(jump, {t}, in, out, height)) ++single;
        if (Clears(jump, {t, t + jump.up}, in, out, height)) ++twice;
    }
    NoteWindow(hazard.object, static_cast<float>(single > 0 ? single : twice) * frame, "jump");
}

std::pair<float, float> LevelBot::SeatRange(const Street& street, std::size_t i, float catWidth) {
    // Under the cover, and on the button of a switch.
    const Span& s = street.cover[i];
    float from = s.left, to = s.right - catWidth;
    if (const std::optional<Span>& press = street.shelters[i].press) {
        from = std::max(from, press->left - catWidth);
        to = std::min(to, press->right);
    }
    return {from, to};
}

bool LevelBot::AtSeatMiddle(const Street& street, Span cat) {
    for (std::size_t i = 0; i < street.cover.size(); ++i) {
        if (street.cover[i].left > cat.left || street.cover[i].right < cat.right) continue;
        const auto [from, to] = SeatRange(street, i, cat.right - cat.left);
        return to < from || cat.left >= (from + to) / 2;
    }
    return true;
}

bool LevelBot::AtJumpMiddle(const Hazard& hazard, Span cat, float first, float last) {
    // The middle is kept as the gap to the obstacle at that moment: the street may stop and
    // start again (a scan sat out) before the obstacle comes.
    const float gap = hazard.span.left - cat.right;
    if (hazard.closingSpeed < 0.5f) return false;
    const auto key = std::make_pair(hazard.object, hazard.object ? hazard.object->distance : 0.0f);
    const auto found = jumpAt_.try_emplace(key, gap - hazard.closingSpeed * (first + last) / 2).first;
    return gap <= found->second + hazard.closingSpeed * engine::Time::fixedDeltaTime() / 2;
}

void LevelBot::NoteHideWindow(const Street& street, Span cat) {
    for (std::size_t i = 0; i < street.cover.size(); ++i) {
        if (street.cover[i].left > cat.left || street.cover[i].right < cat.right) continue;
        const auto [from, to] = SeatRange(street, i, cat.right - cat.left);
        NoteWindow(street.shelters[i].object, std::max(0.0f, to - from) / std::max(catSpeed_, 0.1f),
                   street.shelters[i].kind);
        return;
    }
}

}  // namespace app
