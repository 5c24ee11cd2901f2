// Face thawing on the real Level1 (area 2), driven at 1/60 s: a sweep of the finger melts the
// ice and wins, drags beside the face do nothing, a small face is clean at its first piece, and
// a finger held since the level's start already moves the lighter.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "Scripts/Behaviours/FaceCleaningSurvivor/FaceCleaningSurvivorGame.h"
#include "Scripts/Behaviours/FaceCleaningSurvivor/Lighter.h"
#include "Scripts/Behaviours/FaceCleaningSurvivor/PlayerFace.h"
#include "Scripts/Behaviours/GameArea.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Template.h"
#include "engine/data/TypeRegistry.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "tests/play/GameFixture.h"

namespace {

constexpr double kTwoFrames = 2.0 / 60.0 + 1e-6;
constexpr double kViewBlend = 2.0;  // the camera's move to the face
constexpr int kLevel = 3;

// A face with three pieces: one in the middle of its front at the given scale, two at the sides.
std::string SmallFace(float middleScale) {
    return R"({"name": "SmallFace",
        "components": [{"type": "PlayerFace", "_ices": ["Ice/Middle", "Ice/Left", "Ice/Right"],
                        "_skinnedMeshRenderer": "Mouth"}],
        "children": [
          {"name": "Head", "layer": "FaceCollider",
           "components": [{"type": "SphereCollider", "radius": 0.58}]},
          {"name": "Mouth", "transform": {"position": [0, -0.23, -0.5]},
           "components": [{"type": "SkinnedMeshRenderer", "mesh": "Meshes/FaceMouth"}]},
          {"name": "Ice", "children": [
            {"name": "Middle", "layer": "ice",
             "transform": {"position": [0, 0, -0.56], "scale": )" +
           std::to_string(middleScale) + R"(},
             "components": [{"type": "SphereCollider", "radius": 0.09}]},
            {"name": "Left", "layer": "ice", "transform": {"position": [-0.4, 0, -0.39]},
             "components": [{"type": "SphereCollider", "radius": 0.09}]},
            {"name": "Right", "layer": "ice", "transform": {"position": [0.4, 0, -0.39]},
             "components": [{"type": "SphereCollider", "radius": 0.09}]}]}]})";
}

class FaceCleaningSurvivorGameTest : public GameFixture {
protected:
    // Loads the game on the face level, starts the level with a press of its own and waits for
    // the camera to reach the face. A face template's text, when given, replaces the level's
    // face (read once the game has registered its types).
    void StartThawing(const std::string& faceTemplate = {}) {
        StartGame(kLevel);
        if (!faceTemplate.empty()) {
            UseFace(engine::Template::Parse(faceTemplate, "SmallFace.json"));
        }
        Step();
        Press();
        Release();
        Run(kViewBlend);
        ASSERT_NE(game(), nullptr);
        ASSERT_TRUE(game()->isInitialized());
        ASSERT_NE(face(), nullptr);
        ASSERT_NE(lighter(), nullptr);
    }

    // Puts the template in the game before it initialises (the game is made a frame earlier).
    void UseFace(std::shared_ptr<const engine::Template> faceTemplate) {
        ASSERT_NE(faceTemplate, nullptr);
        ASSERT_TRUE(faceTemplate->problems().empty()) << faceTemplate->problems().front();
        GameArea::OnSurvivorGameInstantiated.Subscribe(
            [faceTemplate](const GameArea&, engine::GameObject& made) {
                const engine::FieldInfo* field = engine::TypeRegistry::Instance()
                                                     .Find("FaceCleaningSurvivorGame")
                                                     ->FindField("_playerFacePrefab");
                auto* survivorGame = made.GetComponent<FaceCleaningSurvivorGame>();
                ASSERT_TRUE(field && survivorGame);
                ASSERT_TRUE(field->Set(*survivorGame, faceTemplate));
            });
    }

