/*
 * Starts a preferences store and a cookie jar on damaged variants of a valid sample and checks
 * that each can still be written, read back and used. Each test pairs a make function, which
 * derives content from the sample, with a feed function, which plants it, opens it, writes to it
 * and reopens the same path; MutatedInputs gets both. Feed returns whether the planted content was
 * still of use. The rounds share one path, so plant() has to replace what the round before left
 * there.
 */
#include "context/Constants.h"
#include "dictionary/Dictionary.h"
#include "faults/MutatedInputs.h"
#include "game/GameContext.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/TemporaryFolder.h"
#include "platform/runtime/desktop/CookieJar.h"
#include "platform/runtime/desktop/FileStore.h"
#include "support/TestRuntime.h"
#include "utils/JsonUtil.h"
#include "utils/LocalStorage.h"

#include <QNetworkCookie>
#include <QUrl>

#include <gtest/gtest.h>

#include <fstream>

namespace fretzel::test {
namespace {

class MutatedStoreFiles : public testing::Test {
protected:
    /// Puts `content` where the next start finds it, without the wait for the disk.
    void plant(const std::string& content) const {
        std::filesystem::remove(file);
        // The stream is a temporary, closed at the end of this statement, so the caller can open
        // the file at once. Binary mode keeps newlines as they are for the byte comparison later.
        std::ofstream(file, std::ios::binary) << content;
    }

    const TemporaryFolder folder;
    // Built from the folder's path, so it has to be declared after it.
    const std::filesystem::path file = folder.path() / "file";
};

/// Reads everything that the application keeps in its store.
void expectUsablePreferences() {
    if (const auto login = LocalStorage::getLogin(); login && login->regular) {
        // The sample login holds a password. This looks past getLogin() at the raw entry, and must
        // come before the login data is cleared.
        EXPECT_FALSE(GameContext::getLocalStorage()->get("login").at("regular").contains("password"));
    }
    LocalStorage::clearLoginData();
    EXPECT_EQ(LocalStorage::getLogin(), std::nullopt);
    // A missing category passes; one that is present must be an object.
    EXPECT_TRUE(LocalStorage::getCategoryData("Songs").value_or(Json::object()).is_object());
    LocalStorage::addCategoryData("Songs", Json::object());
    // A mangled locale must still end as exactly one of the known languages.
    EXPECT_EQ(std::ranges::count(Dictionary::langs(), Dictionary::locale(), &Dictionary::Language::val), 1);
    EXPECT_NE(LocalStorage::getPlayerHand(), Constants::PLAYER_HAND_NOT_SET);
    EXPECT_TRUE(std::isfinite(GameContext::storedNumber("volume", 0)));
    // No value is expected here: the reads only have to return without throwing.
    std::ignore = std::pair(LocalStorage::sawPreWelcome(), LocalStorage::getCustomTheme());
}

TEST_F(MutatedStoreFiles, TheStoreIsReadOrSetAsideAndWorksAgain) {
    static constexpr std::string_view WORDS[] = {"{", "}", "[",    "]",       "\"",
                                                 ",", ":", "null", "\\ud800", "\\u0000"};
    const Json stored = Json::parse(R"({"login": {"regular": {"user": "ada@example.com", "password": "old"},
        "is_facebook_user": true}, "catagories": {"Songs": {"courses": []}}, "sawPreWelcome": true,
        "loc": "ru_RU", "hand": 1, "theme": "KX", "volume": 0.3})");
    const std::filesystem::path aside = file.string() + ".damaged-1";
    TestRuntime runtime;

    const auto make = [&](Mutator& mutator) {
        if (mutator.oneIn(200)) {
            // Deep but balanced nesting: a depth of 2 gives {"login":[[]]}.
            const std::size_t depth = mutator.below(50'000);
            return R"({"login":)" + std::string(depth, '[') + std::string(depth, ']') + '}';
        }
        // One branch changes values and stays valid JSON, the other changes the text, which may
        // then no longer parse.
        return mutator.oneIn(2) ? mutator.mutateJson(stored).dump()
                                : mutator.mutateBytes(stored.dump(), WORDS);
    };
    const auto feed = [&](const std::string& content) {
        plant(content);
        const auto store = FileStore::open(file);
        // A file gone right after opening means that the store moved it aside.
        const bool isDamaged = !std::filesystem::exists(file);
        if (isDamaged) {
            EXPECT_EQ(asText(Files::read(aside).value()), content);
            // Otherwise a later round could find this copy and take it for its own.
            std::filesystem::remove(aside);
        }

        store->set("fresh", 1);
        // Has to be on disk before a second store opens the same path.
        EXPECT_TRUE(store->flush());
        const auto next = FileStore::open(file);
        EXPECT_EQ(next->get("fresh"), 1);
        for (const auto& [key, value] : stored.items()) {
            EXPECT_EQ(next->get(key), store->get(key));
            // Hands the mutated values to the application's own store, which the preference checks
            // read.
            GameContext::getLocalStorage()->set(key, next->get(key));
        }
        expectUsablePreferences();
        return !isDamaged;
    };
    MutatedInputs{"store", 400, make, feed}.run();
}

TEST_F(MutatedStoreFiles, TheCookieFileStillTakesALoginAndALogout) {
    static constexpr std::string_view WORDS[] = {"\n", ";",          "=",          ".",         ",",
                                                 "\"", "; expires=", "; max-age=", "; domain=", "; path="};
    static constexpr char STORED[] = "session=3f9a; secure; HttpOnly; expires=Fri, 01-Jan-2100 00:00:00 GMT; "
                                     "domain=api.server.test; path=/\n"
                                     "remember=77; domain=.server.test; path=/api\n";
    // The secure cookie needs https, and the path lies under both stored paths, so the undamaged
    // sample yields two cookies.
    const QUrl server("https://api.server.test/api/profile");
    const QNetworkCookie fresh("session", "fresh");

    const auto make = [](Mutator& mutator) { return mutator.mutateBytes(STORED, WORDS); };
    const auto feed = [&](const std::string& content) {
        plant(content);
        CookieJar jar(file);
        // Asked before the login below adds a cookie of its own.
        const bool hasCookies = !jar.cookiesForUrl(server).isEmpty();
        jar.setCookiesFromUrl({fresh}, server);

        CookieJar next(file);
        // Read by a second jar, so the login must have reached the file; an old session cookie
        // must neither hide the new one nor double it.
        EXPECT_EQ(std::ranges::count(next.cookiesForUrl(server), fresh.value(), &QNetworkCookie::value), 1);
        next.forgetHost(server.host());
        // A third jar shows that the logout was written too, and covers the cookie of the parent
        // domain.
        EXPECT_TRUE(CookieJar(file).cookiesForUrl(server).isEmpty());
        return hasCookies;
    };
    MutatedInputs{"cookies", 400, make, feed}.run();
}

} // namespace
} // namespace fretzel::test
