#pragma once

/// Protocol keys and fixed values. What differs from build to build is in `BuildSettings`.
namespace fretzel::Constants {

// The outcome of a server answer.
inline constexpr char STATUS[] = "status";
inline constexpr char ERROR[] = "error";
inline constexpr char STATUS_SUCCESS[] = "success";
inline constexpr char STATUS_FAIL[] = "fail";

// Error codes that callers act upon.
inline constexpr char INVALID_EMAIL_ADDRESS[] = "invalid_email_address";
inline constexpr char NO_ACTIVE_SESSION[] = "no_active_session";
inline constexpr char EMAILS_EXISTS_EXCEPTION[] = "EmailsExistsException";

// Keys and values in requests and answers.
inline constexpr char COURSES[] = "courses";
inline constexpr char TRACKS[] = "tracks";
inline constexpr char CATEGORIES[] = "categories";
inline constexpr char isFinishedCourses[] = "is_finished_courses";
inline constexpr char INVITE_FRIENDS_FB_LOGIN[] = "INVITE_FRIENDS_FB_LOGIN";
/// The plain course type; any other is a featured course.
inline constexpr char COURSE_TYPE_STANDARD[] = "STANDARD";
inline constexpr char PLATFORM_AND[] = "AND";

inline constexpr char DEVICE_GROUP_SMALL[] = "DEVICE_GROUP_SMALL";
inline constexpr char DEVICE_GROUP_MEDIUM[] = "DEVICE_GROUP_MEDIUM";
inline constexpr char DEVICE_GROUP_LARGE[] = "DEVICE_GROUP_LARGE";

// Preferences.
inline constexpr char PERSISTENCY_KEY[] = "fretzelAppStorage";
inline constexpr int PLAYER_HAND_NOT_SET = 0;
inline constexpr int PLAYER_HAND_RIGHT = 1;
inline constexpr int PLAYER_HAND_LEFT = 2;
/// The one theme that gives each string a colour; any other name means no colours.
inline constexpr char THEME_KX[] = "KX";

/// Milliseconds of quiet between a string's prompt and a new out-of-tune prompt.
inline constexpr int TUNER_EVENTS_WAIT_TIME = 2000;
/// Height in pixels of an uploaded profile picture.
inline constexpr int MAX_PROFILE_IMAGE_HEIGHT = 100;
/// Opacity of the busy overlay while it shows a text.
inline constexpr double SCREENS_OVERLAY_OPACITY = 0.95;

// Prefixes of textures made at run time, which are released with their family of screens.
inline constexpr char PLAYER_TEXTURE_PREFIX[] = "player_";
inline constexpr char MARKET_TEXTURE_PREFIX[] = "market_";
inline constexpr char PLAYEND_TEXTURE_PREFIX[] = "playend_";
inline constexpr char CUSTOM_UI_PREFIX[] = "custom_ui_";

// A course's own player pictures.
inline constexpr char CUSTOM_UI_LEFT_BG[] = "custom_ui_left_bg";
inline constexpr char CUSTOM_UI_RIGHT_BG[] = "custom_ui_right_bg";
inline constexpr char CUSTOM_UI_SOUND_HOLE[] = "custom_ui_sound_hole";

inline constexpr char DICTIONARY_STRING_NOT_FOUND[] = "NOT_FOUND";

} // namespace fretzel::Constants
