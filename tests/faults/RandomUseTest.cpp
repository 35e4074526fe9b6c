/*
 * Drives the whole application with seeded random actions and checks after each one that it is
 * still in order. The constructor draws the device; run() then loops, with act() choosing a
 * weighted action, note() logging it, check() testing what must hold and rest() settling now and
 * then what is outstanding. All draws come from one generator, so their order decides the whole
 * run. The test reads the public tallies afterwards and, when the environment sets neither seed
 * nor length, also demands that certain screens and sights were reached.
 */
#include "audio/MP3Player.h"
#include "context/AppContext.h"
#include "model/GRPModel.h"
#include "platform/controls/Button.h"
#include "platform/controls/TextInput.h"
#include "support/GuitarTake.h"
#include "support/PlayIntoMicrophone.h"
#include "support/TestApp.h"
#include "ui/comps/popups/AbstractGeneralPopup.h"
#include "ui/player/TunerRuler.h"

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <iostream>
#include <random>
#include <set>

namespace fretzel::test {
namespace {

using enum AppSetup::Account;

// A variable that is set but does not begin with a number makes stoull throw, so a mistyped seed
// ends the test instead of quietly running the default.
std::uint64_t setting(const char* variable, std::uint64_t unset) {
    const char* value = std::getenv(variable);
    return value ? std::stoull(value) : unset;
}

/// How many actions a run takes unless FRETZEL_ACTIONS says otherwise.
constexpr std::uint64_t SHARE = 3000;
/// Every so many actions, and at the end, the world lets the application come to rest.
constexpr std::uint64_t REST_EVERY = 300;
/// As long as the longest wait of the application, a lesson's end included.
constexpr double REST_MS = 30'000;

/// The endpoints whose answers may come late, or fail.
constexpr const char* ENDPOINTS[] = {
    TestBackend::LOGIN,          TestBackend::LOGOUT,         TestBackend::SOCIAL_LOGIN,
    TestBackend::CREATE_USER,    TestBackend::PROFILE,        TestBackend::CATEGORIES,
    TestBackend::COURSES,        TestBackend::TRACKS,         TestBackend::TRACK,
    TestBackend::LEADERBOARD,    TestBackend::START_TRACK,    TestBackend::POST_SCORE,
    TestBackend::UPDATE_PROFILE, TestBackend::RESET_PASSWORD, TestBackend::SUPPORT_MAIL,
    TestBackend::PICTURES,       TestBackend::SOUNDS,         TestBackend::SHARE_SCORE,
    TestBackend::UPLOAD_IMAGE};

/// What the user types into the field that has the focus: what opens the account, and what does not.
constexpr const char* TYPINGS[] = {
    TestBackend::EMAIL,       TestBackend::PASSWORD, "\t",         "\n",        "x",
    "new.player@example.com", "Riff Raff",           "no at sign", "ünïcødé ♫", ""};

/// Waits between actions, in ms: a frame, a slide, a pause, a lesson's length.
constexpr double WAITS[] = {16, 100, 300, 1'000, 3'000, 10'000};

// Cuts the readable name after its last colon, so "fretzel::test::Run" gives "Run". Without a
// colon rfind() answers npos, and npos + 1 wraps to 0, which keeps the whole name.
std::string typeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    const std::string full = status == 0 ? name.get() : type.name();
    return full.substr(full.rfind(':') + 1);
}

/// A user who taps and types at random, and a world around the device that answers late, fails, and takes
/// the application to the background now and then. The same seed makes the same run.
class RandomUse {
public:
    // The account is mixed into the seed, so one FRETZEL_SEED still gives different accounts
    // different runs. The draws below move the generator before the first action: adding, removing
    // or reordering any of them changes everything that a seed does afterwards.
    RandomUse(AppSetup::Account account, std::uint64_t seed) : _random(seed * 3 + static_cast<int>(account)) {
        AppSetup setup{.account = account};
        setup.device = chance(2) ? SMALL_DEVICE : TABLET;
        setup.leftHanded = chance(4);
        _app.emplace(setup);
        // Some devices have no microphone, or one that the user has not allowed.
        _app->runtime.microphone()->muted = chance(10);
        // Set after the line above, which needs a microphone to write to. From here on play() and
        // check() allow for a null one.
        _app->runtime.hasMicrophone = !chance(10);
    }

