// A new user's first session through the whole application, and the same session with each of its requests
// failed in each way that a server or a network fails: the user must never be left without a way on.

#include "context/AppContext.h"
#include "platform/controls/Button.h"
#include "platform/controls/Callout.h"
#include "platform/controls/TextInput.h"
#include "support/TestApp.h"
#include "ui/comps/CourseRenderer.h"
#include "ui/comps/popups/AbstractPopup.h"
#include "ui/comps/popups/CoursePopup.h"
#include "ui/comps/popups/TipPopup.h"
#include "ui/comps/popups/WelcomePopup.h"
#include "ui/comps/results/LeaderboardItem.h"
#include "ui/player/LessonList.h"
#include "ui/player/TunerRuler.h"
#include "ui/theme/FretzelMobileTheme.h"

#include <gmock/gmock.h>

namespace fretzel::test {
namespace {

using namespace ScreenId;

constexpr char COURSE[] = "Open Strings";
constexpr char LESSON[] = "One String at a Time";
/// Past the end of the sample lesson and the slide to the results.
constexpr double LESSON_TIME = 8'500;
/// How long a patient user waits for a lesson's backing track, which may take a few attempts.
constexpr double PATIENCE = 10'000;
/// Longer than any wait of the application before it tries again or gives up.
constexpr double AFTERMATH = 31'000;

/// The journey's requests in the order they go, by their paths. The cases below fail each in turn, so a
/// change to the journey's requests shows here first.
const std::vector<std::string> JOURNEY_REQUESTS = {
    // The first start, and the sign-up.
    "/api/v2/user/profile", "/j_spring_security_logout", "/API/mobile/createUser", "/j_spring_security_check",
    "/api/v2/user/profile",
    // The catalogue, and the course.
    "/api/v2/course/category.json", "/api/v2/course.json", "/small1.png", "/small2.png", "/small3.png",
    "/big1.png", "/api/v2/course/1/track.json",
    // The lesson and its results.
    "/mp3/101.mp3", "/API/endTune/json", "/API/postScore/json", "/api/v2/leaderboard.json", "/mira.png",
    "/tomas.png",
    // The catalogue again.
    "/api/v2/course/category.json", "/small1.png", "/small2.png", "/small3.png"};

/// A new user's way from the first start to a lesson's results and back to the catalogue, a step at a time.
/// Each step ends where it has arrived, settled and with no overlay; it stops the walk where the screens do
/// not offer its way on.
class Journey {
public:
    explicit Journey(TestApp& app) : _app(app), _stage(app.stage) {
        // What the server offers a new user in the catalogue's greeting.
        const Json& courses = app.backend.courses;
        app.backend.categories["last_track"] = {{"is_new_user", true},
                                                {"beginner_course", courses[0]},
                                                {"intermediate_course", courses[2]},
                                                {"expert_course", courses[5]}};
    }

    /// Walks as far as the screens allow. Answers the step that could not go on, or none when all went.
    std::optional<std::string> walk() {
        const std::pair<const char*, bool (Journey::*)()> steps[] = {
            {"first run", &Journey::firstRun},  {"sign-up", &Journey::signUp},
            {"catalogue", &Journey::catalogue}, {"course", &Journey::course},
            {"lesson", &Journey::lesson},       {"results", &Journey::results},
        };
        for (const auto& [name, step] : steps)
            if (!(this->*step)())
                return name;
        return std::nullopt;
    }

private:
    bool firstRun() {
        _app.start();
        return isAt(PRE_WELCOME_SCREEN) && tap("Start Now!") && isAt(WELCOME_SCREEN);
    }

    bool signUp() {
        if (!tap("Sign Up") || !_stage.shows("Create Account"))
            return false;
        const std::vector<TextInput*> inputs = _stage.findAll<TextInput>();
        if (inputs.size() < 3)
            return false;
        const std::array typed{"robin@example.com", "six-strings", "Robin"};
        for (std::size_t index = 0; index < typed.size(); ++index) {
            TextInput& input = *inputs[inputs.size() - typed.size() + index];
            _stage.tap(input);
            _stage.type(typed[index]);
        }
        return tap("Create Account") && isAt(MARKET_SCREEN);
    }

    /// Answers the greeting, the question about a picture and the notice about headphones.
    bool catalogue() {
        if (!_stage.find<WelcomePopup>() || !tap("Close"))
            return false;
        declinePicture();
        return tap("Ok, Got it!") && !_stage.find<AbstractPopup>() && findTile();
    }

    bool course() {
        const CourseRenderer* tile = findTile();
        if (!tile)
            return false;
        _stage.tap(*tile);
        _app.settle();
        return _stage.find<CoursePopup>() && tap("Start Course") && isAt(PLAYER_SCREEN) &&
               _stage.find<LessonList>() && _stage.shows(LESSON);
    }

    /// Skips the tuning that comes before a run's first lesson, closes the tips and listens to it all.
    bool lesson() {
        if (!tap(LESSON) || !_stage.find<TunerRuler>())
            return false;
        if (!tapButton(FretzelMobileTheme::SKIP_BUTTON) || !tap("Yes, skip") ||
            !awaits([this] { return _stage.find<TipPopup>() != nullptr; }))
            return false;
        _app.closePopup();
        if (!awaits([this] { return isAt(PLAY_END_SCREEN); }, LESSON_TIME + PATIENCE))
            return false;
        _app.settle();
        return true;
    }

    bool results() {
        if (!_stage.shows("Top Players") || _stage.findAll<LeaderboardItem>().empty() || !tap("Courses") ||
            !isAt(MARKET_SCREEN))
            return false;
        declinePicture();
        return findTile() != nullptr;
    }

