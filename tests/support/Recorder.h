#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace testsupport {

/// A shared list of "tag:Callback" entries in the order the engine called them.
using CallLog = std::vector<std::string>;

/// A behaviour that writes each lifecycle callback it receives into a CallLog.
class Recorder : public engine::Behaviour {
public:
    Recorder() = default;
    Recorder(CallLog* log, std::string tag) : log_(log), tag_(std::move(tag)) {}

    bool recordFrames = true;  ///< also record FixedUpdate, Update and LateUpdate

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { if (recordFrames) Note("FixedUpdate"); }
    void Update() override { if (recordFrames) Note("Update"); }
    void LateUpdate() override { if (recordFrames) Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) {
        if (log_) log_->push_back(tag_ + ":" + what);
    }
    CallLog* log_ = nullptr;
    std::string tag_;
};

}  // namespace testsupport