    // Stops at the first failure, so that the log ends with the action that caused it and later
    // damage does not bury it.
    void run(std::uint64_t actions) {
        _app->start();
        check("the start");
        for (std::uint64_t action = 1; action <= actions && !testing::Test::HasFailure(); ++action) {
            act();
            // Each branch of act() notes what it does, so the newest log line names the action
            // that this check follows.
            check(_log.back());
            // A run of 3000 actions rests ten times, and the last action does not rest twice. A
            // run of 100 rests once, at its end.
            if (action % REST_EVERY == 0 || action == actions)
                rest();
        }
        if (testing::Test::HasFailure()) {
            std::cout << "The last actions, oldest first:\n";
            for (const std::string& line : _log)
                std::cout << "  " << line << '\n';
        }
    }

    /// Each screen's count of actions taken on it.
    std::map<std::string, int> screens;
    /// The popups and the player's states that were seen.
    std::set<std::string> sights;
    /// The answers that were held back, and those of them whose asker had gone by the time they came.
    int lateAnswers = 0;
    int orphanAnswers = 0;

private:
    enum class Act {
        TapControl,
        TapAnywhere,
        Drag,
        Wheel,
        Type,
        FillForm,
        Back,
        Deactivate,
        Wait,
        Hold,
        ReleaseOne,
        Fail,
        Extension,
        Play
    };
    struct Weighted {
        Act act;
        int weight;
    };
    // Weights are relative, not percentages. They add up to 108, so a control is tapped in 40 of
    // 108 actions. On the player Wait counts 48 and Play 12, the sum is 153, and waiting rises
    // from about 11 to 31 percent.
    static constexpr Weighted ACTS[] = {
        {Act::TapControl, 40}, {Act::TapAnywhere, 12}, {Act::Drag, 4},       {Act::Wheel, 1}, {Act::Type, 10},
        {Act::FillForm, 3},    {Act::Back, 5},         {Act::Deactivate, 2}, {Act::Wait, 12}, {Act::Hold, 5},
        {Act::ReleaseOne, 6},  {Act::Fail, 2},         {Act::Extension, 3},  {Act::Play, 3}};

    // True once in `inEvery` draws on average. The argument must be at least 1, and 1 is true for
    // certain.
    bool chance(int inEvery) { return std::uniform_int_distribution<int>(1, inEvery)(_random) == 1; }
    // An index from 0 to count - 1. The count must not be 0, since count - 1 would wrap to the
    // largest number; callers with a list that may be empty test it first.
    std::size_t pick(std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(_random);
    }
    template <typename T, std::size_t N>
    const T& pickFrom(const T (&values)[N]) {
        return values[pick(N)];
    }
    double between(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(_random);
    }
    // Braces fix the order of evaluation, so x is drawn before y with every compiler. As arguments
    // of a plain function call the two draws could swap and change the run.
    Point anywhere() { return {between(0, _app->stage->width()), between(0, _app->stage->height())}; }

    // Call it before the action itself: the prefix is the screen that is active now, and the
    // action may leave it. Only the last 40 lines are kept, so a long run does not grow the log.
    void note(std::string line) {
        constexpr std::size_t KEPT = 40;
        _log.push_back(_app->screenId() + ": " + std::move(line));
        if (_log.size() > KEPT)
            _log.pop_front();
    }