    /// Lets time pass until `condition` holds, for at most `milliseconds`.
    bool awaits(const std::function<bool()>& condition, double milliseconds = PATIENCE) {
        constexpr double STEP = 100;
        for (double waited = 0; !condition(); waited += STEP) {
            if (waited >= milliseconds)
                return false;
            _stage.advance(STEP);
        }
        return true;
    }

    [[nodiscard]] bool isAt(std::string_view screen) { return _app.screenId() == screen && !_app.busyText(); }

    CourseRenderer* findTile() {
        for (CourseRenderer* shown : _stage.findAll<CourseRenderer>())
            if (shown->course().title() == COURSE)
                return shown;
        return nullptr;
    }

    /// Taps beside the callout that asks for a picture at each visit of the catalogue.
    void declinePicture() {
        if (_stage.find<Callout>()) {
            _stage.tap(Point{_stage->width() / 2, 1});
            _app.settle();
        }
    }

    bool tap(std::string_view text) {
        if (!_stage.shows(text))
            return false;
        _stage.tapText(text);
        _app.settle();
        return true;
    }

    bool tapButton(std::string_view styleName) {
        for (const Button* button : _stage.findAll<Button>())
            if (std::ranges::count(button->styleNames(), styleName) > 0) {
                _stage.tap(*button);
                _app.settle();
                return true;
            }
        return false;
    }

    TestApp& _app;
    TestStage& _stage;
};

/// What the user sees: the screen and its texts.
using View = std::pair<std::string, std::vector<std::string>>;

View viewOf(TestApp& app) {
    return {app.screenId(), app.stage.texts()};
}

/// Whether the back key, or else one of the buttons on top, changes what is seen or ends the application.
bool leadsSomewhere(TestApp& app) {
    const View before = viewOf(app);
    app.stage.pressBack();
    app.settle();
    if (viewOf(app) != before || app.runtime.system().hasExited)
        return true;
    std::vector<Weak<Button>> buttons;
    for (Button* shown : app.stage.findAll<Button>())
        buttons.emplace(buttons.begin(), *shown);
    for (const Weak<Button>& button : buttons) {
        if (!button || !button->isShown() || !button->isEnabled())
            continue;
        app.stage.tap(*button);
        app.settle();
        if (viewOf(app) != before)
            return true;
    }
    return false;
}

TEST(NewUsersJourney, GoesFromTheFirstStartToTheResultsAndBackToTheCatalogue) {
    TestApp app({.account = AppSetup::Account::FirstRun});
    Journey journey(app);
    EXPECT_EQ(journey.walk(), std::nullopt) << testing::PrintToString(app.stage.texts());
    EXPECT_EQ(AppContext::userEmail(), "robin@example.com");
    EXPECT_THAT(app.backend.paths(), testing::ElementsAreArray(JOURNEY_REQUESTS));
}

/// A way for a request to fail.
struct Failure {
    const char* name;
    HttpResponse response;
};

/// No answer at all; a proxy's page; the server's success with each field of the wrong type; an object that
/// tells neither success nor failure; and the end of the session on the server.
const Failure FAILURES[] = {
    {"Refused", {}},
    {"NotJson", {200, toBytes("<html><body>502 Bad Gateway</body></html>")}},
    {"WrongShape",
     {200, toBytes(R"({"status":"success","user":[],"categories":{},"courses":7,"tracks":"",)"
                   R"("board":{"leaders":{}},"track":[]})")}},
    {"NoStatus",
     {200, toBytes(R"({"success":"maybe","user":[],"categories":{},"courses":7,"tracks":"",)"
                   R"("board":{"leaders":{}},"track":[]})")}},
    {"NoSession", {200, toBytes(R"({"status":"fail","error":"no_active_session"})")}},
};

/// Which of the failures, and the number of the request that it befalls, counted from 1.
using Case = std::tuple<std::size_t, std::size_t>;

class FailedRequest : public testing::TestWithParam<Case> {};

TEST_P(FailedRequest, LeavesAUsableScreen) {
    const auto& [failure, number] = GetParam();
    TestApp app({.account = AppSetup::Account::FirstRun});
    app.backend.spoil(number, FAILURES[failure].response);
    const std::optional<std::string> stop = Journey(app).walk();
    const std::vector<std::string> paths = app.backend.paths();
    ASSERT_GE(paths.size(), number);
    ASSERT_EQ(paths[number - 1], JOURNEY_REQUESTS.at(number - 1)) << "The journey went another way";
    SCOPED_TRACE("Stopped at the step: " + stop.value_or("none"));

    // Time for whatever waits before it tries again or gives up.
    app.stage.advance(AFTERMATH);
    app.settle();
    EXPECT_EQ(app.busyText(), std::nullopt);
    EXPECT_NE(app.screenId(), "");
    EXPECT_TRUE(leadsSomewhere(app)) << app.screenId() << ": " << testing::PrintToString(app.stage.texts());
}

std::string nameOf(const testing::TestParamInfo<Case>& info) {
    const auto& [failure, number] = info.param;
    std::string path = JOURNEY_REQUESTS.at(number - 1);
    std::ranges::replace_if(
        path, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return std::string(FAILURES[failure].name) + '_' + std::to_string(number) + path;
}

INSTANTIATE_TEST_SUITE_P(, FailedRequest,
                         testing::Combine(testing::Range(std::size_t{0}, std::size(FAILURES)),
                                          testing::Range(std::size_t{1}, JOURNEY_REQUESTS.size() + 1)),
                         nameOf);

} // namespace
} // namespace fretzel::test
