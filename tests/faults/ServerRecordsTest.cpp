/*
 * Sends one mutated server answer down each of several roads through the application, such as
 * logging in, opening a course or playing a lesson. make() draws a road and damages its answer;
 * feed() queues that answer, walks the road and expects it to end without a busy sign or an
 * unknown error text. The application's state is global and the fixture serves the whole run, so
 * startAfresh() must restore it after every input. A road answers whether the input was of use.
 */
#include "faults/MutatedInputs.h"
#include "faults/PlayThrough.h"
#include "game/GameContext.h"
#include "model/AppProperties.h"
#include "model/Category.h"
#include "model/User.h"
#include "model/UserTrack.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "support/SampleRecords.h"
#include "support/ServiceTest.h"
#include "utils/ApiHelper.h"
#include "utils/ErrorUtils.h"
#include "utils/LocalStorage.h"
#include "utils/LoginHelper.h"
#include "utils/SessionRetry.h"

namespace fretzel::test {
namespace {

constexpr char NOTATION[] = "1000 1{0} |,,,900:3000 3{0} 2{0} 1{0}";

Json success(Json fields) {
    fields["status"] = "success";
    return fields;
}

Json loginAnswer() {
    return success({{"email", TestBackend::EMAIL}, {"campaign_source", "poster"}, {"is_new", true}});
}

Json profileAnswer() {
    Json profile = SampleRecords::profile(TestBackend::EMAIL, TestBackend::PASSWORD);
    profile["user"].update({{"fb_id", "42"}, {"profile_image_url", ""}});
    profile.update({{"campaign_source", "poster"}, {"is_new", false}});
    return profile;
}

Json coursesAnswer() {
    Json course = SampleRecords::courses().front();
    course["ui"]["PLAYER_STRINGS_COLOR"] = "FF0000,00FF00,0000FF,FFFF00,00FFFF,FF00FF";
    return success({{"courses", Json::array({course})}});
}

Json tracksAnswer() {
    Json track = SampleRecords::tracks(1).front();
    // The mutations start from this record, so the optional fields are filled in to give them
    // something to change.
    track.update({{"grp", NOTATION},
                  {"supported_tempo", {50}},
                  {"offset", 250},
                  {"passScore", 80},
                  {"practice", false},
                  {"is_midi", false}});
    return success({{"count", 1}, {"tracks", Json::array({track})}});
}

/// An input is the name of a road, a line break, and the answer that the server gives once on that road.
class MutatedServerRecords : public ServiceTest {
protected:
    // The members' own initialisers have run before this body, so startAfresh() already finds
    // _user and _track.
    MutatedServerRecords() {
        AppContext::setCustomTheme("");
        backend.signIn();
        backend.openLesson(1);
        startAfresh();
    }

    // An input reads like the word course, a line break and the JSON. dump() without an indent
    // writes one line and escapes breaks inside texts, so the first line break is certain to be
    // the divider.
    std::string make(Mutator& mutator) const {
        const Road& road = mutator.pick(_roads);
        return road.name + '\n' + mutator.mutateJson(road.answer).dump();
    }

    bool feed(const std::string& input) {
        const auto lineEnd = input.find('\n');
        // The name must be one of the roads, since the result is used without a test for the end.
        // Renaming a road therefore invalidates the kept cases that carry its old name.
        const Road& road = *std::ranges::find(_roads, input.substr(0, lineEnd), &Road::name);
        // The text passed on still begins with the line break, which JSON skips as white space.
        // The count of 1 spends the damaged answer on one request.
        backend.answer(road.endpoint, Json::parse(input.substr(lineEnd)), 1);
        // logInAgain() takes the session away, so every input first gets it back.
        backend.hasSession = true;

        const bool isUsed = (this->*road.walk)();

        EXPECT_FALSE(presenter->busy);
        // The exchange empties the list while reading it, so that no message is blamed on the next
        // input.
        for (const std::string& message : std::exchange(presenter->errors, {}))
            EXPECT_NE(message, Constants::DICTIONARY_STRING_NOT_FOUND);
        startAfresh();
        return isUsed;
    }

private:
    struct Road {
        std::string name;
        const char* endpoint;
        Json answer;
        bool (MutatedServerRecords::*walk)();
    };

