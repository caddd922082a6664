#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "support/EngineFixture.h"

namespace testsupport {

/// An engine with a render system that records into a NullRenderer of a portrait screen
/// (540 x 960: half the canvas reference), reading sprites and fonts from the build's assets.
class RenderFixture : public EngineFixture {
protected:
    /// A canvas on a new root object.
    engine::Canvas* MakeCanvas(const char* name = "Canvas") {
        auto* root = engine::GameObject::Create(name, nullptr, engine::GameObject::TransformKind::Rect);
        return root->AddComponent<engine::Canvas>();
    }
    /// An element under `parent` with the given anchors, pivot, offset and size delta.
    static engine::RectTransform* MakeElement(const char* name, engine::GameObject* parent,
                                              engine::Vec2 anchorMin, engine::Vec2 anchorMax,
                                              engine::Vec2 pivot, engine::Vec2 position,
                                              engine::Vec2 sizeDelta) {
        auto* go = engine::GameObject::Create(name, parent, engine::GameObject::TransformKind::Rect);
        engine::RectTransform* rect = go->rectTransform();
        rect->anchorMin = anchorMin;
        rect->anchorMax = anchorMax;
        rect->pivot = pivot;
        rect->anchoredPosition = position;
        rect->sizeDelta = sizeDelta;
        return rect;
    }
    /// A fixed-size element centred on its anchor point.
    static engine::RectTransform* MakeBox(const char* name, engine::GameObject* parent, engine::Vec2 position,
                                          engine::Vec2 size) {
        return MakeElement(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    }

    engine::NullRenderer renderer{{540, 960}};
    engine::RenderSystem renderSystem{engine, &renderer, TIPTOE_ASSETS_DIR};
};

}  // namespace testsupport
