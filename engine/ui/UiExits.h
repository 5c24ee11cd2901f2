#pragma once
// UiExits: what stays drawn of UI objects after they were hidden. For kSeconds an object that
// was just deactivated, or whose canvas group was just closed, is still drawn as it was, fading
// out and shrinking about its centre (a full-screen backdrop only fades), but it takes no hits:
// presses go to what is beneath. Only the drawing (CollectUiDraws) reads it; the object's own state
// (active, canvas group) is what everything else sees, and changes at the moment of hiding as
// without an exit.
//
// Call Play just before hiding; an object shown again before its exit is over simply shows.
// Exits run on unscaled time, so a paused game still finishes them.

#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class GameObject;

class UiExits : public WorldSystem {
public:
    static constexpr float kSeconds = 0.18f;
    static constexpr float kShrinkTo = 0.9f;  // of its size at the end

    explicit UiExits(World& world);

    // Starts the exit of an object about to be hidden; nothing when it is not drawn now.
    static void Play(GameObject& object);
    // SetActive, with the exit when it hides an object that was shown.
    static void SetActive(GameObject& object, bool active);

    struct Look {
        float alpha = 0.0f;  // multiplies what the object was drawn with
        float scale = 1.0f;  // about the object's rectangle centre
    };
    // How a hidden object is drawn now: nothing when it has no exit running.
    std::optional<Look> Find(const GameObject& object) const;
    bool empty() const { return exits_.empty(); }

    void EndOfFrame() override;  // lets go of exits that are over or whose object shows again

private:
    struct Exit {
        ObjectId object;
        double start = 0.0;
        float alpha = 1.0f;  // of its own canvas groups when it began
    };
    void Begin(const GameObject& object);
    double Now() const;

    std::vector<Exit> exits_;
};

}  // namespace engine
