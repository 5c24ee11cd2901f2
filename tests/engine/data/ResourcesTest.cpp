#include "DataFixture.h"
#include "engine/data/LateFiles.h"
#include "engine/data/Template.h"

namespace engine::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

TEST_F(DataTest, AMissingResourceIsEmptyWithoutAnError) {
    EXPECT_FALSE(Resources::Load<Note>("Notes/Nothing"));
    EXPECT_FALSE(Template::Load("Levels/Nothing"));
    EXPECT_TRUE(log.errors.empty()) << log.All();
}

TEST_F(DataTest, TheCacheGivesTheSameAssetUntilUnloadUnusedReleasesIt) {
    Write("Notes/Hello.txt", "one");
    auto first = Resources::Load<Note>("Notes/Hello");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text, "one");
    Write("Notes/Hello.txt", "two");
    EXPECT_EQ(Resources::Load<Note>("Notes/Hello"), first);
    Resources::UnloadUnused();  // still held: kept
    EXPECT_EQ(Resources::Load<Note>("Notes/Hello"), first);

    const Note* address = first.get();
    first.reset();
    EXPECT_EQ(Resources::Load<Note>("Notes/Hello").get(), address);  // let go, not yet unloaded
    Resources::UnloadUnused();
    auto again = Resources::Load<Note>("Notes/Hello");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->text, "two");
}

TEST_F(DataTest, ATemplateHoldsItsAssetsAndNestedTemplates) {
    Write("Notes/Tag.txt", "tag");
    Write("Inner.json", R"({"name": "Inner"})");
    auto outer = Template::Parse(R"({"name": "Outer",
        "components": [{"type": "Probe", "note": "Notes/Tag"}],
        "children": [{"template": "Inner"}]})",
                                 "Outer.json");
    Resources::UnloadUnused();
    const auto note = Resources::Load<Note>("Notes/Tag");
    const auto inner = Template::Load("Inner");
    outer.reset();
    Resources::UnloadUnused();
    EXPECT_EQ(Resources::Load<Note>("Notes/Tag"), note);
    EXPECT_EQ(Template::Load("Inner"), inner);
    EXPECT_TRUE(log.errors.empty()) << log.All();
}

TEST_F(DataTest, BrokenOrEscapingPathsAreLoggedAndEmpty) {
    Write("Levels/Bad.json", "[1, 2,");
    EXPECT_FALSE(Template::Load("Levels/Bad"));
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_THAT(log.errors[0], HasSubstr("Levels/Bad.json: malformed JSON"));
    EXPECT_THAT(log.errors[0], HasSubstr("line 1, column 7"));

    Write("../outside.txt", "secret");
    for (const char* path : {"../outside", "/etc/passwd", "Notes/../../outside"}) {
        log.errors.clear();
        EXPECT_FALSE(Resources::Load<Note>(path)) << path;
        EXPECT_EQ(log.errors.size(), 1u) << path;
    }
    std::filesystem::remove(root.parent_path() / "outside.txt");
}

TEST_F(DataTest, AMissingAssetInAFieldIsAProblem) {
    Template::Parse(R"({"name": "A", "components": [{"type": "Probe", "note": "Notes/None"}]})",
                    "A.json");
    EXPECT_THAT(log.All(), HasSubstr("A.json: object 'A': component 'Probe': field 'note': no "
                                     "asset 'Notes/None'"));
}

// The browser's music comes after the start: a scene naming it loads without a problem, while
// a file nobody said would come stays missing, and a late JSON file (which would have to be
// read) is not stood in for.
TEST_F(DataTest, AnExpectedLateFileStandsInForItselfUntilItArrives) {
    LateFiles::Expect("Notes/Late.txt");
    LateFiles::Expect("Late.json");
    const char* scene = R"({"name": "A", "components": [{"type": "Probe", "note": "Notes/Late"},
                                                        {"type": "Probe", "note": "Notes/None"}]})";
    auto loaded = Template::Parse(scene, "A.json");
    EXPECT_THAT(log.All(), Not(HasSubstr("Notes/Late")));
    EXPECT_THAT(log.All(), HasSubstr("no asset 'Notes/None'"));
    EXPECT_TRUE(Resources::Exists<Note>("Notes/Late"));
    EXPECT_FALSE(Template::Load("Late"));

    Write("Notes/Late.txt", "here");
    LateFiles::Arrived("Notes/Late.txt");
    EXPECT_FALSE(LateFiles::Pending("Notes/Late.txt"));
    EXPECT_FALSE(LateFiles::Pending(root / "Notes/Other.txt"));
    EXPECT_TRUE(LateFiles::Pending(root / "Late.json"));
    LateFiles::Clear();
    EXPECT_FALSE(Resources::Exists<Template>("Late"));
}

}  // namespace
}  // namespace engine::test
