/*
 * Checks that a store on disk gives back what was flushed and that no failure costs the user the
 * earlier values. The fixture flushes one value, and the tests then open the same path again, as a
 * next run would. They damage the file, make writing fail or take away the right to read, and
 * compare what a new store finds. Steps that would harm the test process itself run in a child
 * process.
 */
#include "platform/runtime/desktop/FileStore.h"

#include "platform/runtime/Files.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace fretzel::test {
namespace {

class FileStoreTest : public testing::Test {
protected:
    // The folder in the path does not exist yet, so this flush also has to create it. The store is
    // closed again before a test opens its own.
    FileStoreTest() {
        const auto store = FileStore::open(file);
        store->set("kept", kept);
        store->flush();
    }

    /// Flushes a large value while files may not grow beyond a few bytes.
    [[nodiscard]] bool flushOntoFullDisk() const {
        const auto store = FileStore::open(file);
        store->set("kept", std::string(100'000, 'x'));
        // Lowers the hard limit too, which an ordinary process cannot raise again, so this must
        // run in a child process.
        const rlimit limit{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
        return store->flush();
    }

    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "new folder" / "store.json";
    const nlohmann::json kept = {{"name", "Русский"}, {"volume", 0.1}, {"seen", true}};
};

TEST_F(FileStoreTest, TheNextRunFindsWhatWasFlushedAndNothingElse) {
    const auto store = FileStore::open(file);
    // Text that is not valid UTF-8 must not make the flush fail or spoil the other values.
    store->set("not UTF-8", "a\xFF");
    store->set("removed", 1);
    ASSERT_TRUE(store->flush());
    store->remove("removed");
    ASSERT_TRUE(store->flush());
    store->set("unflushed", 1);

    // The first store is still open and holds "unflushed" in memory; the new one knows just the
    // file. A key it does not find reads as null.
    const auto next = FileStore::open(file);
    EXPECT_EQ(next->get("kept"), kept);
    EXPECT_FALSE(next->contains("removed"));
    EXPECT_EQ(next->get("unflushed"), nullptr);
}

TEST_F(FileStoreTest, ADamagedFileReadsAsEmptyAndIsSetAside) {
    const std::string whole(asText(*Files::read(file)));
    // The closing byte missing, the first 12 bytes alone, nothing at all, and valid JSON that is a
    // list instead of an object.
    const std::vector<std::string> damages{whole.substr(0, whole.size() - 1), whole.substr(0, 12), "", "[1]"};
    for (const auto& damaged : damages) {
        Files::write(file, toBytes(damaged));
        const auto store = FileStore::open(file);
        EXPECT_FALSE(store->contains("kept"));
        // Flushing puts a sound file in the old place, which the next round damages anew.
        store->set("fresh", 1);
        EXPECT_TRUE(store->flush());
    }
    // The numbers count up from 1, so a later damaged file does not replace one set aside before.
    for (std::size_t i = 0; i < damages.size(); ++i)
        EXPECT_EQ(Files::read(file.string() + ".damaged-" + std::to_string(i + 1)), toBytes(damages[i]));
}

TEST_F(FileStoreTest, AFlushThatFailsOrDiesMidwayLeavesTheOldState) {
    // This style just forks, so the child works on the file this fixture has made.
    GTEST_FLAG_SET(death_test_style, "fast");
    // With the signal at its default the process dies in the middle of writing. With the signal
    // ignored, the write reports an error instead, `flush` returns false, and the child exits with
    // 0.
    EXPECT_EXIT(std::ignore = flushOntoFullDisk(), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EXIT((std::signal(SIGXFSZ, SIG_IGN), std::_Exit(flushOntoFullDisk())), testing::ExitedWithCode(0),
                "");
    EXPECT_EQ(FileStore::open(file)->get("kept"), kept);
}

/// Opens the store of `place`, sets a value and flushes: true when the value lasts for the run but the flush
/// fails, and one diagnostic line names the place.
bool keepsValuesInMemory(const std::filesystem::path& place) {
    int lines = 0;
    // Its end also ends the subscription, which refers to the local counter.
    const Owner listener;
    traced().connect(listener,
                     [&](const std::string& line) { lines += line.find(place.string()) != line.npos; });
    const auto store = FileStore::open(place);
    if (!store)
        return false;
    store->set("volume", 0.2);
    return !store->flush() && store->get("volume") == 0.2 && lines == 1;
}

TEST_F(FileStoreTest, AFolderInTheFilesPlaceLeavesTheValuesInMemoryForTheRun) {
    // The path given is the folder that holds the store, so it can be neither read nor replaced as
    // a file.
    EXPECT_TRUE(keepsValuesInMemory(file.parent_path()));
    EXPECT_EQ(FileStore::open(file)->get("kept"), kept);
}

TEST_F(FileStoreTest, AFileThatCannotBeReadLeavesTheValuesInMemoryAndIsNotWrittenOver) {
    constexpr int NO_USER_NAMESPACE = 77;
    std::filesystem::permissions(file, std::filesystem::perms::none);
    // A child can enter a user namespace without changing the test process, and the kernel demands
    // a single thread for it, which a fresh fork has.
    const pid_t child = fork();
    if (child == 0) {
        // Root reads whatever the permissions say, unless it is a stranger in a user namespace of its own.
        if (geteuid() == 0 && unshare(CLONE_NEWUSER) != 0)
            _exit(NO_USER_NAMESPACE);
        // Leaves without running destructors, so the child does not delete the folder its parent
        // still uses.
        _exit(keepsValuesInMemory(file) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    std::filesystem::permissions(file,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // Checked before the test may be skipped, so it holds for root as well.
    EXPECT_EQ(FileStore::open(file)->get("kept"), kept);
    if (WIFEXITED(status) && WEXITSTATUS(status) == NO_USER_NAMESPACE)
        GTEST_SKIP() << "Root cannot be kept from reading here.";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

} // namespace
} // namespace fretzel::test
