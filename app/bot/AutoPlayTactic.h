#pragma once
// How the player bot plays one mini-game. A tactic looks only at what the screen shows (the
// panel's slider, the ring's colour, the cage's outline, the polishing buttons, the ice on the
// face, the stage in view) and says where the finger should be this frame.

#include <optional>
#include <string>

#include <glm/vec2.hpp>

namespace engine {
class GameObject;
class World;
}  // namespace engine
class SubGame;

// The finger a tactic wants. A new stroke number while held asks for a fresh press: the finger
// lifts this frame and comes down again on the next.
struct FingerWish {
    bool down = false;
    glm::vec2 at{0.0f};
    std::string on;  // a UI object to press at its centre, instead of `at`
    int stroke = 0;
};

class AutoPlayTactic {
public:
    virtual ~AutoPlayTactic() = default;

    // The mini-game's name in the report.
    virtual const char* game() const = 0;
    // The mini-game this tactic plays, once it is on screen and ready; null otherwise.
    virtual const void* Finds(const engine::World& world) const = 0;
    // A new instance of the mini-game: forget the last one.
    virtual void Begin() = 0;
    virtual FingerWish Decide(engine::World& world, double now) = 0;
    // How close the play came to failing, for the report.
    virtual std::string Margin() const = 0;
    // The same margin as one figure: how far the play stayed from failing (band edges, the
    // green's start, the end of the bear's wait); none where only the time to finish counts.
    virtual std::optional<double> Slack() const { return std::nullopt; }

    static glm::vec2 ScreenCentre(const engine::World& world);

protected:
    // An object of the in-game panel by its path below the panel, when it is on screen.
    static engine::GameObject* ShownPanelPart(const engine::World& world, const char* path);
    // A stage of a mini-game starts by switching its own view on; until then it is not played.
    static bool StageInView(const SubGame& stage);
};
