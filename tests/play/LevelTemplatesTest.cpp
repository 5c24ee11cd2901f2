// Every level template as the game loads it: its five areas in the order of play, each making
// the right mini-game, a round's weather given whole, every round's variant loading cleanly from
// the base it nests, and the tuning of each round inside what the mini-games allow and never easier
// than the round before.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/data/TemplateData.h"
#include "engine/motion/AnimationClip.h"
#include "engine/motion/AnimatorController.h"
#include "engine/motion/SplinePath.h"
#include "tests/play/GameFixture.h"

namespace {

constexpr int kLevels = 30;
constexpr int kAreas = 5;
constexpr const char* kGames[kAreas] = {"DrillSurvivorGame", "HandFishingSurvivorGame",
                                        "FaceCleaningSurvivorGame", "IgloBuildingSurvivorGame",
                                        "BearSkinningSurvivorGame"};
// The face smiles with at most this many pieces left.
constexpr int kPiecesThatMayStay = 11;
// Pieces that small have melted already.
constexpr float kMeltedScale = 0.25f;
// Path units of the fish to catch's loop that show green: from 1.8 to the end of its loop.
constexpr float kGreenFrom = 1.8f;
constexpr float kGreenTo = 3.6f;
// While green the fish passes this close under the ring (across the ground, in units).
constexpr float kUnderTheRing = 0.05f;
// The building stage fills its slot list from this place on.
constexpr std::size_t kFirstFilled = 35;
constexpr const char* kLookFields[] = {
    "_skyTopColor", "_skyBottomColor", "_fog",        "_fogColor",     "_fogStart", "_fogEnd",
    "_lightColor",  "_lightIntensity", "_ambientSky", "_ambientGround"};
// The shortest green window a person can press into after seeing it turn green.
constexpr double kPersonsWindow = 0.5;
// How far the lighter's flame reaches on from its heat point.
constexpr float kHeatReach = 1.0f;
// A part of the bear's skin is open once its shapes pass this weight.
constexpr float kSkinOpen = 99.0f;
// The cutting paths that open the skin, in cutting order.
constexpr const char* kCutPaths[] = {"Bear/CutPaths/Cut0", "Bear/CutPaths/Cut1",
                                     "Bear/CutPaths/Cut2", "Bear/CutPaths/Cut3",
                                     "Bear/CutPaths/Cut4"};

// The object at `path` below the template's root ("" is the root).
const engine::TemplateNode* Node(const engine::Template& t, const std::string& path) {
    const auto& nodes = t.data().nodes;
    std::vector<std::string> paths(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const int parent = nodes[i].parent;
        if (parent >= 0) {
            const std::string& above = paths[static_cast<std::size_t>(parent)];
            paths[i] = above.empty() ? nodes[i].name : above + "/" + nodes[i].name;
        }
        if (paths[i] == path) {
            return &nodes[i];
        }
    }
    return nullptr;
}

const nlohmann::json* Value(const engine::Template& t, const std::string& path,
                            const std::string& type, const std::string& field) {
    const engine::TemplateNode* node = Node(t, path);
    if (!node) {
        return nullptr;
    }
    for (const auto& c : node->components) {
        if (c.type->name() != type) {
            continue;
        }
        for (const auto& v : c.values) {
            if (v.field->name == field) {
                return &v.value;
            }
        }
    }
    return nullptr;
}

bool HasComponent(const engine::TemplateNode& node, const std::string& type) {
    return std::any_of(node.components.begin(), node.components.end(),
                       [&](const auto& c) { return c.type->name() == type; });
}

float Number(const engine::Template& t, const std::string& path, const std::string& type,
             const std::string& field) {
    const nlohmann::json* v = Value(t, path, type, field);
    EXPECT_TRUE(v && v->is_number()) << t.label() << ": " << path << " " << type << "." << field;
    return v && v->is_number() ? v->get<float>() : NAN;
}

std::string Text(const engine::Template& t, const std::string& path, const std::string& type,
                 const std::string& field) {
    const nlohmann::json* v = Value(t, path, type, field);
    EXPECT_TRUE(v && v->is_string()) << t.label() << ": " << path << " " << type << "." << field;
    return v && v->is_string() ? v->get<std::string>() : std::string();
}

std::shared_ptr<const engine::Template> Loaded(const std::string& path) {
    auto t = engine::Template::Load(path);
    EXPECT_NE(t, nullptr) << path;
    if (t) {
        EXPECT_TRUE(t->problems().empty()) << path << ": " << t->problems().front();
    }
    return t;
}

std::shared_ptr<const engine::AnimationClip> ClipOf(const engine::Template& t,
                                                    const std::string& path) {
    const std::string controller = Text(t, path, "Animator", "controller");
    auto loaded = engine::Resources::Load<engine::AnimatorController>(controller);
    EXPECT_TRUE(loaded && !loaded->states().empty()) << controller;
    return loaded && !loaded->states().empty() ? loaded->states().front().clip : nullptr;
}

double EventTime(const engine::AnimationClip& clip, const std::string& function) {
    for (const auto& e : clip.events()) {
        if (e.function == function) {
            return e.time;
        }
    }
    ADD_FAILURE() << "no event " << function;
    return NAN;
}

// What one level's mini-game is tuned to, as a player meets it.
struct Tuning {
    double value = NAN;
    const char* what = "";
    bool harderIsMore = true;
};

class LevelTemplatesTest : public GameFixture {
protected:
    void SetUp() override { StartGame(); }  // the game's types and loaders

