#pragma once
// A subsystem that plugs into the frame (input, UI routing, physics, tweens, animators, cameras,
// rendering). The world calls each hook at its place in the frame, systems in the order they
// were added. Systems outlive every object of the world.

namespace engine {

class World;

class WorldSystem {
public:
    explicit WorldSystem(World& world) : world_(world) {}
    virtual ~WorldSystem() = default;
    WorldSystem(const WorldSystem&) = delete;
    WorldSystem& operator=(const WorldSystem&) = delete;

    virtual void PollInput() {}
    virtual void RoutePointer() {}
    virtual void FixedStep(float /*dt*/) {}  // after every component's FixedUpdate
    virtual void AdvanceTweens() {}
    virtual void AdvanceAnimators() {}
    virtual void LateStep() {}    // after every component's LateUpdate
    virtual void EndOfFrame() {}  // after the destroy queue has been flushed
    virtual void Render() {}

    // After every active component has been told.
    virtual void ApplicationPause(bool /*paused*/) {}
    virtual void ApplicationQuit() {}

protected:
    World& world_;
};

}  // namespace engine