    void act() {
        // A guitarist in front of the player mostly plays, and lets the lesson run.
        const bool isPlaying = _app->screenId() == ScreenId::PLAYER_SCREEN;
        // Filled in the order of ACTS, because the distribution answers a position that is then
        // used as an index into ACTS.
        std::vector<int> weights;
        for (const Weighted& weighted : ACTS)
            weights.push_back(
                weighted.weight *
                (isPlaying && (weighted.act == Act::Wait || weighted.act == Act::Play) ? 4 : 1));
        switch (ACTS[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(_random)].act) {
        case Act::TapControl:
            return tapControl();
        case Act::TapAnywhere: {
            const Point point = anywhere();
            note("tap at " + describe(point));
            return _app->stage.tap(point);
        }
        case Act::Drag: {
            const Point from = anywhere();
            const Point to = anywhere();
            note("drag from " + describe(from) + " to " + describe(to));
            return _app->stage.drag(from, to);
        }
        case Act::Wheel: {
            const Point point = anywhere();
            const int notches = chance(2) ? 3 : -3;
            note("wheel " + std::to_string(notches) + " at " + describe(point));
            return _app->stage.wheel(point, notches);
        }
        case Act::Type: {
            // One typing in five is a paste of 312 characters that arrives in a single step.
            if (chance(5)) {
                note("paste a long text");
                return _app->stage.paste(std::string(300, 'w') + "@example.com");
            }
            const std::string text = pickFrom(TYPINGS);
            note("type \"" + text + '"');
            return _app->stage.type(text);
        }
        case Act::FillForm:
            return fillForm();
        case Act::Back:
            note("back");
            return _app->stage.pressBack();
        case Act::Deactivate:
            note("deactivate and come back");
            return _app->stage.deactivate();
        case Act::Wait: {
            const double wait = pickFrom(WAITS);
            if (chance(8)) {
                // The device is busy elsewhere, and the next frame comes late.
                note("stall " + std::to_string(int(wait)) + " ms");
                _app->runtime.clock().stall(wait);
                return _app->stage.advance(0);
            }
            note("wait " + std::to_string(int(wait)) + " ms");
            return _app->stage.advance(wait);
        }
        // The hold outlasts this action. What it keeps back goes out later, one answer at a time
        // in releaseOne() or all together in rest().
        case Act::Hold: {
            const std::string endpoint = pickFrom(ENDPOINTS);
            note("hold " + endpoint);
            return _app->backend.hold(endpoint);
        }
        case Act::ReleaseOne:
            return releaseOne();
        case Act::Fail: {
            const std::string endpoint = pickFrom(ENDPOINTS);
            // Each of the three failures is given a count of 1, so that it spoils one request and
            // the run can recover and go on.
            switch (pick(3)) {
            case 0:
                note("cut off the next " + endpoint);
                return _app->backend.disconnect(endpoint, 1);
            case 1:
                note("refuse the next " + endpoint);
                return _app->backend.refuse(endpoint, "internal_error", 1);
            default:
                // What a proxy in the way might say.
                note("garble the next " + endpoint);
                // Both bodies are valid JSON but neither is an object, so code that looks up a
                // field in the answer meets the wrong type.
                return _app->backend.answer(endpoint, chance(2) ? Json("Service Unavailable") : Json::array(),
                                            1);
            }
        }
        case Act::Extension:
            return answerExtension();
        case Act::Play:
            return play();
        }
    }

    static std::string describe(Point point) {
        return '(' + std::to_string(int(point.x)) + ", " + std::to_string(int(point.y)) + ')';
    }