    // Checks the mini-game of area k against what the mini-game allows; returns its tuning.
    std::vector<Tuning> Check(int k, const engine::Template& game) {
        switch (k) {
            case 0: {
                auto clip = ClipOf(game, "IcePlane");
                if (!clip) {
                    return {};
                }
                const double hold = EventTime(*clip, "EnoughForSuccessShatter");
                const double broken = EventTime(*clip, "ShatterIce");
                EXPECT_LT(hold, broken);
                EXPECT_LE(broken, clip->length);
                return {{broken - hold, "seconds of over-speed before the ice breaks", false}};
            }
            case 1: {
                const float speed = Number(game, "Fish/FishToCatch", "FishBehaviour", "_speed");
                const float loop = LoopLength(game);
                EXPECT_GT(loop, kGreenFrom);
                const double window = (loop - kGreenFrom) / speed;
                EXPECT_GE(window, kPersonsWindow) << game.label();
                EXPECT_LE(GreenMissesTheRing(game), kUnderTheRing) << game.label();
                return {{window, "seconds of green", false}};
            }
            case 2: {
                auto face = Loaded(Text(game, "", "FaceCleaningSurvivorGame", "_playerFacePrefab"));
                if (!face) {
                    return {};
                }
                const engine::TemplateNode* ice = Node(*face, "Ice");
                EXPECT_NE(ice, nullptr);
                int pieces = 0;
                int toMelt = 0;
                double scale = 0.0;
                for (const auto& n : face->data().nodes) {
                    if (ice && n.parent >= 0 && &face->data().nodes[n.parent] == ice) {
                        ++pieces;
                        toMelt += n.scale.x > kMeltedScale ? 1 : 0;
                        scale += n.scale.x;
                    }
                }
                EXPECT_GE(toMelt, pieces - kPiecesThatMayStay) << face->label();
                auto lighter = Loaded(Text(game, "", "FaceCleaningSurvivorGame", "_lighterPrefab"));
                if (!lighter) {
                    return {};
                }
                // Never so far back that the flame falls short of the face, nor inside it.
                const float back = Number(*lighter, "", "Lighter", "_minusMultiplier");
                EXPECT_GT(back, 0.0f) << lighter->label();
                EXPECT_LT(back, kHeatReach) << lighter->label();
                return {{scale, "sum of the ice pieces' scales", true},
                        {back, "how far the lighter stays back", false}};
            }
            case 3: {
                const float polish =
                    Number(game, "PolishStage", "PolishIgloStoneSubGame", "_polishSpeed");
                EXPECT_GT(polish, 0.0f);
                auto saw = ClipOf(game, "CutStage/SawRig");
                if (saw) {
                    EXPECT_FLOAT_EQ(EventTime(*saw, "OnSawAnimatorFinished"), saw->length);
                }
                return {
                    {(saw ? saw->length : 0.0) + 100.0 / polish, "seconds to saw and polish", true},
                    {static_cast<double>(CheckSlotsToFill(game)), "blocks to lay", true}};
            }
            default: {
                const float bear = Number(game, "Bear", "BearBehaviour", "_bearSpeed");
                const float knife = Number(game, "Skinning", "SkinningSubGame", "_knifeSpeed");
                const float cutting = Number(game, "Skinning", "SkinningSubGame", "_cuttingSpeed");
                EXPECT_GT(bear, 0.0f);
                EXPECT_GT(knife, 0.0f);
                EXPECT_GT(cutting, 0.0f);
                // Held through, the knife stays on each path long enough for its part to open.
                const std::vector<float> lengths = PathLengths(game, kCutPaths);
                for (std::size_t i = 0; i < lengths.size(); ++i) {
                    EXPECT_GE(lengths[i] / knife, kSkinOpen / cutting) << kCutPaths[i];
                }
                return {{bear / knife, "bear's speed over the knife's", true}};
            }
        }
    }

