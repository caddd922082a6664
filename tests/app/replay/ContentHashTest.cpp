/*
 * Checks the hash that identifies a content folder and the manifest that saves computing it again.
 * ContentHash reads the folder itself, WriteContentManifest stores the result beside the files,
 * and KnownContentHash uses the stored value while the files still match the manifest, falling
 * back to hashing. The tests work on a temporary folder with two small files.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "app/replay/ContentHash.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

struct ContentHashTest : ::testing::Test {
    tiptoe_test::TempFolder folder;

    void SetUp() override {
        folder.Write("Data/levels.json", "{\"levels\":[1,2,3]}");
        folder.Write("Sprites/cat.png", "not really a png");
    }
};

TEST_F(ContentHashTest, TheManifestGivesTheFolderHashWithoutBeingPartOfIt) {
    const std::string hash = app::ContentHash(folder.Path());
    ASSERT_EQ(hash.size(), 16u);
    EXPECT_EQ(app::KnownContentHash(folder.Path()), hash) << "without a manifest it is computed";

    ASSERT_EQ(app::WriteContentManifest(folder.Path()), "");
    EXPECT_TRUE(fs::exists(folder.Path() / app::CONTENT_MANIFEST));
    // The manifest now lies in the folder it describes, so the hash must leave it out or writing
    // it would change the value it holds.
    EXPECT_EQ(app::ContentHash(folder.Path()), hash);
    EXPECT_EQ(app::KnownContentHash(folder.Path()), hash);

    // A manifest that says otherwise is believed while the files are as it lists them.
    std::string manifest;
    {
        // The inner scope closes the file before it is written again below.
        std::ifstream in(folder.Path() / app::CONTENT_MANIFEST);
        manifest.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The made-up value has the same 16 characters and cannot come from hashing, so getting it
    // back shows it was read from the manifest. Were the hash not in the text, find would give
    // npos and replace would throw.
    manifest.replace(manifest.find(hash), hash.size(), "0123456789abcdef");
    folder.Write(app::CONTENT_MANIFEST, manifest);
    EXPECT_EQ(app::KnownContentHash(folder.Path()), "0123456789abcdef");
}

TEST_F(ContentHashTest, ContentChangedSinceItsManifestIsHashedAgain) {
    ASSERT_EQ(app::WriteContentManifest(folder.Path()), "");
    const std::string before = app::KnownContentHash(folder.Path());
    struct Change {
        const char* what;
        void (*apply)(const fs::path&);
    };
    const Change changes[] = {
        {"a file rewritten to the same size",
         [](const fs::path& f) {
             // The temporary stream closes at the end of this statement, before the time is set; a
             // later flush would overwrite that time. The size stays the same and the time moves 5
             // seconds on, so the time has to give the change away.
             std::ofstream(f / "Data/levels.json") << "{\"levels\":[9,2,3]}";
             fs::last_write_time(f / "Data/levels.json", fs::file_time_type::clock::now() + std::chrono::seconds(5));
         }},
        {"a file added", [](const fs::path& f) { std::ofstream(f / "Data/more.json") << "{}"; }},
        {"a file removed", [](const fs::path& f) { fs::remove(f / "Sprites/cat.png"); }},
    };
    for (const Change& change : changes) {
        // A fresh copy for each change keeps them from adding up.
        tiptoe_test::TempFolder copy;
        fs::copy(folder.Path(), copy.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        // Copied files may carry new write times, so the copy needs its own manifest. With the old
        // one, a mismatch could come from the copying and not from the change under test.
        ASSERT_EQ(app::WriteContentManifest(copy.Path()), "");
        change.apply(copy.Path());
        const std::string after = app::KnownContentHash(copy.Path());
        EXPECT_EQ(after, app::ContentHash(copy.Path())) << change.what;
        EXPECT_NE(after, before) << change.what;
    }
}

TEST_F(ContentHashTest, TwoBuildFoldersOfTheSameContentHaveOneHash) {
    const std::string hash = app::ContentHash(folder.Path());
    // What the build system leaves in the copied content names the folder it built in.
    folder.Write("cmake_install.cmake", "# Install script for directory: /home/a/tiptoe/build/assets\n");
    folder.Write("CTestTestfile.cmake", "# /home/a/tiptoe/build/assets\n");
    folder.Write("CMakeFiles/progress.marks", "0\n");
    EXPECT_EQ(app::ContentHash(folder.Path()), hash);
    // Content of those names below the top is content.
    folder.Write("Data/cmake_install.cmake", "x");
    // The names are left out at the top of the folder only, so this file counts.
    EXPECT_NE(app::ContentHash(folder.Path()), hash);
}

TEST_F(ContentHashTest, AnUnreadableFolderHasNoHash) {
    EXPECT_EQ(app::KnownContentHash(folder.Path() / "missing"), "");
    EXPECT_NE(app::WriteContentManifest(folder.Path() / "missing"), "");
}

}  // namespace