    /// A button, a text or a field that is shown: what a user aims at. Those tapped less often on this screen
    /// are more likely, so that the run gets deep into the application.
    void tapControl() {
        struct Target {
            DisplayObject* object;
            std::string name;
            /// Most texts are no more than texts.
            double appeal = 1;
        };
        std::vector<Target> targets;
        for (Button* button : _app->stage.findAll<Button>())
            if (button->isEnabled())
                targets.push_back({button, "button \"" + button->label() + "\" " + styleOf(*button)});
        for (Label* label : _app->stage.findAll<Label>())
            if (!label->text().empty())
                targets.push_back({label, "text \"" + label->text() + '"', 0.3});
        // Fields are told apart by their position among the fields found, which gives each the
        // same key in _taps as long as the screen's layout stays.
        for (int number = 0; TextInput * input : _app->stage.findAll<TextInput>())
            targets.push_back({input, "field " + std::to_string(number++)});
        if (targets.empty()) {
            note("find nothing to tap");
            return;
        }
        // The weight is the appeal divided by the square of one more than the taps so far. A
        // button starts at 1, falls to 0.25 after one tap and to 0.0625 after three. A fresh text
        // at 0.3 therefore already beats a button tapped once.
        std::vector<double> weights;
        for (const Target& target : targets) {
            // The key joins screen and name, so a button with the same label on another screen
            // starts afresh. A key not seen before is created with 0.
            const double taps = _taps[_app->screenId() + target.name];
            weights.push_back(target.appeal / ((1 + taps) * (1 + taps)));
        }
        const Target& target =
            targets[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(_random)];
        // Counted before the tap, which may change the screen and with it the key.
        ++_taps[_app->screenId() + target.name];
        // The place is worked out once, before any tap. The first tap may remove the object, so
        // the second must use the kept point and not ask the object again.
        const Rect bounds = target.object->stageBounds();
        // A control that is partly scrolled away may have its centre off the stage. On a stage 320
        // wide, a centre at 350 becomes 319, the last column that can be tapped.
        const Point point{std::clamp(bounds.center().x, 0.0, _app->stage->width() - 1),
                          std::clamp(bounds.center().y, 0.0, _app->stage->height() - 1)};
        // An impatient user taps twice before anything has moved.
        const bool isTwice = chance(6);
        note((isTwice ? "tap twice " : "tap ") + target.name + " at " + describe(point));
        _app->stage.tap(point);
        if (isTwice)
            _app->stage.tap(point);
    }

    // Part of the target's name, so that two buttons with the same or an empty label but different
    // styles are counted apart.
    static std::string styleOf(const Button& button) {
        std::string names;
        for (const auto& name : button.styleNames())
            names += std::string(name) + ' ';
        return names;
    }

    /// A user who knows what to write fills a form: their login, or a new account's.
    void fillForm() {
        const std::vector<TextInput*> fields = _app->stage.findAll<TextInput>();
        if (fields.size() < 2) {
            note("find no form to fill");
            return;
        }
        // Only a form of more than two fields can be filled as a newcomer, and then in one case of
        // two; a form of two fields gets the login.
        const bool isNew = fields.size() > 2 && chance(2);
        note(isNew ? "fill the form as a newcomer" : "fill the form with the login");
        _app->stage.tap(*fields[0]);
        std::string text =
            isNew ? "player" + std::to_string(pick(1000)) + "@example.com" : TestBackend::EMAIL;
        text += std::string("\t") + TestBackend::PASSWORD;
        for (std::size_t more = 2; more < fields.size(); ++more)
            text += "\tRiff Raff";
        _app->stage.type(text + '\n');
    }

    void releaseOne() {
        // Flattened to one entry for each request, so every held answer is equally likely. With
        // three on one endpoint and one on another, each has a chance of one in four, and answers
        // can overtake each other.
        std::vector<std::pair<std::string, std::size_t>> waiting;
        for (const auto& [endpoint, requests] : _app->backend.waiting())
            for (std::size_t index = 0; index < requests.size(); ++index)
                waiting.emplace_back(endpoint, index);
        if (waiting.empty()) {
            note("find no answer held back");
            return;
        }
        // Refers to the copies in `waiting`, not to the backend's own map, so both names stay
        // valid while the release changes that map.
        const auto& [endpoint, index] = waiting[pick(waiting.size())];
        // Asked before the release, while the request can still be found under this index.
        const bool isOrphan = _app->backend.waiting().at(endpoint).at(index)->isCancelled();
        note("answer " + endpoint + " #" + std::to_string(index) + " late" + (isOrphan ? ", to no one" : ""));
        ++lateAnswers;
        orphanAnswers += isOrphan;
        _app->backend.releaseOne(endpoint, index);
    }