    // How far across the ground the fish to catch passes from under the ring, at its nearest
    // while the ring is green.
    float GreenMissesTheRing(const engine::Template& game) {
        engine::GameObject& made = engine::Instantiate(game, nullptr);
        const engine::Transform* path = made.transform().Find("Paths/FishToCatchPath");
        const engine::Transform* ring = made.transform().Find("FishingCircle");
        const auto* spline = path ? path->gameObject().GetComponent<engine::SplinePath>() : nullptr;
        float nearest = INFINITY;
        if (spline && ring) {
            const float to = std::min(spline->length(), kGreenTo);
            for (float d = kGreenFrom; d <= to; d += 0.005f) {
                const glm::vec3 gap = spline->EvaluatePosition(d) - ring->position();
                nearest = std::min(nearest, std::hypot(gap.x, gap.z));
            }
        }
        world->Destroy(&made);
        Step();
        return nearest;
    }

    // The building stage's slots: each left to fill once, from a ghost to a block that flies from
    // where it can be seen. Returns how many there are.
    std::size_t CheckSlotsToFill(const engine::Template& game) {
        const nlohmann::json* slots =
            Value(game, "ConstructStage", "ConstructIgloSubGame", "_igloStoneRenderers");
        const nlohmann::json* stack =
            Value(game, "ConstructStage", "ConstructIgloSubGame", "_igloStackRenderers");
        if (!slots || !stack) {
            ADD_FAILURE() << game.label() << ": no slot or stack list";
            return 0;
        }
        EXPECT_GT(slots->size(), kFirstFilled) << game.label();
        EXPECT_GE(stack->size(), slots->size()) << game.label();
        std::vector<std::string> standing;
        std::vector<std::string> filled;
        for (std::size_t i = 0; i < slots->size(); ++i) {
            const std::string slot = (*slots)[i]["ref"];
            (i < kFirstFilled ? standing : filled).push_back(slot);
            if (i < kFirstFilled) {
                continue;
            }
            SCOPED_TRACE(slot);
            EXPECT_EQ(std::count(filled.begin(), filled.end(), slot), 1);
            EXPECT_EQ(std::count(standing.begin(), standing.end(), slot), 0);
            EXPECT_EQ(Text(game, slot, "MeshRenderer", "material"), "Materials/IglooGhost");
            const std::string stone = (*stack)[i]["ref"];
            const engine::TemplateNode* mesh = Node(game, stone + "/Mesh");
            EXPECT_TRUE(mesh && std::any_of(mesh->components.begin(), mesh->components.end(),
                                            [](const auto& c) {
                                                return c.type->name() == "SkinnedMeshRenderer" &&
                                                       c.enabled;
                                            }))
                << stone << " flies unseen";
        }
        return filled.size();
    }

