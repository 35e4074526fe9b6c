/*
 * Keeps the application's shared services, settings and session data in a single `State`, which
 * the static methods read and write. Some values are made or loaded when first asked for: the
 * silent presenter, the analytics, the player's hand, the theme, the language files and the
 * dictionary. `reset` swaps in a new `State`, so references obtained earlier must not be used
 * after it. Nothing here locks the state, so callers on several threads must take turns.
 */
#include "context/AppContext.h"

#include "audio/MP3Player.h"
#include "context/BuildSettings.h"
#include "context/IPresenter.h"
#include "dictionary/Dictionary.h"
#include "dictionary/EmbeddedLanguageFiles.h"
#include "http/HttpCaller.h"
#include "model/GRPModel.h"
#include "model/User.h"
#include "model/UserCourse.h"
#include "model/UserTrack.h"
#include "platform/runtime/Numbers.h"
#include "utils/FZAnalytics.h"
#include "utils/JsonUtil.h"
#include "utils/LocalStorage.h"

#include <optional>
#include <utility>

namespace fretzel {
namespace {

// Stands in while no presenter is set, so code that reports progress or errors needs no null
// check. A one-button prompt given to it is dropped unused.
class SilentPresenter final : public IPresenter {
public:
    void showErrorPopup(const std::string&) override {}
    void showMessagePopup(const std::string&) override {}
    void showOneButtonPopup(OwnerRef, OneButtonPrompt) override {}
    void preLoad(const std::string&) override {}
    void postLoad() override {}
    void setBusyText(const std::string&) override {}
};

// Whatever `AppContext::reset` has to forget belongs here, with its starting value. Members are
// destroyed in reverse order, so the user, course and tracks go before the services declared above
// them.
struct State {
    std::shared_ptr<IAppAssets> appAssets;
    std::shared_ptr<IAuthenticateService> authenticateService;
    std::shared_ptr<ICamera> camera;
    std::shared_ptr<PolyphonicProcessor> polyphonicProcessor;
    // Not owned: whoever sets it must clear it before the control is destroyed.
    BusyControl* busyControl = nullptr;
    std::function<void()> subscribePushNotification;
    AppContext::NativeBehaviours nativeBehaviours;
    std::shared_ptr<IPresenter> presenter;
    std::optional<FZAnalytics> analytics;
    GRPModel grpModel;

    // Read again for every new state, so a reset discards what `setSettings` put here.
    BuildSettings settings = BuildSettings::configured();
    std::string platform = Constants::PLATFORM_AND;
    std::string device = "unknown";
    std::string deviceGroup;
    bool isInternetConnected = true;
    bool isOfflineMode = false;

    std::shared_ptr<User> user;
    std::shared_ptr<AppProperties> appProperties;
    std::shared_ptr<UserCourse> course;
    int selectedCategory = AppContext::NO_CATEGORY;
    AppContext::Tracks tracks;
    std::shared_ptr<UserTrack> track;
    std::shared_ptr<PreviousTrack> previousTrack;
    std::shared_ptr<MP3Player> audioPlayer;
    bool freshLogin = true;
    Json notificationData;

    // This value also means that the stored choice has not been read yet; see `leftPlayer`.
    int hand = Constants::PLAYER_HAND_NOT_SET;
    // Without a value until loaded. An empty text could not mark that, because a stored theme may
    // itself be empty and would be read again on each call.
    std::optional<std::string> customTheme;

