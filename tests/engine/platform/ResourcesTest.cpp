/*
 * Covers how content names are turned into files below a root folder: by exact name, by trying
 * extensions, and by listing folders. Each fixture test writes small files into a temporary
 * folder, asks `Resources` for them and often checks the captured log as well. Names that are
 * merely missing stay silent, while paths that are absolute or contain ".." find nothing and log
 * an error. The last test looks at the default root of the running executable instead.
 */
#include "engine/platform/Resources.h"

#include "engine/platform/LogCapture.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ResourcesTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so `assets` must stay above `resources`:
    // its path is read here.
    ResourcesTest() : resources(assets.Path()) {}

    tiptoe_test::TempFolder assets;
    Resources resources;
    LogCapture log;
};

TEST_F(ResourcesTest, ReadTextTriesExactNameThenJsonThenTxt) {
    assets.Write("Data/UsaLevelData.json", "[1]");
    assets.Write("Data/UsaLevelData.txt", "txt");
    assets.Write("Data/Notes.txt", "notes");
    assets.Write("Data/Plain", "plain");
    assets.Write("Data/Plain.json", "json");

    // No file has this exact name, so the extensions are tried, and .json wins over the .txt
    // beside it.
    EXPECT_EQ(resources.ReadText("Data/UsaLevelData"), "[1]");
    EXPECT_EQ(resources.ReadText("Data/UsaLevelData.txt"), "txt");
    EXPECT_EQ(resources.ReadText("Data/Notes"), "notes");
    EXPECT_EQ(resources.ReadText("Data/Plain"), "plain");
    EXPECT_EQ(resources.ReadText("Data/Missing"), std::nullopt);
    // A folder is not readable as text and counts as missing, without a log line.
    EXPECT_EQ(resources.ReadText("Data"), std::nullopt);
    EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST_F(ResourcesTest, ResolveFileFollowsTheGivenExtensionOrder) {
    assets.Write("AudioClip/Jump.ogg", "");
    assets.Write("AudioClip/Jump.wav", "");

    EXPECT_EQ(resources.ResolveFile("AudioClip/Jump", {".wav", ".ogg"}),
              assets.Path() / "AudioClip/Jump.wav");
    // Both files exist, so the order of the list alone decides which one is found.
    EXPECT_EQ(resources.ResolveFile("AudioClip/Jump", {".ogg", ".wav"}),
              assets.Path() / "AudioClip/Jump.ogg");
    EXPECT_EQ(resources.ResolveFile("AudioClip/Jump", {".png"}), std::nullopt);
}

TEST_F(ResourcesTest, ExistsForFilesFoldersAndNamesWithoutExtension) {
    assets.Write("Icons/coin.png", "");

    EXPECT_TRUE(resources.Exists("Icons"));
    EXPECT_TRUE(resources.Exists("Icons/coin"));
    EXPECT_TRUE(resources.Exists("Icons/coin.png"));
    // The name must match a whole stem; "co" is just the beginning of "coin".
    EXPECT_FALSE(resources.Exists("Icons/co"));
    EXPECT_FALSE(resources.Exists("Roads/coin"));
}

TEST_F(ResourcesTest, ListFolderGivesSortedDistinctStemsOfDirectFilesOnly) {
    for (const char* name :
         {"b.png", "a.json", "a.k.png", "a.png", "a-b.png", "Z.png", ".hidden", "sub/c.png"}) {
        assets.Write(std::string("Roads/") + name, "");
    }

    // "a.json" and "a.png" merge into one "a", while "a.k.png" loses just its last extension. The
    // order is by character code: "Z" comes before "a", and "a-b" before "a.k" because '-' sorts
    // before '.'.
    EXPECT_THAT(resources.ListFolder("Roads"), ElementsAre("Z", "a", "a-b", "a.k", "b"));
    EXPECT_THAT(resources.ListFolderFiles("Roads"),
                ElementsAre("Z.png", "a-b.png", "a.json", "a.k.png", "a.png", "b.png"));
    EXPECT_THAT(resources.ListFolder("Missing"), IsEmpty());
    EXPECT_THAT(resources.ListFolder("Roads/b.png"), IsEmpty());
    EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST_F(ResourcesTest, PathsLeavingTheRootFindNothingAndLogOneErrorEach) {
    tiptoe_test::TempFolder outside;
    outside.Write("secret.json", "x");
    assets.Write("Data/a.json", "a");
    const std::string absolute = (outside.Path() / "secret").string();
    // Steps up from the assets root and down into the other folder by its name, which reaches the
    // file when both temporary folders have the same parent.
    const std::string climbing = "../" + outside.Path().filename().string() + "/secret";

    // The third path would end at Data/a.json inside the root, yet it is refused too: a ".." is
    // enough, wherever the path ends up.
    for (const std::string& path : {absolute, climbing, std::string("Data/../Data/a")}) {
        SCOPED_TRACE(path);
        log.Clear();
        EXPECT_EQ(resources.ReadText(path), std::nullopt);
        EXPECT_FALSE(resources.Exists(path));
        EXPECT_EQ(resources.ResolveFile(path, {".json"}), std::nullopt);
        EXPECT_THAT(resources.ListFolder(path), IsEmpty());
        // The four lookups above log one error apiece; the log is cleared at the start of each
        // round, so earlier paths don't add to the count.
        EXPECT_EQ(log.Errors().size(), 4u);
    }
}

TEST_F(ResourcesTest, SetRootSwitchesTheContentFolder) {
    tiptoe_test::TempFolder other;
    other.Write("Data/x.json", "other");
    resources.SetRoot(other.Path());
    EXPECT_EQ(resources.ReadText("Data/x"), "other");
}

TEST(Resources, DefaultRootIsAnAssetsFolderNearTheExecutable) {
    // On Linux this link points at the running binary, which gives the folder independently of the
    // working directory.
    const std::filesystem::path exeFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::filesystem::path root = Resources::DefaultRoot();
    EXPECT_EQ(root.filename(), "assets");
    EXPECT_TRUE(root.parent_path() == exeFolder || root.parent_path() == exeFolder.parent_path()) << root;
}

}  // namespace
}  // namespace engine
