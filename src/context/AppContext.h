#pragma once

#include "context/Constants.h"
#include "dictionary/TextParams.h"
#include "platform/runtime/Owner.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fretzel {

class AppProperties;
struct BuildSettings;
class BusyControl;
class Dictionary;
class FZAnalytics;
class GRPModel;
class HttpCaller;
class IAppAssets;
class IAuthenticateService;
class ICamera;
class ILanguageFiles;
class IPresenter;
class MP3Player;
class PolyphonicProcessor;
class PreviousTrack;
class User;
class UserCourse;
class UserTrack;

/// What the platform does for one screen. A screen uses the member that is meant for it.
struct ScreenNativeBehaviour {
    /// Takes the exit confirmation's answer, and quits on "OK".
    std::function<void(const std::string& answer)> onExitAnswer;
    /// Has `handler` called whenever the application is deactivated.
    std::function<void(OwnerRef owner, std::function<void()> handler)> subscribeDeactivate;
};

/// What the whole application shares: services, the user's session, device facts, preferences and texts.
/// Whatever is returned as a pointer is null until it has been set.
class AppContext {
public:
    using Tracks = std::vector<std::shared_ptr<UserTrack>>;
    using NativeBehaviours = std::map<std::string, ScreenNativeBehaviour, std::less<>>;

    static constexpr char VERSION_NUMBER[] = "2.2.1";
    static constexpr int NO_CATEGORY = -1;

    AppContext() = delete;

    /// Brings the whole context back to its state at start-up: no services, no session, the configured build
    /// settings, and the preferences to be read again. What it held is let go of after the new state is in.
    static void reset();

    // Services, set once at start-up.

    static std::shared_ptr<IAppAssets> appAssets();
    static void setAppAssets(std::shared_ptr<IAppAssets> assets);
    static std::shared_ptr<IAuthenticateService> authenticateService();
    static void setAuthenticateService(std::shared_ptr<IAuthenticateService> service);
    static std::shared_ptr<ICamera> camera();
    static void setCamera(std::shared_ptr<ICamera> camera);
    static std::shared_ptr<PolyphonicProcessor> polyphonicProcessor();
    static void setPolyphonicProcessor(std::shared_ptr<PolyphonicProcessor> processor);
    /// The global busy overlay, which belongs to the display tree.
    static BusyControl* busyControl();
    static void setBusyControl(BusyControl* control);
    /// Runs the push subscription; empty until set.
    static const std::function<void()>& subscribePushNotification();
    static void setSubscribePushNotification(std::function<void()> subscribe);
    /// By screen id.
    static NativeBehaviours& screenNativeBehaviourFunctionMap();
    /// Shows nothing while none is set, as in a tool without a window.
    static IPresenter& presenter();
    static void setPresenter(std::shared_ptr<IPresenter> presenter);

    // Services that the context makes itself.

    static FZAnalytics& analytics();
    /// The one notation model, rebuilt for each lesson.
    static GRPModel& grpModel();
    /// A new caller, good for one request.
    static HttpCaller caller();

    // The build and the device.

    static const BuildSettings& settings();
    static void setSettings(BuildSettings settings);
    static std::string getServerName();
    /// Where account calls go.
    static std::string getSecureServerName();
    static std::string getAssetsServerName();
    /// As in "2.2.1 for AND".
    static std::string versionString();
    static const std::string& platform();
    static void setPlatform(std::string platform);
    /// Manufacturer and model; "unknown" until the device has told.
    static const std::string& device();
    static void setDevice(std::string device);
    /// One of `Constants::DEVICE_GROUP_*`; empty before the first layout.
    static const std::string& deviceGroup();
    static void setDeviceGroup(std::string group);
    static bool isInternetConnected();
    static void setIsInternetConnected(bool connected);
    static bool isOfflineMode();
    static void setIsOfflineMode(bool offline);

    // The session.

    static std::shared_ptr<User> user();
    static void setUser(std::shared_ptr<User> user);
    /// Empty without a user.
    static std::string userEmail();
    /// Whether that account is still the one logged in: the question for an answer that arrives late.
    static bool isSessionOf(const std::string& email);
    static std::shared_ptr<AppProperties> appProperties();
    static void setAppProperties(std::shared_ptr<AppProperties> properties);
    /// The open course.
    static std::shared_ptr<UserCourse> course();
    /// Also selects the course's category, or none when `course` is null.
    static void setCourse(std::shared_ptr<UserCourse> course);
    static int selectedCategory();
    static void setSelectedCategory(int index);
    static void resetSelectedCategory();
    /// The open course's lessons, with the certificate row once the lesson list has appended it.
    static Tracks& tracks();
    static void setTracks(Tracks tracks);
    /// The mean top score of the lessons in whole percent; 0 without lessons.
    static int courseAverage();
    /// The current lesson.
    static std::shared_ptr<UserTrack> track();
    static void setTrack(std::shared_ptr<UserTrack> track);
    static std::shared_ptr<PreviousTrack> previousTrack();
    static void setPreviousTrack(std::shared_ptr<PreviousTrack> previous);
    /// Null once the player's owner has ended: a player outlives neither its screen nor the devices under it.
    static std::shared_ptr<MP3Player> audioPlayer();
    static void setAudioPlayer(std::shared_ptr<MP3Player> player);
    /// True from the start, and from each logout, until the market has run the server's prompt.
    static bool freshLogin();
    static void setFreshLogin(bool fresh);
    /// The waiting push payload, an object of texts; JSON null when none waits.
    static const nlohmann::json& notificationData();
    static void setNotificationData(nlohmann::json data);

    // Preferences: read from local storage once, and written through.

    static bool leftPlayer();
    static void setLeftPlayer(bool left);
    /// `Constants::THEME_KX` turns the string colours on; anything else means off.
    static const std::string& customTheme();
    static void setCustomTheme(std::string theme);

    // Texts.

    /// Where dictionaries are read from; the embedded files unless others are set.
    static const ILanguageFiles& languageFiles();
    static void setLanguageFiles(std::shared_ptr<const ILanguageFiles> files);
    static void setDictionary(std::string_view locale);
    /// English until a dictionary is set.
    static std::shared_ptr<const Dictionary> getDictionary();
    /// The current language's text with its placeholders filled, or "NOT_FOUND".
    static std::string getText(std::string_view key, const TextParams& params = {});
};

} // namespace fretzel