    FaceCleaningSurvivorGame* game() { return world->FindObjectOfType<FaceCleaningSurvivorGame>(); }
    PlayerFace* face() { return game()->playerFace(); }
    Lighter* lighter() { return game()->lighter(); }
    bool FlameLit() { return lighter()->fireParticle()->activeInHierarchy(); }
    int IcesLeft() {
        return static_cast<int>(std::count_if(face()->ices().begin(), face()->ices().end(),
                                              [](const auto& ice) { return ice->activeSelf(); }));
    }
    glm::vec2 ScreenOf(const glm::vec3& world) {
        return glm::vec2(engine::Camera::main()->WorldToScreenPoint(world));
    }
    engine::GameObject& Ice(const std::string& name) {
        return face()->transform().Find("Ice/" + name)->gameObject();
    }
    // Moves the held finger to `to` in steps of `speed` pixels per second, one step a frame.
    void DragTo(glm::vec2& at, glm::vec2 to, float speed) {
        const float step = speed * kDt;
        while (glm::length(to - at) > step) {
            at += glm::normalize(to - at) * step;
            world->System<engine::Input>().Push(engine::InputEvent::Move(at));
            Step();
        }
        at = to;
        world->System<engine::Input>().Push(engine::InputEvent::Move(at));
        Step();
    }
    std::vector<int> LeftCounts() const {
        std::vector<int> counts;
        for (const TraceLine& line : Events("IceHeated")) {
            counts.push_back(std::stoi(line.fields.substr(line.fields.find("\"left\":") + 7)));
        }
        return counts;
    }
    const TraceLine& LevelFinished() {
        const auto lines = Events("LevelFinished");
        EXPECT_EQ(lines.size(), 1u);
        EXPECT_NE(lines.at(0).fields.find("true"), std::string::npos);
        return *First("LevelFinished");
    }
};

TEST_F(FaceCleaningSurvivorGameTest, ASweepMeltsPiecesOneByOneAndWinsTwoSecondsAfterElevenAreLeft) {
    StartThawing();
    const int pieces = face()->iceCount();
    ASSERT_GE(pieces, 20);
    ASSERT_LE(pieces, 30);
    EXPECT_FALSE(FlameLit());

    // Rows across the face, top to bottom, at 400 px/s, until the face smiles.
    glm::vec2 at{200, 1420};
    world->System<engine::Input>().Push(engine::InputEvent::Down(at));
    Step();
    for (int row = 0; row < 40 && !First("FaceSmile"); ++row) {
        const float y = 1420.0f - 70.0f * static_cast<float>(row % 13);
        DragTo(at, {at.x, y}, 400.0f);
        DragTo(at, {row % 2 == 0 ? 880.0f : 200.0f, y}, 400.0f);
        if (!First("FaceSmile")) {
            EXPECT_TRUE(FlameLit());
        }
    }
    const TraceLine* smile = First("FaceSmile");
    ASSERT_NE(smile, nullptr);
    const double cleanAt = smile->t;

    // One line per piece, counting down, and the game ends at 11.
    const std::vector<int> left = LeftCounts();
    ASSERT_GE(left.size(), static_cast<std::size_t>(pieces - PlayerFace::kCleanCount));
    for (std::size_t i = 0; i < left.size(); ++i) {
        EXPECT_EQ(left[i], pieces - 1 - static_cast<int>(i));
    }
    const auto melted = Events("IceHeated");
    EXPECT_LT(melted[pieces - PlayerFace::kCleanCount - 2].t, cleanAt);  // one by one
    EXPECT_EQ(melted[pieces - PlayerFace::kCleanCount - 1].t, cleanAt);
    EXPECT_EQ(First("GameFinalized")->t, cleanAt);
    EXPECT_FALSE(lighter()->gameObject().activeSelf());
    EXPECT_TRUE(face()->isSmiling());

    // The finger goes on rubbing: the lighter is gone, nothing more melts.
    const int leftAtEnd = face()->iceCount();
    DragTo(at, {540, 1000}, 400.0f);
    EXPECT_EQ(face()->iceCount(), leftAtEnd);
    EXPECT_GE(leftAtEnd, PlayerFace::kCleanCount - 1);  // at most a second piece in that frame

    Run(cleanAt + 2.0 - now() + 0.1);
    EXPECT_NEAR(LevelFinished().t - cleanAt, 2.0, kTwoFrames);
    const auto* mouth =
        face()->transform().Find("Mouth")->gameObject().GetComponent<engine::SkinnedMeshRenderer>();
    EXPECT_NEAR(mouth->GetBlendShapeWeight(0),
                std::min(100.0f, 35.0f * static_cast<float>(now() - cleanAt)), 1.5f);
    Run(1.0);
    EXPECT_EQ(mouth->GetBlendShapeWeight(0), 100.0f);  // a full smile after about 2.9 s
    EXPECT_EQ(IcesLeft(), 0);                          // the rest melted as the smile opened
    EXPECT_EQ(face()->iceCount(), leftAtEnd);          // by the smile, not by the lighter
    EXPECT_EQ(Count("FaceSmile"), 1);
}