    void startAfresh() {
        LocalStorage::clearLoginData();
        LocalStorage::setLoginRegular({TestBackend::EMAIL, TestBackend::PASSWORD});
        // The roads replace or remove the user and the track, so the same two objects are put back
        // for each input.
        AppContext::setUser(_user);
        AppContext::setTrack(_track);
        social.token.clear();
        backend.profile["is_fb_login"] = false;
        // What the twins record would fill the memory in a long run.
        http.requests().clear();
        runtime.analytics().calls.clear();
        social.calls.clear();
        traceLines.clear();
        overlays.clear();
    }

    /// Runs a request as the catalogue does. Null when the session was lost.
    Json load(const SessionRetry::Request& request) {
        // Whichever way it ends, one answer must arrive: the server's, or the null that the last
        // argument adds when the session is lost. None or two would fail the count below.
        SessionRetry::run(owner, request, keepAnswer(), [this] { answers.emplace_back(); });
        settle();
        EXPECT_EQ(answers.size(), 1U);
        // Takes the answer and leaves the list empty for the next load. With no answer at all,
        // at() throws and so ends the test.
        Json answer = std::exchange(answers, {}).at(0);
        if (!ServerAnswer::isSuccess(answer))
            ErrorUtils::handleServerError(answer);
        return answer;
    }

    /// Runs a road of the authentication service from a start without a user.
    bool authenticate(decltype(&IAuthenticateService::authenticate) road) {
        AppContext::setUser(nullptr);
        std::vector<bool> outcomes;
        std::invoke(road, *service, owner, [&](bool isAuthenticated) {
            outcomes.push_back(isAuthenticated);
            presenter->postLoad();
        });
        runtime.clock().advance(Seconds(10));
        // Compared as a whole list, so a callback that never came, came twice or disagreed with
        // the presence of a user fails alike.
        EXPECT_EQ(outcomes, std::vector{AppContext::user() != nullptr});
        return AppContext::user() != nullptr;
    }

    void playAndPostScore() {
        playThrough(AppContext::track()->grp());
        ApiHelper::postScore();
        settle();
        // Apart from the two named fields, each value must survive the way to a number and back.
        // "12" does; "12.5" comes back as "12" and fails, and a text such as "nan" throws.
        for (const auto& [name, value] : http.last(TestBackend::POST_SCORE).form)
            if (name != "songID" && name != "accessToken") {
                EXPECT_EQ(std::to_string(std::stoi(value)), value) << name;
            }
    }

    bool logInAgain() {
        backend.hasSession = false;
        return authenticate(&IAuthenticateService::authenticate);
    }

    bool logInSocially() {
        social.token = TestBackend::SOCIAL_TOKEN;
        return authenticate(&IAuthenticateService::authenticateFbUser);
    }

    bool signUp() {
        LoginHelper::createUser(TestBackend::EMAIL, TestBackend::PASSWORD, "Ada", owner, keepAnswer());
        settle();
        // Either an answer or an error message, but not both and not silence.
        EXPECT_EQ(answers.size() + presenter->errors.size(), 1U);
        return !std::exchange(answers, {}).empty();
    }

    bool playWithProfile() {
        if (!authenticate(&IAuthenticateService::authenticate))
            return false;
        const User& user = *AppContext::user();
        // An address that is not the record's own was built on the graph address. What follows
        // that must split in two at the slash, so no value from the record may bring in another.
        if (const auto url = user.profileImageUrl();
            url && url != JsonUtil::text(user.data(), "profile_image_url")) {
            EXPECT_EQ(Text::split(url->substr(AppContext::settings().facebookGraphUrl.size()), '/').size(),
                      2U);
        }
        std::ignore = AppContext::appProperties()->marketLabel();
        playAndPostScore();
        // The requests are cleared between inputs, so this counts the present one alone. A second
        // request for the profile means that the first answer was not enough.
        return http.count(TestBackend::PROFILE) == 1;
    }