    // The length of the fish to catch's loop, as the path the game makes measures it.
    float LoopLength(const engine::Template& game) {
        const char* const loop[] = {"Paths/FishToCatchPath"};
        return PathLengths(game, loop).front();
    }

    // The lengths of the game's paths at `paths`, as the paths the game makes measure them.
    template <std::size_t N>
    std::vector<float> PathLengths(const engine::Template& game, const char* const (&paths)[N]) {
        engine::GameObject& made = engine::Instantiate(game, nullptr);
        std::vector<float> lengths;
        for (const char* name : paths) {
            const engine::Transform* path = made.transform().Find(name);
            const auto* spline =
                path ? path->gameObject().GetComponent<engine::SplinePath>() : nullptr;
            EXPECT_NE(spline, nullptr) << name;
            lengths.push_back(spline ? spline->length() : 0.0f);
        }
        world->Destroy(&made);
        Step();
        return lengths;
    }
};

TEST_F(LevelTemplatesTest, EveryLevelPlaysItsRoundOfTheFiveMiniGamesTunedNoEasierThanTheLast) {
    std::vector<std::vector<Tuning>> last(kAreas);
    std::string lastTitle;
    for (int n = 1; n <= kLevels; ++n) {
        SCOPED_TRACE("Level" + std::to_string(n));
        const int area = (n - 1) % kAreas;
        auto level = Loaded("Levels/Level" + std::to_string(n));
        ASSERT_NE(level, nullptr);
        const engine::TemplateNode& root = level->data().nodes.front();
        ASSERT_TRUE(HasComponent(root, "LevelBehaviour"));
        const nlohmann::json* areas = Value(*level, "", "LevelBehaviour", "_gameAreas");
        ASSERT_TRUE(areas && areas->is_array());
        ASSERT_EQ(areas->size(), static_cast<std::size_t>(kAreas));

        // A round keeps one scene; the next round has its own.
        const std::string title = Text(*level, "", "LevelAtmosphere", "_title");
        EXPECT_FALSE(title.empty());
        if (area != 0) {
            EXPECT_EQ(title, lastTitle);
        } else {
            EXPECT_NE(title, lastTitle);
        }
        lastTitle = title;
        // Its own sky and light in full, or the scene's: never half of one over the other.
        const nlohmann::json* keeps = Value(*level, "", "LevelAtmosphere", "_keepsSceneLook");
        if (!(keeps && keeps->get<bool>())) {
            for (const char* field : kLookFields) {
                EXPECT_NE(Value(*level, "", "LevelAtmosphere", field), nullptr) << field;
            }
        }

        const std::string areaName = (*areas)[static_cast<std::size_t>(area)]["ref"];
        auto game = Loaded(Text(*level, areaName, "GameArea", "_survivorGamePrefab"));
        ASSERT_NE(game, nullptr);
        EXPECT_TRUE(HasComponent(game->data().nodes.front(), kGames[area])) << game->label();

        const std::vector<Tuning> now = Check(area, *game);
        const std::vector<Tuning>& before = last[static_cast<std::size_t>(area)];
        for (std::size_t i = 0; i < now.size() && i < before.size(); ++i) {
            if (std::isnan(before[i].value)) {
                continue;
            }
            if (now[i].harderIsMore) {
                EXPECT_GE(now[i].value, before[i].value) << now[i].what;
            } else {
                EXPECT_LE(now[i].value, before[i].value) << now[i].what;
            }
        }
        last[static_cast<std::size_t>(area)] = now;
    }
}

}  // namespace
