#pragma once

namespace engine {

class Collider2D;

/// Contact callbacks, for behaviours that inherit this beside Behaviour. Physics calls
/// them after each physics step on every component of both objects of a pair that
/// implements this interface and is active and enabled, in component order, first on one
/// object, then on the other. In a step the exits come first, then the enters, then the
/// stays, so a pair that ends and begins again is heard in that order.
///
/// - Trigger pairs (at least one collider is a trigger): enter once when they begin to
///   touch, stay in every step they touch (the first one included), exit once when they
///   stop, also when one was moved away by setting its position.
/// - Other pairs: collision enter once when they begin to touch.
///
/// A collider that leaves the world (disabled, its object deactivated or destroyed) ends
/// its contacts at once and its own object hears nothing more about them, neither stay nor
/// exit: a switched-off collider is no longer touched. Each collider it was touching gets
/// its exit in the next physics step, naming the collider that left, as long as that
/// collider still exists then; one that was destroyed (Destroy takes effect at the end of
/// the frame, before the next step) is not named, and its partners hear no exit.
///
/// Callbacks may enable, disable, activate, deactivate, create and destroy anything. A
/// callback in progress still reaches every listener of its object, so they all hear the
/// same sequence; after it, a collider switched off hears nothing more, and what was
/// created joins the next step. Destroy is deferred as always: a destroyed object keeps
/// hearing callbacks until the end of the frame. `other` is valid for the call only; keep
/// a Ref to hold on to it.
class ContactListener {
public:
    virtual ~ContactListener() = default;

protected:
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(Collider2D& /*other*/) {}

private:
    friend class ContactTracker;
};

}  // namespace engine
