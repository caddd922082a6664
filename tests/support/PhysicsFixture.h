#pragma once

#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/EngineFixture.h"

namespace testsupport {

/// Writes each contact callback it hears into a CallLog as "tag:Callback:other object".
class ContactRecorder : public engine::Behaviour, public engine::ContactListener {
public:
    ContactRecorder(CallLog* log, std::string tag) : log_(log), tag_(std::move(tag)) {}

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override { Note("TriggerEnter", other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { Note("TriggerStay", other); }
    void OnTriggerExit2D(engine::Collider2D& other) override { Note("TriggerExit", other); }
    void OnCollisionEnter2D(engine::Collider2D& other) override { Note("CollisionEnter", other); }

private:
    void Note(const char* what, engine::Collider2D& other) {
        log_->push_back(tag_ + ":" + what + ":" + other.gameObject()->name);
    }
    CallLog* log_;
    std::string tag_;
};

/// An engine with a physics world, stepped one physics step per frame.
class PhysicsFixture : public EngineFixture {
protected:
    PhysicsFixture() { engine.AddSystem(&physics); }
    ~PhysicsFixture() override { engine.RemoveSystem(&physics); }

    /// One frame of exactly one physics step.
    void Step(int n = 1) { Frames(n, engine::FrameTimer::FIXED_DELTA_TIME); }

    /// A box object at `position` that senses (it has a Rigidbody2D) unless it is `scenery`;
    /// its collider is returned.
    engine::BoxCollider2D* Box(std::string name, engine::Vec2 position, engine::Vec2 size = {1, 1},
                               bool trigger = false, int layer = 0, bool scenery = false) {
        engine::GameObject* object = engine::GameObject::Create(std::move(name));
        object->transform()->SetPosition(position);
        if (!scenery) object->AddComponent<engine::Rigidbody2D>();
        auto* box = object->AddComponent<engine::BoxCollider2D>();
        box->size = size;
        box->isTrigger = trigger;
        box->layer = layer;
        return box;
    }

    engine::Physics physics;  ///< after the engine: it goes first and takes every collider with it
};

}  // namespace testsupport
