/*
 * Runs a store of string values against real temporary folders, covering loads, saves and what
 * survives when either goes wrong. A new store starts from what its folder holds, keeps changes in
 * memory, and on Save puts a new prefs.json in place by renaming a temporary file, with the former
 * file kept as prefs.json.bak. When prefs.json is missing or unreadable, the values come from the
 * backup. The tests save with one store and look with a new one, as a restarted program would.
 * Where a test saves to set the scene, LogCapture usually comes after that, so that the log checks
 * cover just the step being tested.
 */
#include "engine/platform/PreferenceStore.h"

#include "engine/platform/LogCapture.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <map>

namespace engine {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

using Values = std::map<std::string, std::string>;

// Makes `values` the whole contents of the folder's store: DeleteAll drops what was loaded, so
// keys not in `values` are gone after the save. Calling it twice with different values leaves the
// first set in prefs.json.bak and the second in prefs.json, which the backup tests build on. A
// failed ASSERT ends this function but not the test that called it.
void SaveValues(const fs::path& folder, const Values& values) {
    PreferenceStore store(folder);
    store.DeleteAll();
    for (const auto& [key, value] : values)
        store.SetString(key, value);
    ASSERT_TRUE(store.Save());
}

// What a fresh store sees for `keys` in `folder`; absent keys read as "<none>".
Values LoadValues(const fs::path& folder, std::initializer_list<std::string> keys) {
    // Reading through a store of its own shows what is on disk, not another store's unsaved
    // changes. It is not a pure read: loading an unreadable file logs an error and moves that file
    // aside.
    PreferenceStore store(folder);
    Values values;
    for (const std::string& key : keys)
        values[key] = store.GetString(key, "<none>");
    return values;
}

std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // directory_iterator gives names in no particular order, and callers compare by position.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(PreferenceStore, AwkwardValuesRoundTrip) {
    tiptoe_test::TempFolder folder;
    const Values values = {
        {"PlayerData", R"({"gold":12,"name":"Tom \"the\" cat"})"},
        {"lines", "first\nsecond\r\n\ttabbed\\"},
        {"unicode", "猫 ねこ — émoji 🐈"},
        {"empty", ""},
        {"key with \"quotes\"\n", "v"},
    };
    SaveValues(folder.Path(), values);

    PreferenceStore store(folder.Path());
    for (const auto& [key, value] : values) {
        EXPECT_TRUE(store.HasKey(key)) << key;
        EXPECT_EQ(store.GetString(key, "<none>"), value) << key;
    }
}

TEST(PreferenceStore, ChangesStayInMemoryUntilSave) {
    tiptoe_test::TempFolder folder;
    SaveValues(folder.Path(), {{"a", "1"}, {"b", "2"}});
    LogCapture log;

    PreferenceStore store(folder.Path());
    EXPECT_EQ(store.GetString("missing", "fallback"), "fallback");
    store.SetString("a", "changed");
    store.DeleteKey("b");
    // Deleting a key that does not exist is harmless and, as the empty log at the end shows,
    // silent.
    store.DeleteKey("never there");
    EXPECT_EQ(store.GetString("a"), "changed");
    EXPECT_FALSE(store.HasKey("b"));
    // The first store already holds "changed" and has dropped b, but a second store still finds
    // the old pair, since nothing was saved.
    EXPECT_EQ(LoadValues(folder.Path(), {"a", "b"}), (Values{{"a", "1"}, {"b", "2"}}));

    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("a"));
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(LoadValues(folder.Path(), {"a", "b"}), (Values{{"a", "<none>"}, {"b", "<none>"}}));
    EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST(PreferenceStore, InterruptedSaveLeavesTheOldValuesReadable) {
    const Values oldValues = {{"PlayerData", "old"}, {"extra", "kept"}};
    for (SaveFault fault : {SaveFault::BeforeWrite, SaveFault::TruncatedWrite, SaveFault::BeforeFsync,
                            SaveFault::BeforeRename}) {
        SCOPED_TRACE(static_cast<int>(fault));
        tiptoe_test::TempFolder folder;
        SaveValues(folder.Path(), oldValues);
        LogCapture log;

        PreferenceStore store(folder.Path());
        store.SetString("PlayerData", "new");
        store.DeleteKey("extra");
        // The fault makes the next Save break off at that step and return false, standing in for a
        // program that dies there.
        store.SetSaveFault(fault);
        EXPECT_FALSE(store.Save());
        // The temporary file exists at all four points, even before anything is written to it, so
        // each round leaves a leftover for the following load to cope with.
        EXPECT_TRUE(fs::exists(folder.Path() / "prefs.json.tmp"));

        // Drops what the failed save may have logged, so that the check below speaks for the load
        // alone.
        log.Clear();
        // Until the rename, prefs.json is still the old file, so both the changed key and the
        // deleted one read as before.
        EXPECT_EQ(LoadValues(folder.Path(), {"PlayerData", "extra"}), oldValues);
        EXPECT_THAT(log.Lines(), IsEmpty());

        // The next save after the "restart" completes and keeps the old file as the backup.
        store.SetSaveFault(SaveFault::None);
        // The same store still has its changes in memory, so saving again is enough; neither
        // SetString nor DeleteKey has to be repeated.
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(LoadValues(folder.Path(), {"PlayerData", "extra"}),
                  (Values{{"PlayerData", "new"}, {"extra", "<none>"}}));
        EXPECT_THAT(folder.Read("prefs.json.bak"), HasSubstr("old"));
        // The leftover temporary is gone too: the completed save has used up that name.
        EXPECT_THAT(FilesIn(folder.Path()), ElementsAre("prefs.json", "prefs.json.bak"));
    }
}

