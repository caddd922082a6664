#pragma once

#include <filesystem>
#include <memory>

namespace engine {

class Engine;
class Physics;
class AnimationSystem;
class AudioSystem;

/// What the systems of a running game are set up with.
struct SystemsConfig {
    bool silent = true;  ///< no sound device: the null audio backend
    std::filesystem::path assetsDir;
};

/// The engine's media systems for one run — physics, skeletal animation, sound — created
/// in the order their frame hooks must run and taken down in reverse. The app makes one
/// beside its engine; scene tests make one too.
class EngineSystems {
public:
    EngineSystems(Engine& engine, const SystemsConfig& config);
    ~EngineSystems();
    EngineSystems(const EngineSystems&) = delete;
    EngineSystems& operator=(const EngineSystems&) = delete;

    Physics& physics() { return *physics_; }
    AnimationSystem& animation() { return *animation_; }
    AudioSystem& audio() { return *audio_; }

private:
    Engine& engine_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<AnimationSystem> animation_;
    std::unique_ptr<AudioSystem> audio_;
};

}  // namespace engine