    std::shared_ptr<const ILanguageFiles> languageFiles;
    std::shared_ptr<const Dictionary> dictionary;
};

/// Never destroyed: the services in it use devices and a window that are gone by the time statics end.
std::unique_ptr<State>& holder() {
    // The static is a plain pointer, for which no destructor runs at exit. It points to the
    // `unique_ptr` rather than to the state, so that `reset` can exchange the state behind it.
    static auto* const instance = new std::unique_ptr<State>(std::make_unique<State>());
    return *instance;
}

State& state() {
    return *holder();
}

} // namespace

void AppContext::reset() {
    // The new state is in place before the old one is destroyed at the end of this function.
    // Destructors that call back into the context therefore reach a whole state, not one half torn
    // down.
    const auto previous = std::exchange(holder(), std::make_unique<State>());
}

std::shared_ptr<IAppAssets> AppContext::appAssets() {
    return state().appAssets;
}

void AppContext::setAppAssets(std::shared_ptr<IAppAssets> assets) {
    state().appAssets = std::move(assets);
}

std::shared_ptr<IAuthenticateService> AppContext::authenticateService() {
    return state().authenticateService;
}

void AppContext::setAuthenticateService(std::shared_ptr<IAuthenticateService> service) {
    state().authenticateService = std::move(service);
}

std::shared_ptr<ICamera> AppContext::camera() {
    return state().camera;
}

void AppContext::setCamera(std::shared_ptr<ICamera> camera) {
    state().camera = std::move(camera);
}

std::shared_ptr<PolyphonicProcessor> AppContext::polyphonicProcessor() {
    return state().polyphonicProcessor;
}

void AppContext::setPolyphonicProcessor(std::shared_ptr<PolyphonicProcessor> processor) {
    state().polyphonicProcessor = std::move(processor);
}

BusyControl* AppContext::busyControl() {
    return state().busyControl;
}

void AppContext::setBusyControl(BusyControl* control) {
    state().busyControl = control;
}

const std::function<void()>& AppContext::subscribePushNotification() {
    return state().subscribePushNotification;
}

void AppContext::setSubscribePushNotification(std::function<void()> subscribe) {
    state().subscribePushNotification = std::move(subscribe);
}

AppContext::NativeBehaviours& AppContext::screenNativeBehaviourFunctionMap() {
    // Callers change the map in place through this reference; there is no setter.
    return state().nativeBehaviours;
}

IPresenter& AppContext::presenter() {
    if (!state().presenter)
        setPresenter(std::make_shared<SilentPresenter>());
    return *state().presenter;
}

void AppContext::setPresenter(std::shared_ptr<IPresenter> presenter) {
    state().presenter = std::move(presenter);
}

FZAnalytics& AppContext::analytics() {
    auto& analytics = state().analytics;
    // Built inside the state on first use, and so lives until the next `reset`.
    return analytics ? *analytics : analytics.emplace();
}

GRPModel& AppContext::grpModel() {
    return state().grpModel;
}

HttpCaller AppContext::caller() {
    // A new caller is made for each call; none is kept in the state.
    return {};
}

const BuildSettings& AppContext::settings() {
    return state().settings;
}

void AppContext::setSettings(BuildSettings settings) {
    state().settings = std::move(settings);
}

std::string AppContext::getServerName() {
    return settings().serverName;
}

std::string AppContext::getSecureServerName() {
    // Both names come from the same setting, so changing `serverName` changes both.
    return getServerName();
}

std::string AppContext::getAssetsServerName() {
    return settings().assetsServerName;
}

std::string AppContext::versionString() {
    return std::string(VERSION_NUMBER) + " for " + platform();
}

const std::string& AppContext::platform() {
    return state().platform;
}

void AppContext::setPlatform(std::string platform) {
    state().platform = std::move(platform);
}

const std::string& AppContext::device() {
    return state().device;
}

void AppContext::setDevice(std::string device) {
    state().device = std::move(device);
}

const std::string& AppContext::deviceGroup() {
    return state().deviceGroup;
}

void AppContext::setDeviceGroup(std::string group) {
    state().deviceGroup = std::move(group);
}

bool AppContext::isInternetConnected() {
    return state().isInternetConnected;
}

void AppContext::setIsInternetConnected(bool connected) {
    state().isInternetConnected = connected;
}

bool AppContext::isOfflineMode() {
    return state().isOfflineMode;
}

void AppContext::setIsOfflineMode(bool offline) {
    state().isOfflineMode = offline;
}

std::shared_ptr<User> AppContext::user() {
    return state().user;
}

void AppContext::setUser(std::shared_ptr<User> user) {
    state().user = std::move(user);
}

std::string AppContext::userEmail() {
    return user() ? user()->email() : std::string();
}

bool AppContext::isSessionOf(const std::string& email) {
    // The user is tested first because `userEmail` gives an empty text without one, and an empty
    // `email` would then match although nobody is logged in.
    return user() && userEmail() == email;
}

std::shared_ptr<AppProperties> AppContext::appProperties() {
    return state().appProperties;
}

void AppContext::setAppProperties(std::shared_ptr<AppProperties> properties) {
    state().appProperties = std::move(properties);
}

std::shared_ptr<UserCourse> AppContext::course() {
    return state().course;
}

void AppContext::setCourse(std::shared_ptr<UserCourse> course) {
    // Done before the move below, which empties `course`. It replaces a category chosen earlier,
    // so a different choice must be set after the course; a null course clears the category.
    setSelectedCategory(course ? course->categoryIndex() : NO_CATEGORY);
    state().course = std::move(course);
}

int AppContext::selectedCategory() {
    return state().selectedCategory;
}

void AppContext::setSelectedCategory(int index) {
    state().selectedCategory = index;
}

void AppContext::resetSelectedCategory() {
    setSelectedCategory(NO_CATEGORY);
}

AppContext::Tracks& AppContext::tracks() {
    return state().tracks;
}

void AppContext::setTracks(Tracks tracks) {
    state().tracks = std::move(tracks);
}

// Averages the top scores of the tracks without a badge, dropping the remainder: scores of 80 and
// 85 beside one badge track give 165 / 2 = 82. A lesson with score 0 counts too and lowers the
// result. The list must hold no null entries, as they are used untested.
int AppContext::courseAverage() {
    int sum = 0;
    int lessons = 0;
    for (const auto& track : tracks()) {
        if (track->badge())
            continue;
        // Converted at every step, so a fraction in one score is not carried into the next
        // addition.
        sum = toInt(sum + track->topScore());
        ++lessons;
    }
    // Without lessons the average is 0, which also avoids dividing by zero.
    return lessons > 0 ? sum / lessons : 0;
}

std::shared_ptr<UserTrack> AppContext::track() {
    return state().track;
}

void AppContext::setTrack(std::shared_ptr<UserTrack> track) {
    state().track = std::move(track);
}

std::shared_ptr<PreviousTrack> AppContext::previousTrack() {
    return state().previousTrack;
}

void AppContext::setPreviousTrack(std::shared_ptr<PreviousTrack> previous) {
    state().previousTrack = std::move(previous);
}

std::shared_ptr<MP3Player> AppContext::audioPlayer() {
    // A reference to the stored pointer, so the reset below clears the context's own share and not
    // a copy.
    auto& player = state().audioPlayer;
    // A player that is no longer owned is let go when somebody asks for it, and the caller gets
    // null. Shares held elsewhere still keep it alive.
    if (player && !player->isOwned())
        player.reset();
    return player;
}

void AppContext::setAudioPlayer(std::shared_ptr<MP3Player> player) {
    state().audioPlayer = std::move(player);
}

bool AppContext::freshLogin() {
    return state().freshLogin;
}

void AppContext::setFreshLogin(bool fresh) {
    state().freshLogin = fresh;
}

const Json& AppContext::notificationData() {
    return state().notificationData;
}

void AppContext::setNotificationData(Json data) {
    state().notificationData = std::move(data);
}

bool AppContext::leftPlayer() {
    // The storage is read on first use and the answer kept. If it holds no choice either, the
    // result is false and the next call reads it again.
    if (state().hand == Constants::PLAYER_HAND_NOT_SET)
        state().hand = LocalStorage::getPlayerHand();
    return state().hand == Constants::PLAYER_HAND_LEFT;
}

void AppContext::setLeftPlayer(bool left) {
    // The kept value and the storage change together, so `leftPlayer` agrees with the stored
    // choice without reading it again.
    state().hand = left ? Constants::PLAYER_HAND_LEFT : Constants::PLAYER_HAND_RIGHT;
    LocalStorage::setPlayerHand(left);
}

const std::string& AppContext::customTheme() {
    auto& theme = state().customTheme;
    return theme ? *theme : theme.emplace(LocalStorage::getCustomTheme());
}

void AppContext::setCustomTheme(std::string theme) {
    // Stored first, since the next line moves the text away.
    LocalStorage::setCustomTheme(theme);
    state().customTheme = std::move(theme);
}

const ILanguageFiles& AppContext::languageFiles() {
    if (!state().languageFiles)
        setLanguageFiles(std::make_shared<EmbeddedLanguageFiles>());
    return *state().languageFiles;
}

void AppContext::setLanguageFiles(std::shared_ptr<const ILanguageFiles> files) {
    // The dictionary in the state is not replaced here; `setDictionary` does that.
    state().languageFiles = std::move(files);
}

void AppContext::setDictionary(std::string_view locale) {
    // The new dictionary is complete before it takes the old one's place. Code that still holds
    // the old one from `getDictionary` can go on using it.
    state().dictionary = std::make_shared<Dictionary>(locale);
}

std::shared_ptr<const Dictionary> AppContext::getDictionary() {
    // Text can thus be asked for before a language is chosen, and comes in the default one.
    if (!state().dictionary)
        setDictionary(Dictionary::DEFUALT_LANGAUGE);
    return state().dictionary;
}

std::string AppContext::getText(std::string_view key, const TextParams& params) {
    // The returned share keeps the dictionary alive throughout the lookup, even if another one is
    // set meanwhile.
    return getDictionary()->get(key, params);
}

} // namespace fretzel