    /// The social network and the camera answer when they like.
    void answerExtension() {
        TestPicturePicker& pictures = _app->runtime.picturePicker();
        // An open picker is answered first, and the social network gets its turn only when none is
        // shown.
        if (pictures.shown != TestPicturePicker::Source::None) {
            switch (pick(3)) {
            case 0:
                note("choose a picture");
                return pictures.choose(Bitmap(64, 48, 0xC08040).encodePng());
            case 1:
                note("cancel the picture");
                return pictures.cancel();
            default:
                note("fail to take a picture");
                return pictures.fail();
            }
        }
        // Accepts in two cases of three.
        if (!answerSocialNetwork(!chance(3)))
            note("find no extension waiting");
    }

    /// Answers the social network's newest request that has none yet, and whether there was one.
    bool answerSocialNetwork(bool isAccepted) {
        TestSocialNetwork& social = _app->runtime.socialNetwork();
        // Walks back from the newest call and stops at the first of a known kind. With five calls,
        // three of them settled, it looks at the fifth and then the fourth. Older open calls are
        // given up together with the one found, since the mark then moves to the end.
        std::string call;
        for (std::size_t index = social.calls.size(); index > _socialAnswered && call.empty(); --index)
            for (const char* kind : {"login", "logout", "requestPublishPermissions", "showRequestDialog"})
                if (social.calls[index - 1].starts_with(kind))
                    call = social.calls[index - 1];
        if (call.empty())
            return false;
        _socialAnswered = social.calls.size(); // Before the answer, which may ask again.
        note((isAccepted ? "accept " : "turn down ") + call);
        // Tested from the most particular case to the least. The last two branches need no test of
        // the name, because showRequestDialog is the only kind left. An accepted login brings a
        // stale token in one case of four.
        if (call.starts_with("login") && isAccepted)
            social.completeLogin(chance(4) ? "stale-token" : TestBackend::SOCIAL_TOKEN);
        else if (call.starts_with("login") && chance(2))
            social.loginCancelled.dispatch();
        else if (call.starts_with("login"))
            social.loginFailed.dispatch(SocialError{"No connection", 0});
        else if (call.starts_with("logout"))
            social.completeLogout();
        else if (call.starts_with("requestPublishPermissions") && isAccepted)
            social.publishPermissionGranted.dispatch();
        else if (call.starts_with("requestPublishPermissions"))
            social.publishPermissionRefused.dispatch();
        else if (isAccepted)
            social.dialogFinished.dispatch({{"request", "5551"}, {"to[0]", "friend-1"}});
        else
            social.dialogCancelled.dispatch();
        _app->stage.advance(0);
        return true;
    }

    /// What the microphone hears: an open string, or a chord of the lesson.
    void play() {
        TestMicrophone* heard = _app->runtime.microphone();
        // With no microphone, or no one listening to it, half a second passes instead, so the
        // action still moves time on.
        if (!heard || !heard->hasListeners()) {
            note("play unheard");
            return _app->stage.advance(500);
        }
        const double lengthMs = between(300, 1200);
        GuitarTake take(heard->rate(), lengthMs);
        const auto& elements = AppContext::grpModel().getGRPData();
        // An empty lesson has no element to pick, so it must be tested first; pick(0) would break
        // its precondition.
        if (elements.empty() || chance(2)) {
            // pick(6) gives 0 to 5 and strings are counted from 1 to 6. The fret passed below is
            // 0, an open string.
            const int string = 1 + static_cast<int>(pick(6));
            note("pluck string " + std::to_string(string));
            take.note(0, string, 0, {.ringMs = lengthMs});
        } else {
            const std::size_t element = pick(elements.size());
            note("play element " + std::to_string(element));
            take.chord(0, elements[element]->getPosition(), {.ringMs = lengthMs});
        }
        playIntoMicrophone(_app->runtime, take.samples());
    }

