/*
 * Builds the systems of one run around a renderer picked from the config, and takes them apart
 * again. The renderer comes first because the render system is handed a raw pointer to it. Pointer
 * input flows from the engine's Input through a closure into the event system. Hashing and
 * offscreen drawing send the current frame through the same render system into a temporary
 * renderer.
 */
#include "engine/EngineSystems.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/render/DrawListHasher.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/WindowRenderer.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

std::unique_ptr<Renderer> MakeRenderer(const SystemsConfig& config, WindowRenderer*& window) {
    switch (config.display) {
        case SystemsConfig::Display::Window: {
            std::unique_ptr<WindowRenderer> w = WindowRenderer::Create("Tiptoe", config.size);
            // The raw pointer is taken before ownership moves to the caller. If no window could be
            // made both are null, which the constructor turns into ok() being false.
            window = w.get();
            return w;
        }
        case SystemsConfig::Display::Offscreen:
            return OffscreenRenderer::Create(config.size);
        case SystemsConfig::Display::Recorder:
            return std::make_unique<NullRenderer>(config.size);
        case SystemsConfig::Display::None:
            break;
    }
    return std::make_unique<HeadlessRenderer>(config.size);
}

}  // namespace

EngineSystems::EngineSystems(Engine& engine, const SystemsConfig& config) : engine_(engine), assetsDir_(config.assetsDir) {
    renderer_ = MakeRenderer(config, window_);
    ok_ = renderer_ != nullptr;

    physics_ = std::make_unique<Physics>();
    engine_.AddSystem(physics_.get());
    animation_ = std::make_unique<AnimationSystem>(engine_);
    events_ = std::make_unique<EventSystem>(engine_);
    Input& input = engine_.input();
    // The closure reads Input afresh at each call and holds it by reference, so the engine must
    // outlive the event system.
    events_->SetPointerSource([&input] {
        PointerPos p = input.PointerPosition();
        return PointerState{{p.x, p.y}, input.GetPointerDown(), input.GetPointer(), input.GetPointerUp(),
                            input.GetScroll()};
    });
    render_ = std::make_unique<RenderSystem>(engine_, renderer_.get(), config.assetsDir, config.sprites);
    audio_ = std::make_unique<AudioSystem>(config.silent, config.assetsDir);

    // The size is asked of the render system, not taken from config.size, so Input gets the one in
    // use.
    SizeInt screen = render_->screenSize();
    input.SetScreenSize(static_cast<float>(screen.width), static_cast<float>(screen.height));
}

EngineSystems::~EngineSystems() {
    audio_.reset();
    render_.reset();
    events_.reset();
    animation_.reset();
    // The engine was given a raw pointer, so physics is withdrawn while it still exists. The
    // renderer goes last, after the render system that draws through it.
    engine_.RemoveSystem(physics_.get());
    physics_.reset();
    renderer_.reset();
}

std::string EngineSystems::FrameHash(SizeInt size) {
    DrawListHasher hasher(size, assetsDir_);
    render_->DrawFrame(hasher);
    return hasher.Hex();
}

void EngineSystems::DrawOffscreen() {
    // When no offscreen renderer can be made, nothing is drawn and the caller is not told.
    if (std::unique_ptr<OffscreenRenderer> offscreen = OffscreenRenderer::Create(render_->screenSize())) {
        render_->DrawFrame(*offscreen);
    }
}

std::string EngineSystems::Screenshot(const std::filesystem::path& file) {
    return SaveScreenshot(*render_, file) ? "" : "cannot write " + file.string();
}

}  // namespace engine
