/*
 * Keeps small values under fixed keys in the key-value store, with passwords in the credential
 * store and backing tracks in a map in memory. Reads go through `read`, which gives null without a
 * store, and the JSON conversions turn that into a default. Writes go through `write`, which does
 * nothing without a store. Login and category data are objects whose members are changed one at a
 * time by `writeMember`.
 */
#include "utils/LocalStorage.h"

#include "context/Constants.h"
#include "game/GameContext.h"
#include "platform/runtime/Runtime.h"
#include "utils/JsonUtil.h"

#include <map>

namespace fretzel {
namespace {

// These keys name data that earlier runs have stored. Changing one, even its spelling, would leave
// that data unread.
constexpr char LOGIN[] = "login";
constexpr char CATEGORY_CACHE[] = "catagories";
constexpr char SAW_PRE_WELCOME[] = "sawPreWelcome";
constexpr char LOCALE[] = "loc";
constexpr char HAND[] = "hand";
constexpr char THEME[] = "theme";

// Members of the login entry.
constexpr char REGULAR[] = "regular";
constexpr char IS_FACEBOOK_USER[] = "is_facebook_user";
constexpr char USER[] = "user";
constexpr char PASSWORD[] = "password";

constexpr char NO_THEME[] = "NONE";

// The address is kept beside the track so that a lookup can tell whether it is the one asked for.
struct CachedMp3 {
    std::string url;
    std::shared_ptr<const Sound> mp3;
};

/// By tempo. No later run would read a track back, so they stay out of the store's file.
std::map<int, CachedMp3>& mp3Cache() {
    static std::map<int, CachedMp3> cache;
    return cache;
}

/// Null when the store cannot be opened.
IKeyValueStore* store() {
    return GameContext::getLocalStorage();
}

Json read(const char* key) {
    return store() ? store()->get(key) : Json();
}

void write(const char* key, Json value) {
    if (!store())
        return;
    store()->set(key, std::move(value));
    store()->flush();
}

// Reads the whole entry, changes one member and writes it back, so the other members survive:
// setting the Facebook flag keeps the regular account. An entry that is no object is replaced by a
// new one.
void writeMember(const char* key, const std::string& member, Json value) {
    Json entry = JsonUtil::toRecord(read(key));
    entry[member] = std::move(value);
    write(key, std::move(entry));
}

// The entry is a temporary that lives until the end of this expression; the text is copied out
// before then.
std::optional<std::string> storedAccount() {
    return JsonUtil::optionalText(JsonUtil::object(read(LOGIN), REGULAR), USER);
}

std::optional<RegularLogin> readRegularLogin(const Json& regular) {
    const auto user = JsonUtil::optionalText(regular, USER);
    if (!user)
        return std::nullopt;
    // The usual case: the entry holds just the account name, and that name is the key to its
    // password.
    if (!JsonUtil::has(regular, PASSWORD))
        return RegularLogin{*user, Runtime::credentials().password(*user)};

    // A password found in the clear is stored anew, which moves it to the credential store.
    const RegularLogin login{*user, JsonUtil::optionalText(regular, PASSWORD)};
    LocalStorage::setLoginRegular(login);
    return login;
}

} // namespace

std::optional<StoredLogin> LocalStorage::getLogin() {
    const Json entry = read(LOGIN);
    if (!entry.is_object())
        return std::nullopt;
    return StoredLogin{.regular = readRegularLogin(JsonUtil::object(entry, REGULAR)),
                       .isFacebookUser = JsonUtil::flag(entry, IS_FACEBOOK_USER)};
}

void LocalStorage::setLoginRegular(const RegularLogin& login) {
    if (!store())
        return;
    // Nothing would name the previous account's password any more, so no logout could remove it.
    if (const auto previous = storedAccount(); previous && *previous != login.user)
        Runtime::credentials().removePassword(*previous);
    // Without a password in `login`, one already held for the same account is left as it is.
    if (login.password)
        Runtime::credentials().setPassword(login.user, *login.password);
    // The member is replaced whole, which also drops a password it held in the clear.
    writeMember(LOGIN, REGULAR, {{USER, login.user}});
}

void LocalStorage::setLoginFB(bool isFacebook) {
    writeMember(LOGIN, IS_FACEBOOK_USER, isFacebook);
}

void LocalStorage::clearLoginData() {
    // This also covers a store that cannot be opened, since `read` then gives null, so `store()`
    // can be used below.
    if (read(LOGIN).is_null())
        return;
    // The password must go first, because the entry is what names its account.
    if (const auto account = storedAccount())
        Runtime::credentials().removePassword(*account);
    store()->remove(LOGIN);
    store()->flush();
}

void LocalStorage::addCategoryData(const std::string& category, const Json& data) {
    writeMember(CATEGORY_CACHE, category, data);
}

std::optional<Json> LocalStorage::getCategoryData(const std::string& category) {
    const Json cache = read(CATEGORY_CACHE);
    // `answer` refers into `cache`, which therefore has to be a named local and not a temporary.
    const Json& answer = JsonUtil::field(cache, category);
    return answer.is_object() ? std::make_optional(answer) : std::nullopt;
}

void LocalStorage::setCurrentMp3(const std::string& url, std::shared_ptr<const Sound> mp3, int tempo) {
    if (store())
        mp3Cache()[tempo] = {url, std::move(mp3)};
}

std::shared_ptr<const Sound> LocalStorage::getCurrentMp3(const std::string& url, int tempo) {
    const auto found = mp3Cache().find(tempo);
    // One track is held for each tempo. After a track from another address is stored for tempo 80,
    // asking for the first address at 80 gives null.
    return found != mp3Cache().end() && found->second.url == url ? found->second.mp3 : nullptr;
}

void LocalStorage::clearMp3Cache() {
    mp3Cache().clear();
}

void LocalStorage::cleanCourses() {
    clearMp3Cache();
    // The tracks are already gone by here, as they do not depend on the store.
    if (!store())
        return;
    store()->remove(CATEGORY_CACHE);
    store()->flush();
}

bool LocalStorage::sawPreWelcome() {
    return JsonUtil::toFlag(read(SAW_PRE_WELCOME));
}

void LocalStorage::markSawPreWelcome() {
    write(SAW_PRE_WELCOME, true);
}

std::optional<std::string> LocalStorage::getLocale() {
    return JsonUtil::toText(read(LOCALE));
}

void LocalStorage::setLocale(const std::string& loc) {
    write(LOCALE, loc);
}

int LocalStorage::getPlayerHand() {
    // Anything but the stored right-hand value, null included, counts as left.
    const bool right = read(HAND) == Constants::PLAYER_HAND_RIGHT;
    return right ? Constants::PLAYER_HAND_RIGHT : Constants::PLAYER_HAND_LEFT;
}

void LocalStorage::setPlayerHand(bool left) {
    write(HAND, left ? Constants::PLAYER_HAND_LEFT : Constants::PLAYER_HAND_RIGHT);
}

std::string LocalStorage::getCustomTheme() {
    if (const auto theme = JsonUtil::toText(read(THEME)))
        return *theme;
    setCustomTheme(Constants::THEME_KX);
    return Constants::THEME_KX;
}

void LocalStorage::setCustomTheme(const std::string& theme) {
    // A later `getCustomTheme` gives back "NONE", not the empty text, and so does not take the
    // theme for a missing one.
    write(THEME, theme.empty() ? NO_THEME : theme);
}

} // namespace fretzel
