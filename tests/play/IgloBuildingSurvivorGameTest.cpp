// Igloo building on the real Level1 (area 3, level 4), driven by an input script at 1/60 s:
// hold to saw, scrub three sides on the polishing buttons, hold to build; each later stage two
// seconds after the one before, with its own view; success two seconds after the last slot.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Behaviours/ConstructIgloSubGame.h"
#include "Scripts/Behaviours/IgloBuildingSurvivorGame.h"
#include "Scripts/Behaviours/PolishIgloElement.h"
#include "Scripts/Behaviours/PolishIgloStoneSubGame.h"
#include "Scripts/Behaviours/PolisherBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "tests/play/GameFixture.h"

namespace {

constexpr double kFrame = 1.0 / 60.0 + 1e-6;

class IgloBuildingSurvivorGameTest : public GameFixture {
protected:
    void Script(const char* text) {
        const engine::ScriptParse parse = engine::ScriptedInput::Parse(text);
        ASSERT_TRUE(parse.ok()) << parse.error;
        actions = parse.actions;
    }
    // Plays the script on until `seconds`, pushing each action in the frame its time comes.
    void PlayUntil(double seconds) {
        while (now() < seconds) {
            while (next < actions.size() && actions[next].time <= now() + 1e-9) {
                world->System<engine::Input>().Push(actions[next++].event);
            }
            Step();
        }
    }
    double At(const std::string& event, const std::string& field = "") const {
        for (const TraceLine& line : Events(event)) {
            if (line.fields.find(field) != std::string::npos) {
                return line.t;
            }
        }
        ADD_FAILURE() << event << " " << field;
        return -100.0;
    }
    IgloBuildingSurvivorGame* game() { return world->FindObjectOfType<IgloBuildingSurvivorGame>(); }

    std::vector<engine::ScriptedAction> actions;
    std::size_t next = 0;
};

TEST_F(IgloBuildingSurvivorGameTest, SawScrubThreeSidesBuildAndWinTwoSecondsAfterTheLastSlot) {
    StartGame(4);
    Script(R"(0.50 down 540 960   # starts the level
            0.60 up
            1.00 down 540 960   # saw: 3 s of holding, in two goes
            2.50 up
            2.80 down 540 960
            5.00 up
            9.50 down PolishTop
            11.50 up
            11.70 down PolishLeft
            13.70 up
            13.90 down PolishBot
            15.90 up
            17.30 down PolishRight  # the side the block has smooth: nothing
            17.60 up
            19.20 down 540 960      # build
            23.00 up)");
    PlayUntil(9.4);
    // Only the sides the block has rough start red.
    for (const PolishIgloElement* element : world->FindObjectsOfType<PolishIgloElement>()) {
        EXPECT_EQ(element->isActive(), element->igloStoneSides() != IgloStoneSides::Right)
            << static_cast<int>(element->igloStoneSides());
    }
    PlayUntil(11.6);
    ASSERT_NE(game(), nullptr);
    // The polishing buttons are play: their presses and releases reach the game.
    EXPECT_EQ(Count("PressPerformed"), 4);
    EXPECT_EQ(Count("PressCancelled"), 4);
    auto* polish = dynamic_cast<PolishIgloStoneSubGame*>(game()->subGames()[1].get());
    ASSERT_NE(polish, nullptr);
    EXPECT_FALSE(polish->polisherBehaviour()->IsPolishing());  // the tool left with the finger
    EXPECT_EQ(polish->polisherBehaviour()->currentPolishTransform(), nullptr);
    EXPECT_EQ(polish->skinnedMeshRenderer()->GetBlendShapeWeight(0), 0.0f);
    PlayUntil(26.0);

    const double cutStarted = At("SubGameStarted", "CutIgloStoneSubGame");
    EXPECT_NEAR(cutStarted, 0.5 + kFrame, 1e-6);  // one frame after the area made it
    const double sawed = At("SawFinished");
    EXPECT_NEAR(sawed, 2.8 + 1.5, 0.05);  // 3 s of holding over two presses
    const double cut = At("SubGameFinalized", "CutIgloStoneSubGame");
    EXPECT_NEAR(cut - sawed, 2.0, 0.02);
    const double polishing = At("SubGameStarted", "PolishIgloStoneSubGame");
    EXPECT_NEAR(polishing - cut, 2.0, 0.02);
    EXPECT_NEAR(At("PolishIgleStoneStarted"), polishing, 1e-9);
    const double polished = At("SubGameFinalized", "PolishIgloStoneSubGame");
    EXPECT_NEAR(At("PolishIgleStoneEnded"), polished, 1e-9);
    EXPECT_LT(polished, 17.3);  // a second after the third side, before the fourth press
    EXPECT_EQ(Count("SubGameFinalized"), 3);
    EXPECT_EQ(polish->skinnedMeshRenderer()->GetBlendShapeWeight(1),
              0.0f);  // smooth from the start

    const double building = At("SubGameStarted", "ConstructIgloSubGame");
    EXPECT_NEAR(building - polished, 2.0, 0.02);
    const auto slots = Events("IgloStonePlaced");
    ASSERT_EQ(slots.size(), 25u);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        EXPECT_EQ(slots[i].fields, "{\"slot\":" + std::to_string(35 + i) + "}");
    }
    const double built = At("SubGameFinalized", "ConstructIgloSubGame");
    EXPECT_NEAR(built, slots.back().t, 1e-9);  // in the step that fills the last slot
    EXPECT_NEAR(At("GameFinalized"), built, 1e-9);
    ASSERT_EQ(Count("LevelFinished"), 1);
    EXPECT_NE(First("LevelFinished")->fields.find("true"), std::string::npos);
    EXPECT_NEAR(First("LevelFinished")->t - built, 2.0, 0.02);
    // Every stage after the first switched its own view on.
    for (std::size_t i = 0; i < 3; ++i) {
        const SubGame* stage = game()->subGames()[i].get();
        ASSERT_NE(stage->virtualCamera(), nullptr) << i;
        EXPECT_TRUE(stage->virtualCamera()->gameObject().activeSelf()) << i;
    }
}

}  // namespace