    bool showCategories() {
        const Json answer = load([this](auto done) { ApiHelper::loadCatagories(owner, done, {}); });
        for (const Json& record : JsonUtil::array(answer, Constants::CATEGORIES)) {
            Category category(record);
            category.setIndex(category.courseCount());
            category.setCourses({});
            LocalStorage::addCategoryData(category.name(), category.data());
            // What was stored must come back unchanged, however odd the name or the data.
            EXPECT_EQ(LocalStorage::getCategoryData(category.name()), category.data());
            LocalStorage::cleanCourses();
        }
        return !JsonUtil::array(answer, Constants::CATEGORIES).empty();
    }

    bool openCourse() {
        const Json answer = load([this](auto done) { ApiHelper::loadCourse(1, owner, done); });
        if (!ServerAnswer::isSuccess(answer))
            return false;
        const auto course = std::make_shared<UserCourse>(answer.at("course"));
        AppContext::setCourse(course);
        UserCourses().addCourse(course);
        // These values have no fixed expectation; they are read because a getter that throws on a
        // damaged field would fail the test.
        std::ignore = std::tuple(course->id(), course->title(), course->level(), course->preview(),
                                 course->smallIconUrl(), Format::wholeNumber(course->playCount(), "es_ES"));
        EXPECT_NE(course->artist(), "");
        EXPECT_TRUE(std::isfinite(course->progress()));
        if (const auto date = course->lastPlayed()) {
            EXPECT_NE(Format::date(*date), "");
        }
        // Each colour must be a hexadecimal number of at most 24 bits: "FF0000" passes, "1000000"
        // is one too many, and a text that is no number throws.
        if (const auto colors = course->playerCustomStringColors()) {
            for (const std::string& color : *colors)
                EXPECT_LE(std::stoul(color, nullptr, 16), 0xFFFFFFU);
        }
        return true;
    }

    bool playLesson() {
        load([this](auto done) { ApiHelper::loadTracks(1, owner, done); });
        std::ignore = AppContext::courseAverage();
        // Damaged records may leave no lesson at all, and back() needs at least one.
        if (AppContext::tracks().empty())
            return false;
        const auto track = AppContext::tracks().back();
        AppContext::setTrack(track);
        if (const auto tempos = track->supportedTempo(); !tempos.empty())
            track->setTempo(tempos.back());
        std::ignore = std::tuple(track->tips(), track->passScore(), track->index());
        if (const auto url = track->mp3Url()) {
            const std::string folder = "http://" + JsonUtil::text(track->data(), "server_name") + "/mp3/";
            // The search starts behind the folder, whose own slashes are allowed. The file name
            // after it may not open another folder, a query or a fragment.
            EXPECT_EQ(url->find_first_of("/?#", folder.size()), std::string::npos) << *url;
        }
        playAndPostScore();
        return true;
    }

    using Self = MutatedServerRecords;
    // Filled before the constructor's body runs, so the categories are copied as the backend holds
    // them before the sign-in.
    const std::vector<Road> _roads{
        {"login", TestBackend::LOGIN, loginAnswer(), &Self::logInAgain},
        {"social login", TestBackend::SOCIAL_LOGIN, loginAnswer(), &Self::logInSocially},
        {"sign-up", TestBackend::CREATE_USER, loginAnswer(), &Self::signUp},
        {"profile", TestBackend::PROFILE, profileAnswer(), &Self::playWithProfile},
        {"categories", TestBackend::CATEGORIES, backend.categories, &Self::showCategories},
        {"course", TestBackend::COURSES, coursesAnswer(), &Self::openCourse},
        {"lessons", TestBackend::TRACKS, tracksAnswer(), &Self::playLesson},
    };
    const std::shared_ptr<User> _user = std::make_shared<User>(backend.profile["user"]);
    const std::shared_ptr<UserTrack> _track = std::make_shared<UserTrack>(tracksAnswer()["tracks"][0]);
};

TEST_F(MutatedServerRecords, EndEveryRoadInOneAnswer) {
    // The 700 inputs are shared by seven roads, about a hundred for each if the draw is even.
    MutatedInputs{"records", 700, [this](Mutator& mutator) { return make(mutator); },
                  [this](const std::string& input) { return feed(input); }}
        .run();
}

} // namespace
} // namespace fretzel::test