    /// Every answer arrives, the extensions give up, and time passes: the application must not be left
    /// waiting for good.
    void rest() {
        note("rest");
        TestBackend& backend = _app->backend;
        // An answer may lead to another request, of the extensions too.
        constexpr int ROUNDS = 5;
        // Each of the five rounds empties the backend, cancels the picker, turns down what the
        // social network was asked, and then lets 6000 ms pass. Together the rounds pass the 30
        // seconds of REST_MS, and a request that follows from an earlier answer is met in the next
        // round.
        for (int round = 0; round < ROUNDS; ++round) {
            while (!backend.waiting().empty()) {
                // The names are copied because the release below changes the map. Drawing one of
                // them varies the order in which the endpoints answer.
                std::vector<std::string> held;
                for (const auto& [endpoint, requests] : backend.waiting())
                    held.push_back(endpoint);
                const std::string& endpoint = held[pick(held.size())];
                // Tallied before the release, after which these requests no longer count as
                // waiting.
                for (const SentRequest* request : backend.waiting().at(endpoint)) {
                    ++lateAnswers;
                    orphanAnswers += request->isCancelled();
                }
                backend.release(endpoint);
            }
            if (_app->runtime.picturePicker().shown != TestPicturePicker::Source::None)
                _app->runtime.picturePicker().cancel();
            // Bounded, so an application that asks again after each refusal cannot keep this loop
            // going for ever.
            for (int answer = 0; answer < ROUNDS && answerSocialNetwork(false); ++answer) {
            }
            // Time moves in twelve steps of 500 ms rather than one leap, so timers that start
            // others get their turn on the way.
            for (double waited = 0; waited < REST_MS / ROUNDS; waited += 500)
                _app->stage.advance(500);
        }
        check("the rest");
        // Only asked after a rest: during the run a held answer may well keep the overlay up.
        EXPECT_EQ(_app->busyText(), std::nullopt) << "The busy overlay is still up";
        for (const SentRequest& request : _app->runtime.http().requests()) {
            EXPECT_TRUE(request.isAnswered() || request.isCancelled()) << request.url << " waits for good";
        }
        if (_app->screenId() != ScreenId::PLAYER_SCREEN) {
            EXPECT_EQ(_app->runtime.speaker().playingCount(), 0) << "A sound plays on, off the player";
        }
    }

    /// What must hold after every action.
    void check(const std::string& after) {
        // Adds the last action to the message of each expectation below that fails.
        SCOPED_TRACE("after " + after);
        _app->runtime.system().hasExited = false; // A user who left comes back.
        const std::string id = _app->screenId();
        // A fatal assertion leaves only this method, before the pointer below is used. The loop in
        // run() then ends because it asks for failures itself.
        ASSERT_FALSE(id.empty()) << "No screen is active";
        const Screen* screen = _app->navigator().activeScreen();
        ASSERT_TRUE(screen->isOnStage() && !screen->isDisposed());
        // Counts the screen that is active after the action. The start and each rest are checked
        // too, so a run of 3000 actions without a failure adds up to 3011.
        ++screens[id];

        std::set<std::string> popups;
        // The set holds the popups of this moment only. A second one of the same class fails to go
        // in and is recorded as a sight of its own, "two" and the name; it is not a failure.
        for (const AbstractGeneralPopup* popup : _app->stage.findAll<AbstractGeneralPopup>()) {
            // typeid of a reference to a polymorphic object answers the class of the popup itself,
            // not of its base.
            const AbstractGeneralPopup& shown = *popup;
            const std::string name = typeName(typeid(shown));
            sights.insert(name);
            if (!popups.insert(name).second)
                sights.insert("two " + name);
        }
        if (id == ScreenId::PLAYER_SCREEN) {
            if (_app->stage.find<TunerRuler>())
                sights.insert("tuning");
            // A lesson counts as seen only once its time has moved past 0, so a player that was
            // started but never ran does not satisfy the test.
            const auto player = AppContext::audioPlayer();
            if (player && player->isPlaying() && player->getTimeInMs() > 0)
                sights.insert("lesson");
        }
        if (const auto player = AppContext::audioPlayer(); id != ScreenId::PLAYER_SCREEN && player) {
            EXPECT_FALSE(player->isPlaying()) << "The lesson plays on";
        }
        if (id != ScreenId::PLAYER_SCREEN && id != ScreenId::SETTINGS_SCREEN && !_app->busyText()) {
            const TestMicrophone* microphone = _app->runtime.microphone();
            EXPECT_FALSE(microphone && microphone->hasListeners()) << "The microphone is still heard";
        }
    }