TEST(PreferenceStore, InterruptedFirstSaveLoadsEmptyWithoutComplaint) {
    for (SaveFault fault : {SaveFault::BeforeWrite, SaveFault::TruncatedWrite, SaveFault::BeforeFsync,
                            SaveFault::BeforeRename}) {
        SCOPED_TRACE(static_cast<int>(fault));
        tiptoe_test::TempFolder folder;
        LogCapture log;
        PreferenceStore store(folder.Path() / "data");
        store.SetString("PlayerData", "new");
        store.SetSaveFault(fault);
        EXPECT_FALSE(store.Save());

        log.Clear();
        // There is neither a prefs.json nor a backup here, so the load starts empty. What the
        // broken-off save left behind is not taken for data, and a first start is not worth an
        // error.
        EXPECT_FALSE(PreferenceStore(folder.Path() / "data").HasKey("PlayerData"));
        EXPECT_THAT(log.Lines(), IsEmpty());
    }
}

// Contents that must not pass for a preferences file.
const std::string UNREADABLE[] = {
    "",
    "{\"PlayerData\": \"tor",
    "[\"a\"]",
    "{\"PlayerData\": 12}",
    "\"text\"",
    "{\"k\": \"\xff\"}",
    // A value changed after the checksum was taken, as a flipped bit would.
    "{\"PlayerData\": \"durrent\", \"$checksum\": \"0123456789abcdef\"}",
    // Nesting no parser may follow to the end.
    "{\"PlayerData\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
};

TEST(PreferenceStore, UnreadableCurrentFileFallsBackToBackupAndIsKeptAside) {
    for (const std::string& corrupt : UNREADABLE) {
        // One entry is over 200000 characters long, so the trace shows just the beginning.
        SCOPED_TRACE(corrupt.substr(0, 40));
        tiptoe_test::TempFolder folder;
        // Two saves are needed: the second turns the first file into the backup that the load must
        // fall back to.
        SaveValues(folder.Path(), {{"PlayerData", "backup"}});
        SaveValues(folder.Path(), {{"PlayerData", "current"}});
        folder.Write("prefs.json", corrupt);
        LogCapture log;

        EXPECT_EQ(LoadValues(folder.Path(), {"PlayerData"}), (Values{{"PlayerData", "backup"}}));
        ASSERT_THAT(log.Errors(), SizeIs(1));
        EXPECT_THAT(log.Errors()[0], HasSubstr("prefs.json"));
        // The load has moved the bad file to a name beginning with "prefs.json.unreadable-", so
        // prefs.json itself is gone. In sorted order the backup comes first, because "b" sorts
        // before "u". The contents must be kept byte for byte, so that they can still be examined.
        const std::vector<std::string> files = FilesIn(folder.Path());
        ASSERT_THAT(files, SizeIs(2));
        EXPECT_EQ(files[0], "prefs.json.bak");
        EXPECT_THAT(files[1], HasSubstr("prefs.json.unreadable-"));
        EXPECT_EQ(folder.Read(files[1]), corrupt);
    }
}

