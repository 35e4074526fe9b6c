#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>

namespace fretzel {

struct Sound;

/// An account that logs in with its e-mail address.
struct RegularLogin {
    std::string user;
    /// Absent when the credential store has none for `user`.
    std::optional<std::string> password;

    bool operator==(const RegularLogin&) const = default;
};

/// How to log in again without asking. The two ways are stored independently of each other.
struct StoredLogin {
    std::optional<RegularLogin> regular;
    bool isFacebookUser = false;

    bool operator==(const StoredLogin&) const = default;
};

/// The login, the caches and the preferences in the application's key-value store. Every change is flushed
/// before it returns. A value that is missing or unreadable reads as its default.
class LocalStorage {
public:
    LocalStorage() = delete;

    // The password is kept in the device's credential store, never in the key-value store.
    // Those of earlier runs are known only after `ICredentialStore::whenLoaded`.

    static std::optional<StoredLogin> getLogin();
    static void setLoginRegular(const RegularLogin& login);
    static void setLoginFB(bool isFacebook);
    static void clearLoginData();

    /// Caches the answer to a category's courses request.
    static void addCategoryData(const std::string& category, const nlohmann::json& data);
    static std::optional<nlohmann::json> getCategoryData(const std::string& category);

    /// Caches one backing track for each tempo, in memory.
    static void setCurrentMp3(const std::string& url, std::shared_ptr<const Sound> mp3, int tempo);
    /// Null unless the track cached for `tempo` came from `url`.
    static std::shared_ptr<const Sound> getCurrentMp3(const std::string& url, int tempo);

    /// Empties both caches.
    static void cleanCourses();
    /// Empties the backing-track cache alone, which needs no store.
    static void clearMp3Cache();

    static bool sawPreWelcome();
    static void markSawPreWelcome();

    static std::optional<std::string> getLocale();
    static void setLocale(const std::string& loc);

    /// `Constants::PLAYER_HAND_RIGHT` or `PLAYER_HAND_LEFT`; left when none is stored.
    static int getPlayerHand();
    static void setPlayerHand(bool left);

    /// "KX" when none is stored, which is then stored.
    static std::string getCustomTheme();
    /// The empty theme is stored as "NONE".
    static void setCustomTheme(const std::string& theme);
};

} // namespace fretzel