    // The standard fixes the numbers of this engine but not how the distributions use them, so a
    // seed repeats its run only with the same standard library.
    std::mt19937_64 _random;
    std::optional<TestApp> _app;
    std::deque<std::string> _log;
    // Calls of the social network below this index are settled and are not looked at again.
    std::size_t _socialAnswered = 0;
    // Kept for the whole run and never reset, so a return to a screen favours what was left
    // untried there.
    std::map<std::string, int> _taps;
};

struct Run {
    AppSetup::Account account;
    /// Its seed in the fixed share: one whose run reaches every screen.
    std::uint64_t seed;
    const char* name;

    // GoogleTest finds this by the type of its argument and prints the name in its reports instead
    // of the raw bytes of the struct.
    friend void PrintTo(const Run& run, std::ostream* out) { *out << run.name; }
};

class RandomUseTest : public testing::TestWithParam<Run> {};

TEST_P(RandomUseTest, KeepsTheApplicationWholeAndReachesEveryScreen) {
    // Setting either variable, even to its default value, makes this a chosen run and drops the
    // demands on screens and sights.
    const bool isFixedShare = !std::getenv("FRETZEL_SEED") && !std::getenv("FRETZEL_ACTIONS");
    const std::uint64_t seed = setting("FRETZEL_SEED", GetParam().seed);
    const std::uint64_t actions = setting("FRETZEL_ACTIONS", SHARE);
    const auto start = std::chrono::steady_clock::now();
    RandomUse use(GetParam().account, seed);
    use.run(actions);

    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The seed and the number of actions are printed, pass or fail: set in the environment, they
    // repeat this run for the same account.
    std::cout << actions << " actions of seed " << seed << " in " << seconds << " s. Actions on each screen:";
    for (const auto& [id, count] : use.screens)
        std::cout << ' ' << id << '=' << count;
    std::cout << "\n"
              << use.lateAnswers << " late answers, " << use.orphanAnswers << " of them to no one. Seen:";
    for (const std::string& sight : use.sights)
        std::cout << ' ' << sight;
    std::cout << std::endl;

    // A chosen run need not go everywhere; the fixed share must, or it has grown too shallow to find much.
    if (!isFixedShare || testing::Test::HasFailure())
        return;
    std::vector<std::string> expected{ScreenId::WELCOME_SCREEN,  ScreenId::LOGIN_SCREEN,
                                      ScreenId::MARKET_SCREEN,   ScreenId::PLAYER_SCREEN,
                                      ScreenId::PLAY_END_SCREEN, ScreenId::SETTINGS_SCREEN};
    if (GetParam().account == FirstRun)
        expected.emplace_back(ScreenId::PRE_WELCOME_SCREEN);
    for (const std::string& id : expected)
        EXPECT_TRUE(use.screens.contains(id)) << "The run never reached " << id;
    for (const char* sight : {"tuning", "lesson", "CoursePopup", "ErrorPopup", "ProfileImagePopup"})
        EXPECT_TRUE(use.sights.contains(sight)) << "The run never saw " << sight;
}

// The seeds belong to the present order of random draws. After a change to the actions, their
// weights or the screens, a seed may no longer reach everything and another has to be found. The
// names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(, RandomUseTest,
                         testing::Values(Run{FirstRun, 2, "FirstRun"}, Run{LoggedOut, 3, "LoggedOut"},
                                         Run{LoggedIn, 1, "LoggedIn"}),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace fretzel::test
