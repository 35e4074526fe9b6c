/*
 * Checks what LocalStorage keeps between runs, what it falls back to and what it removes. Logins,
 * categories and settings go to a named store, passwords to the credential store, and backing
 * tracks appear in neither. The fixture looks behind LocalStorage at both places, and
 * store.restart stands for the next run. Two helpers, one writing every kind of entry and one
 * expecting every default, are combined to test fresh, closed and damaged stores.
 */
#include "utils/LocalStorage.h"

#include "context/Constants.h"
#include "support/TestRuntime.h"
#include "utils/JsonUtil.h"

#include <gmock/gmock.h>

namespace fretzel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class LocalStorageTest : public testing::Test {
protected:
    static void expectDefaults() {
        EXPECT_EQ(LocalStorage::getLogin(), std::nullopt);
        EXPECT_FALSE(LocalStorage::getCategoryData("Rock").has_value());
        EXPECT_EQ(LocalStorage::getCurrentMp3("a.mp3", 100), nullptr);
        EXPECT_FALSE(LocalStorage::sawPreWelcome());
        EXPECT_EQ(LocalStorage::getLocale(), std::nullopt);
        EXPECT_EQ(LocalStorage::getPlayerHand(), Constants::PLAYER_HAND_LEFT);
        EXPECT_EQ(LocalStorage::getCustomTheme(), "KX");
    }

    // The hand and the theme are set to something other than their defaults, so a value that was
    // lost would show up when read back.
    void writeEverything() {
        LocalStorage::setLoginRegular(ann);
        LocalStorage::setLoginFB(true);
        LocalStorage::addCategoryData("Rock", {{"status", "success"}});
        LocalStorage::setCurrentMp3("a.mp3", sound, 100);
        LocalStorage::markSawPreWelcome();
        LocalStorage::setLocale("ru_RU");
        LocalStorage::setPlayerHand(false);
        LocalStorage::setCustomTheme("");
    }

    // The runtime must stay declared first: the two references below point into it and are
    // initialised in declaration order.
    TestRuntime runtime;
    TestStore& store = runtime.store("fretzelAppStorage");
    std::map<std::string, std::string>& passwords = runtime.credentials().passwords;
    const RegularLogin ann{"ann@example.com", "secret"};
    const SoundPtr sound = std::make_shared<Sound>();
};

TEST_F(LocalStorageTest, AFreshStoreGivesDefaultsAndGainsOnlyTheTheme) {
    expectDefaults();
    LocalStorage::clearLoginData();
    // The reads and the clearing together may flush just once, for the theme; clearing a login
    // that does not exist must not write.
    EXPECT_EQ(store.flushed, Json({{"theme", "KX"}}));
    EXPECT_EQ(store.flushCount, 1);
}

TEST_F(LocalStorageTest, WritesReachTheDiskWithoutThePasswordAndAreReadByTheNextRun) {
    writeEverything();
    // The password and the sound were both given to LocalStorage but must be missing here. The
    // hand set with false is stored as 1 and read back below as the right hand.
    EXPECT_EQ(store.flushed, Json::parse(R"({
        "login": {"regular": {"user": "ann@example.com"}, "is_facebook_user": true},
        "catagories": {"Rock": {"status": "success"}},
        "sawPreWelcome": true, "loc": "ru_RU", "hand": 1, "theme": "NONE"})"));

    store.restart();
    // The login comes back complete although the store has no password, because that part is
    // fetched from the credential store.
    EXPECT_EQ(LocalStorage::getLogin(), (StoredLogin{ann, true}));
    EXPECT_EQ(LocalStorage::getCategoryData("Rock").value(), Json({{"status", "success"}}));
    EXPECT_TRUE(LocalStorage::sawPreWelcome());
    EXPECT_EQ(LocalStorage::getPlayerHand(), Constants::PLAYER_HAND_RIGHT);
    EXPECT_EQ(LocalStorage::getCustomTheme(), "NONE");
}