TEST(PreferenceStore, StoreFileThatIsNoRegularFileFallsBackToBackupWithoutHanging) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    };
    // Each of these would trouble a plain read: a folder has no bytes to read, /dev/zero never
    // ends, opening a FIFO for reading blocks until a writer comes, and the last file is one byte
    // over the size limit.
    const Case cases[] = {
        {"folder", [](const fs::path& p) { fs::create_directory(p); }},
        {"link to an endless device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
        {"FIFO", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }},
        {"huge file",
         [](const fs::path& p) {
             // Creates an empty file that resize_file then stretches, so the test need not write
             // all those bytes itself.
             std::ofstream{p};
             fs::resize_file(p, PreferenceStore::MAX_FILE_BYTES + 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tiptoe_test::TempFolder folder;
        SaveValues(folder.Path(), {{"PlayerData", "backup"}});
        SaveValues(folder.Path(), {{"PlayerData", "current"}});
        fs::remove(folder.Path() / "prefs.json");
        c.make(folder.Path() / "prefs.json");
        LogCapture log;

        PreferenceStore store(folder.Path());
        EXPECT_EQ(store.GetString("PlayerData"), "backup");
        ASSERT_THAT(log.Errors(), SizeIs(1));
        EXPECT_THAT(log.Errors()[0], HasSubstr("prefs.json"));
        // Saving has to work after such a load as well, and the new store must then find the value
        // that came from the backup.
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(LoadValues(folder.Path(), {"PlayerData"}), (Values{{"PlayerData", "backup"}}));
    }
}

TEST(PreferenceStore, StoreWrittenWithoutChecksumReadsAndGainsOneAtTheNextSave) {
    tiptoe_test::TempFolder folder;
    // A file with no checksum at all is accepted, unlike one whose checksum does not match its
    // values, which is among the unreadable contents above.
    folder.Write("prefs.json", R"({"PlayerData": "old format"})");
    LogCapture log;

    PreferenceStore store(folder.Path());
    EXPECT_EQ(store.GetString("PlayerData"), "old format");
    ASSERT_TRUE(store.Save());
    // No value was changed, yet Save writes: the text it would produce includes the checksum and
    // so differs from the file on disk.
    EXPECT_THAT(folder.Read("prefs.json"), HasSubstr(std::string(PreferenceStore::CHECKSUM_KEY)));
    EXPECT_EQ(LoadValues(folder.Path(), {"PlayerData"}), (Values{{"PlayerData", "old format"}}));
    EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST(PreferenceStore, BackupValuesStayReachableAndCanBeKeptThroughASave) {
    tiptoe_test::TempFolder folder;
    SaveValues(folder.Path(), {{"PlayerData", "good"}});
    SaveValues(folder.Path(), {{"PlayerData", "damaged"}});

    PreferenceStore store(folder.Path());
    // The backup can be asked directly even though prefs.json is readable and holds another value;
    // a key it lacks gives nullopt.
    EXPECT_EQ(store.GetBackupString("PlayerData"), "good");
    EXPECT_EQ(store.GetBackupString("other"), std::nullopt);
    // Without this call the save would make the present file, the one holding "damaged", the new
    // backup, and "good" would be lost.
    store.KeepBackupAtNextSave();
    store.SetString("PlayerData", "mended");
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(store.GetBackupString("PlayerData"), "good");
    // Only that one save: the next that writes keeps the mended file as the backup, as usual.
    store.SetString("PlayerData", "played on");
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(store.GetBackupString("PlayerData"), "mended");
}

TEST(PreferenceStore, NothingReadableStartsEmptyKeepsBothFilesAndLogsOnce) {
    tiptoe_test::TempFolder folder;
    folder.Write("prefs.json", "{\"PlayerData\": \"tor");
    folder.Write("prefs.json.bak", "garbage");
    LogCapture log;

    PreferenceStore store(folder.Path());
    EXPECT_FALSE(store.HasKey("PlayerData"));
    // Two files failed to load, but the player's data was lost once, so a single error covers
    // both.
    ASSERT_THAT(log.Errors(), SizeIs(1));
    EXPECT_THAT(log.Errors()[0], HasSubstr("prefs.json"));
    EXPECT_FALSE(fs::exists(folder.Path() / "prefs.json"));
    EXPECT_FALSE(fs::exists(folder.Path() / "prefs.json.bak"));
    // The names given to the files set aside are not fixed, so their contents are compared, in any
    // order.
    std::vector<std::string> kept;
    for (const std::string& name : FilesIn(folder.Path()))
        kept.push_back(folder.Read(name));
    EXPECT_THAT(kept, ::testing::UnorderedElementsAre("{\"PlayerData\": \"tor", "garbage"));

    // Starting empty must not block later saves: a fresh value is written and then loads without a
    // word in the log.
    store.SetString("PlayerData", "fresh");
    ASSERT_TRUE(store.Save());
    log.Clear();
    EXPECT_EQ(LoadValues(folder.Path(), {"PlayerData"}), (Values{{"PlayerData", "fresh"}}));
    EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST(PreferenceStore, MissingCurrentFileUsesBackupQuietly) {
    tiptoe_test::TempFolder folder;
    SaveValues(folder.Path(), {{"PlayerData", "backup"}});
    SaveValues(folder.Path(), {{"PlayerData", "current"}});
    fs::remove(folder.Path() / "prefs.json");
    LogCapture log;

    // A missing prefs.json differs from an unreadable one: the backup is used in both cases, but
    // here there is nothing to set aside and no error.
    EXPECT_EQ(LoadValues(folder.Path(), {"PlayerData"}), (Values{{"PlayerData", "backup"}}));
    EXPECT_THAT(log.Lines(), IsEmpty());
}

// The file's identity changes with every write (a write renames a new file over it).
ino_t FileIdentity(const fs::path& file) {
    struct stat status {};
    // A missing file gives 0, so the function can be called whether or not the file is there.
    return ::stat(file.c_str(), &status) == 0 ? status.st_ino : 0;
}

TEST(PreferenceStore, ASaveWritesOnlyWhenTheFileWouldChange) {
    struct Case {
        const char* name;
        std::function<void(PreferenceStore&, const fs::path&)> change;
        bool written;
    };
    const Case cases[] = {
        {"nothing changed", [](PreferenceStore&, const fs::path&) {}, false},
        {"a value set to what it was", [](PreferenceStore& s, const fs::path&) { s.SetString("gold", "12"); },
         false},
        {"a value changed", [](PreferenceStore& s, const fs::path&) { s.SetString("gold", "13"); }, true},
        {"a key added", [](PreferenceStore& s, const fs::path&) { s.SetString("pet", "1"); }, true},
        {"a key deleted", [](PreferenceStore& s, const fs::path&) { s.DeleteKey("gold"); }, true},
        {"the file changed on disk", [](PreferenceStore&, const fs::path& f) { std::ofstream(f) << "{}"; }, true},
        {"the file removed", [](PreferenceStore&, const fs::path& f) { fs::remove(f); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tiptoe_test::TempFolder folder;
        const fs::path file = folder.Path() / "prefs.json";
        SaveValues(folder.Path(), {{"gold", "12"}, {"skin", "3"}});
        PreferenceStore store(folder.Path());
        // A second name for the file as it was keeps its inode taken, so a write shows as a new one.
        fs::create_hard_link(file, folder.Path() / "as it was");
        // Taken before the change, so that replacing the file by rename shows as another inode.
        // Writing to it in place, as the "changed on disk" case does, keeps the inode; a new
        // number afterwards therefore comes from Save.
        const ino_t before = FileIdentity(file);
        c.change(store, file);
        // Save returns true also when it finds nothing to write, so the result alone cannot tell
        // the cases apart.
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(FileIdentity(file) != before, c.written);
        // Written or not, the file must end up as the exact text of the values in memory. This is
        // what catches a save wrongly skipped after the file was altered or removed behind the
        // store's back.
        EXPECT_EQ(folder.Read("prefs.json"), PreferenceStore::FormatText(store.All()));
    }
}

TEST(PreferenceStore, FailedSaveLogsOnceAndKeepsMemory) {
    tiptoe_test::TempFolder folder;
    // A plain file where a parent folder is needed, so the store cannot create its own folder
    // below it.
    folder.Write("not-a-folder", "");
    struct Case {
        const char* name;
        fs::path folder;
        std::string value;
    };
    // "\xc3" opens a two-byte UTF-8 character whose second byte is absent, so the value cannot be
    // written as valid JSON text.
    for (const Case& c : {Case{"folder under a file", folder.Path() / "not-a-folder" / "data", "v"},
                          Case{"value that is not UTF-8", folder.Path() / "data", "\xc3"}}) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        PreferenceStore store(c.folder);
        store.SetString("PlayerData", c.value);
        EXPECT_FALSE(store.Save());
        EXPECT_FALSE(store.Save());
        // Two saves failed in a row, yet one error is logged; a program that saves often would
        // otherwise fill the log with the same line.
        EXPECT_THAT(log.Errors(), SizeIs(1));
        EXPECT_EQ(store.GetString("PlayerData"), c.value);
    }
}

// A success between two failures makes the second one news again: fail, succeed, fail gives two
// errors, whereas two failures in a row give one.
TEST(PreferenceStore, ASaveThatFailsAgainAfterASuccessIsLoggedAgain) {
    tiptoe_test::TempFolder folder;
    LogCapture log;
    PreferenceStore store(folder.Path());
    store.SetString("PlayerData", "\xc3");
    EXPECT_FALSE(store.Save());
    store.SetString("PlayerData", "fine");
    EXPECT_TRUE(store.Save());
    store.SetString("PlayerData", "\xc3");
    EXPECT_FALSE(store.Save());
    EXPECT_THAT(log.Errors(), SizeIs(2));
}

// Whatever sits at a name the store writes through, what lies outside the data folder stays as it
// was, and the save goes through.
TEST(PreferenceStore, LinksAndLeftoversAtItsNamesAreNeverFollowedAndNeverStopASave) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& data, const fs::path& outside)> plant;
    };
    const Case cases[] = {
        {"a link as the temporary",
         [](const fs::path& d, const fs::path& o) { fs::create_symlink(o / "victim", d / "prefs.json.tmp"); }},
        {"a link to nowhere as the temporary",
         [](const fs::path& d, const fs::path& o) { fs::create_symlink(o / "made", d / "prefs.json.tmp"); }},
        {"a link as the backup's temporary",
         [](const fs::path& d, const fs::path& o) { fs::create_symlink(o / "victim", d / "prefs.json.bak.tmp"); }},
        {"a folder left as the temporary",
         [](const fs::path& d, const fs::path&) { fs::create_directories(d / "prefs.json.tmp" / "inside"); }},
        {"a file left as the temporary",
         [](const fs::path& d, const fs::path&) { std::ofstream(d / "prefs.json.tmp") << "{\"PlayerData\": \"to"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tiptoe_test::TempFolder data, outside;
        outside.Write("victim", "keep me");
        // Saved before the obstacle is planted, so the next save has an old file to turn into the
        // backup and the backup's temporary name is covered too.
        SaveValues(data.Path(), {{"PlayerData", "old"}});
        c.plant(data.Path(), outside.Path());
        LogCapture log;

        SaveValues(data.Path(), {{"PlayerData", "new"}});
        EXPECT_THAT(log.Errors(), IsEmpty());
        EXPECT_EQ(LoadValues(data.Path(), {"PlayerData"}), (Values{{"PlayerData", "new"}}));
        EXPECT_EQ(outside.Read("victim"), "keep me");
        // For the link to nowhere, a save that followed it would have created "made" in this
        // folder; the victim's contents alone would not show that.
        EXPECT_THAT(FilesIn(outside.Path()), ElementsAre("victim"));
    }
}

TEST(PreferenceStore, AStoreFileThatIsALinkIsNotReadAndASaveReplacesTheLinkNotItsTarget) {
    tiptoe_test::TempFolder data, outside;
    SaveValues(outside.Path(), {{"PlayerData", "elsewhere"}});
    const std::string elsewhere = outside.Read("prefs.json");
    // The link leads to a valid store, so the load below refuses it for being a link and not for
    // what it contains.
    fs::create_symlink(outside.Path() / "prefs.json", data.Path() / "prefs.json");
    LogCapture log;

    PreferenceStore store(data.Path());
    EXPECT_FALSE(store.HasKey("PlayerData"));
    ASSERT_THAT(log.Errors(), SizeIs(1));
    EXPECT_THAT(log.Errors()[0], HasSubstr("is a link, not a file"));
    store.SetString("PlayerData", "here");
    EXPECT_TRUE(store.Save());
    // The rename replaces the name in the data folder, so the link goes and the file it pointed to
    // keeps its text.
    EXPECT_EQ(outside.Read("prefs.json"), elsewhere);
    EXPECT_FALSE(fs::is_symlink(data.Path() / "prefs.json"));
}

TEST(PreferenceStore, SavesAreCheckedInAFolderBeforeItIsUsed) {
    tiptoe_test::TempFolder data;
    // An empty result means that saves work; otherwise the text says what failed.
    EXPECT_EQ(PreferenceStore::CheckSavesIn(data.Path()), "");
    EXPECT_THAT(FilesIn(data.Path()), IsEmpty()) << "the check leaves nothing behind";
    // Linux lets nobody create files in /proc/self, not even root, so this fails also where
    // permission bits would not stop the test's user.
    EXPECT_THAT(PreferenceStore::CheckSavesIn("/proc/self"), HasSubstr("cannot create"));
}

}  // namespace
}  // namespace engine