TEST_F(FaceCleaningSurvivorGameTest, ADragInACornerBesideTheFaceMeltsNothingAndLightsNoFlame) {
    StartThawing();
    const glm::vec3 start = lighter()->transform().position();
    const glm::vec2 corners[] = {{60, 60}, {1020, 60}, {60, 1860}};
    for (const glm::vec2 corner : corners) {
        SCOPED_TRACE(corner.x + corner.y * 10000.0f);
        glm::vec2 at = corner;
        world->System<engine::Input>().Push(engine::InputEvent::Down(at));
        Step();
        DragTo(at, corner + glm::vec2(corner.x < 540 ? 60 : -60, corner.y < 960 ? 60 : -60),
               300.0f);
        DragTo(at, corner, 300.0f);
        Release();
    }
    EXPECT_EQ(Count("IceHeated"), 0);
    EXPECT_EQ(face()->iceCount(), static_cast<int>(face()->ices().size()));
    EXPECT_FALSE(lighter()->isInitialized());
    EXPECT_FALSE(FlameLit());
    EXPECT_EQ(lighter()->transform().position(), start);
}

TEST_F(FaceCleaningSurvivorGameTest, ASmallFaceIsCleanAtItsFirstMeltedPiece) {
    struct Case {
        float middleScale;
        double contactSeconds;  // of flame on the middle piece before it goes
    };
    // Scale 0 or below goes at the first touch; scale 1 shrinks to 0.25 at 1.5 per second.
    const Case cases[] = {{0.0f, 0.0}, {-0.5f, 0.0}, {1.0f, 0.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.middleScale);
        trace.clear();
        StartThawing(SmallFace(c.middleScale));
        ASSERT_EQ(face()->iceCount(), 3);
        engine::GameObject& middle = Ice("Middle");
        const glm::vec3 centre = middle.transform().position();

        // Hold the finger on the middle piece; the flame comes to it and stays.
        world->System<engine::Input>().Push(engine::InputEvent::Down(ScreenOf(centre)));
        double firstContact = -1.0;
        for (int i = 0; i < 120 && middle.activeSelf(); ++i) {
            Step();
            const engine::Transform& heat = *lighter()->heatTransform();
            const glm::vec3 along = heat.forward();
            const glm::vec3 from = heat.position();
            const float t = std::clamp(glm::dot(centre - from, along), 0.0f, 1.0f);
            // The flame's radius and the piece's collider, which shrinks with the piece.
            const float reach = 0.03f + 0.09f * std::abs(middle.transform().localScale().x);
            const bool touching = glm::length(from + along * t - centre) < reach;
            if (touching && firstContact < 0.0) {
                firstContact = now();
            }
            if (middle.activeSelf()) {
                EXPECT_EQ(middle.transform().localScale().x > 0.0f, c.middleScale > 0.0f);
            }
        }
        ASSERT_FALSE(middle.activeSelf());
        ASSERT_GE(firstContact, 0.0);
        EXPECT_NEAR(First("IceHeated")->t - firstContact, c.contactSeconds, 0.1);

        // The first piece is enough: the two others stay, and the level is won 2 s later.
        ASSERT_EQ(Count("IceHeated"), 1);
        EXPECT_NE(First("IceHeated")->fields.find("\"left\":2"), std::string::npos);
        EXPECT_EQ(First("GameFinalized")->t, First("IceHeated")->t);
        EXPECT_EQ(First("FaceSmile")->t, First("IceHeated")->t);
        EXPECT_TRUE(Ice("Left").activeSelf());
        EXPECT_TRUE(Ice("Right").activeSelf());
        Release();
        Run(2.1);
        EXPECT_NEAR(LevelFinished().t - First("IceHeated")->t, 2.0, kTwoFrames);
    }
}

TEST_F(FaceCleaningSurvivorGameTest, AFingerThatStartedTheLevelAndStaysDownMovesTheLighter) {
    StartGame(kLevel);
    Step();
    Press({540, 1000});  // starts the level and stays down on the middle of the screen
    Step(2);
    ASSERT_NE(game(), nullptr);
    ASSERT_TRUE(game()->isInitialized());
    const glm::vec3 start = lighter()->transform().position();
    Run(kViewBlend + 0.5);  // the finger comes over the face as the view moves to it
    EXPECT_TRUE(lighter()->isInitialized());
    EXPECT_TRUE(FlameLit());
    EXPECT_GT(glm::length(lighter()->transform().position() - start), 0.3f);
    // It keeps its distance along its facing before the touched point.
    const glm::vec3 target = lighter()->desiredPosition() -
                             lighter()->transform().forward() * lighter()->minusMultiplier();
    EXPECT_LT(glm::length(lighter()->transform().position() - target), 0.01f);
    EXPECT_GT(lighter()->minusMultiplier(), 0.0f);
    EXPECT_EQ(Count("PressPerformed"), 1);
}

}  // namespace