TEST_F(LocalStorageTest, AStoreThatCannotBeOpenedKeepsNothing) {
    // Set before the first LocalStorage call of the test, so that every write meets a closed
    // store.
    runtime.storesOpen = false;
    writeEverything();
    expectDefaults();
    // A password must not be kept either when the login it belongs to cannot be.
    EXPECT_THAT(passwords, IsEmpty());
    // These have nothing to clear, and only need to return without failing.
    LocalStorage::clearLoginData();
    LocalStorage::cleanCourses();
}

TEST_F(LocalStorageTest, DamagedEntriesReadAsDefaultsAndCanBeWrittenOver) {
    // An array is the wrong type for each of these entries.
    for (const char* key : {"login", "catagories", "loc", "hand", "theme"})
        store.set(key, Json::array({1}));
    expectDefaults();
    writeEverything();
    EXPECT_EQ(LocalStorage::getLogin(), (StoredLogin{ann, true}));
    EXPECT_TRUE(LocalStorage::getCategoryData("Rock").has_value());
}

TEST_F(LocalStorageTest, APasswordFoundInTheClearMovesToTheCredentialStore) {
    store.set("login",
              {{"regular", {{"user", ann.user}, {"password", "secret"}}}, {"is_facebook_user", true}});
    // Reading the login is what triggers the move: the result is complete, and afterwards the
    // password is gone from the flushed store.
    EXPECT_EQ(LocalStorage::getLogin(), (StoredLogin{ann, true}));
    EXPECT_EQ(store.flushed["login"]["regular"], Json({{"user", ann.user}}));
    EXPECT_THAT(passwords, ElementsAre(Pair(ann.user, "secret")));

    // With the credential store emptied, the user is still known but has no password, which shows
    // that no second copy was left to read from.
    passwords.clear();
    EXPECT_EQ(LocalStorage::getLogin(), (StoredLogin{RegularLogin{ann.user, std::nullopt}, true}));
}

TEST_F(LocalStorageTest, NoPasswordOutlivesItsLogin) {
    LocalStorage::setLoginRegular(ann);
    // Storing another user must drop the first one's password as well, or it would stay behind
    // with no login leading to it.
    LocalStorage::setLoginRegular({"bob@example.com", "other"});
    EXPECT_THAT(passwords, ElementsAre(Pair("bob@example.com", "other")));

    LocalStorage::clearLoginData();
    store.restart();
    EXPECT_EQ(LocalStorage::getLogin(), std::nullopt);
    EXPECT_THAT(passwords, IsEmpty());
}

TEST_F(LocalStorageTest, KeepsOneBackingTrackForEachTempo) {
    const SoundPtr other = std::make_shared<Sound>();
    LocalStorage::setCurrentMp3("a.mp3", sound, 100);
    LocalStorage::setCurrentMp3("a_75.mp3", sound, 75);
    // Takes the place of "a.mp3", as both are for tempo 100; the entry for tempo 75 is untouched.
    LocalStorage::setCurrentMp3("b.mp3", other, 100);

    EXPECT_EQ(LocalStorage::getCurrentMp3("a.mp3", 100), nullptr);
    EXPECT_EQ(LocalStorage::getCurrentMp3("b.mp3", 100), other);
    EXPECT_EQ(LocalStorage::getCurrentMp3("a_75.mp3", 75), sound);
}

TEST_F(LocalStorageTest, CleaningTheCoursesEmptiesTheCachesAndNothingElse) {
    writeEverything();
    // A copy taken before cleaning, less the categories, so any other entry that changed would
    // show up as a difference.
    Json expected = store.flushed;
    expected.erase("catagories");

    LocalStorage::cleanCourses();
    EXPECT_EQ(store.flushed, expected);
    // The backing track is not in the flushed store, so its removal has to be checked separately.
    EXPECT_EQ(LocalStorage::getCurrentMp3("a.mp3", 100), nullptr);
}

} // namespace
} // namespace fretzel::test
