/*
 * Runs the results screen inside an application set up for that screen and checks what a player
 * sees, hears and can tap. `endLesson()` plays a lesson through the player screen to 3,290 points
 * and then navigates to the results; it can be called repeatedly in one test to get a fresh
 * screen. `share()` taps the button and then raises the social network's answer. Backend data,
 * locale and held endpoints have to be set before `endLesson()`, since the screen is built and its
 * requests are sent there. The look tests at the end repeat the layout checks on both devices.
 */
#include "ui/screens/PlayEndScreen.h"

#include "audio/MP3Player.h"
#include "context/IPresenter.h"
#include "dictionary/Dictionary.h"
#include "game/GameContext.h"
#include "game/GameStatus.h"
#include "model/UserTrack.h"
#include "platform/runtime/Numbers.h"
#include "support/AppTest.h"
#include "support/SampleScore.h"
#include "ui/comps/BusyControl.h"
#include "ui/comps/popups/ErrorPopup.h"
#include "ui/comps/results/Leaderboard.h"
#include "ui/comps/results/LeaderboardItem.h"
#include "ui/comps/results/ResultsCard.h"

namespace fretzel::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

constexpr char SHARED[] = "Your score has been shared!";

/// How a lesson of the first sample course was set up; it is always played to 3,290 of 4,000 points.
struct Lesson {
    // Position in the course, from 0; index 0 is track 101.
    std::size_t index = 0;
    // Percentage needed to pass: 90 of 4,000 points means 3,600, which the 3,290 played do not
    // reach.
    int passScore = 70;
    int tempo = 100;
};
// 3,290 of 4,000 points is 82 %, which passes at 70 and fails at 90.
constexpr Lesson PASS{};
constexpr Lesson FAIL{.passScore = 90};
// `endLesson()` gives the lessons a top score of 80, above the limit of 70, so passing the last
// one completes the course.
constexpr Lesson LAST_OF_COURSE{.index = 2};

// The texts come in the order of the labels below `sprite`, and the tests compare them in that
// order.
Texts textsIn(const Sprite& sprite) {
    Texts texts;
    for (const Label* label : sprite.descendants<Label>())
        texts.push_back(label->text());
    return texts;
}

class PlayEndScreenTest : public AppTest {
protected:
    explicit PlayEndScreenTest(ScreenInfo device = TABLET)
        : AppTest(AppSetup{.device = device}.withOnly(ScreenId::PLAY_END_SCREEN)) {
        // Four notes at 1,000 points make the 4,000 that can be reached. The three hits bring 720
        // + 570 + 1,500 = 2,790, and the bonus of 500 raises that to 3,290.
        app.backend.profile["scoring"].update({{"max_note_score", 1000}, {"bonus_note_score", 500}});
        // Brings the leaders into the range of the lesson's score, for example from 45 to 4,500,
        // so that 3,290 ranks among them.
        for (Json& leader : app.backend.leaders)
            leader["score"] = leader["score"].get<int>() * 100;
        social.token = TestBackend::SOCIAL_TOKEN;
    }

    // The order matters. The lesson is opened and the player screen entered first; then the new
    // scoring is installed, before the notes are hit, because replacing it later would discard the
    // hits. The track data is changed before the second `openLesson()`, which picks the lesson
    // whose results are shown.
    void endLesson(const Lesson& lesson = PASS) {
        app.backend.openLesson(1);
        app.goTo(NavigationEvent::NAV_PLAYER_SCREEN);
        GameContext::getGameStatus().setScoring(std::make_unique<Scoring>(app.backend.profile["scoring"]));
        hitThreeOfFourNotes();
        for (Json& track : app.backend.tracks[1])
            track.update({{"top_score", 80}, {"passScore", lesson.passScore}});
        app.backend.openLesson(1, lesson.index);
        AppContext::track()->setTempo(lesson.tempo);
        app.goTo(NavigationEvent::NAV_PLAY_END_SCREEN);
    }

    /// Taps the share button, and has the social network raise `answer`.
    void share(Signal<>& answer) {
        // The answer is raised after the tap, when the screen has asked for permission to publish
        // and is waiting for it.
        stage.tapText("Share");
        answer.dispatch();
        app.settle();
    }

    bool canShare() { return stage.find<ResultsButtons>()->shareButton().isEnabled(); }

    // One entry for each row from the top, holding its place, name, score and unit.
    std::vector<Texts> rows() {
        std::vector<Texts> texts;
        for (const auto* row : stage.findAll<LeaderboardItem>())
            texts.push_back(textsIn(*row));
        return texts;
    }

    // The first image in a row is its avatar. A row whose picture could not be loaded gives a null
    // texture.
    Textures avatars() {
        Textures textures;
        for (const auto* row : stage.findAll<LeaderboardItem>())
            textures.push_back(row->descendants<Image>().at(0)->texture());
        return textures;
    }

    TestSocialNetwork& social = app.runtime.socialNetwork();
    TestSpeaker& speaker = app.runtime.speaker();
    TestHttp& http = app.runtime.http();
};

// The parts must add up on the card: 720 + 570 + 1,500 = 2,790, and 500 more give 3,290. The limit
// of 90 % is spelled out as 3,600 points. The pace is not the raw tempo: 60 appears as 50 %.
TEST_F(PlayEndScreenTest, CardAddsUpTheScoreInTheLanguagesDigitGroups) {
    endLesson({.passScore = 90, .tempo = 60});
    EXPECT_THAT(textsIn(*stage.find<ResultsCard>()),
                ElementsAre("One String at a Time", " (50% Pace)", "Accuracy", "720/1,200", "Feel", "570/800",
                            "Hits", "1,500/2,000", "Total", "Bonus", "500", "Score", "2,790", "3,290/4,000",
                            "You scored 3,290. You need 3,600 to pass.", "Courses", "Share", "Try Again"));

    // The locale is changed before the next lesson ends, so the new card is built with it. Russian
    // groups digits with a no-break space, which an ordinary space in the expected text would not
    // match.
    Dictionary::setLocale("ru_RU");
    endLesson();
    EXPECT_TRUE(stage.shows("One String at a Time"));
    EXPECT_TRUE(stage.shows("3\u00A0290/4\u00A0000"));
}

// Completing the course has its own badge but shares the success sound with an ordinary pass. It
// offers no Next button, as no lesson follows.
TEST_F(PlayEndScreenTest, EachOutcomeHasItsSoundBadgeAndButtons) {
    const struct {
        Lesson lesson;
        SoundPtr sound;
        const char* badge;
        Texts buttons;
    } cases[] = {{PASS, assets().successCls(), "thumbs_up_badge", {"Courses", "Share", "Try Again", "Next"}},
                 {FAIL, assets().failCls(), "red_thumbs_incomplete_badge", {"Courses", "Share", "Try Again"}},
                 {LAST_OF_COURSE,
                  assets().successCls(),
                  "yellow_V_complete_badge",
                  {"Courses", "Share", "Try Again"}}};
    // A quarter is exact in binary, so the volume can be compared for equality.
    GameContext::setVolume(0.25);
    for (const auto& outcome : cases) {
        SCOPED_TRACE(outcome.badge);
        endLesson(outcome.lesson);
        EXPECT_TRUE(speaker.channels().back()->sound->mp3 == outcome.sound->mp3);
        EXPECT_EQ(speaker.channels().back()->volume, 0.25);
        EXPECT_THAT(stage.findAll<Image>(),
                    Contains(testing::Property(&Image::texture, assets().getTexture(outcome.badge))));
        EXPECT_EQ(textsIn(*stage.find<ResultsButtons>()), outcome.buttons);
    }
    // The stage now shows the last case, a pass, where the line about missing points must not
    // appear.
    EXPECT_THAT(stage.texts(), Each(Not(testing::StartsWith("You scored"))));
    // The analytics calls have gathered over the three cases, and just the last one completes a
    // course.
    EXPECT_THAT(app.runtime.analytics().events(), testing::Contains("Course completed").Times(1));
}

TEST_F(PlayEndScreenTest, EveryWayOnLeadsToItsScreenAndLesson) {
    const struct {
        Lesson lesson;
        /// Empty for the back key.
        std::string button;
        // The screen's id, followed by the track and its tempo if a track is still open on
        // arrival.
        std::string arrival;
    } cases[] = {{PASS, "Next", "player_screen 102 at 100"},
                 {{.tempo = 50}, "Next", "player_screen 101 at 100"},
                 {{.tempo = 50}, "Try Again", "player_screen 101 at 50"},
                 {{.passScore = 90, .tempo = 75}, "Try Again", "player_screen 101 at 75"},
                 {PASS, "Courses", "market_screen"},
                 {PASS, "", "player_screen"}};
    for (const auto& way : cases) {
        SCOPED_TRACE(way.arrival);
        endLesson(way.lesson);
        // Installed once the results are showing, so that leaving them decides its fate: Courses
        // drops the player, the other ways keep it.
        AppContext::setAudioPlayer(std::make_shared<MP3Player>(owner, MP3Player::Handlers{}));
        if (way.button.empty())
            stage.pressBack();
        else
            stage.tapText(way.button);
        // Checked before the application settles: a button silences the result sound at once,
        // while the back key lets it play on.
        EXPECT_EQ(speaker.channels().back()->isPlaying(), way.button.empty());
        app.settle();

        const auto track = AppContext::track();
        EXPECT_EQ(app.screenId() +
                      (track ? ' ' + track->trackId() + " at " + std::to_string(track->tempo()) : ""),
                  way.arrival);
        EXPECT_EQ(AppContext::audioPlayer() == nullptr, way.button == "Courses");
    }
}

// The leaderboard's answer is held until the refused permission has led through a login, which
// empties the game's scoring. Ada's 3290 must therefore come from a score kept earlier. It ranks
// between 3800 and 2100, making five rows out of four leaders. Scores here carry no digit
// grouping, unlike those on the card.
TEST_F(PlayEndScreenTest, LeaderboardRanksTheLessonsScoreEvenAfterALoginHasEmptiedIt) {
    app.backend.hold(TestBackend::LEADERBOARD);
    endLesson({.tempo = 75});
    EXPECT_THAT(textsIn(*stage.find<Leaderboard>()), ElementsAre("Top Players", "Loading scores..."));
    EXPECT_EQ(http.last(TestBackend::LEADERBOARD).parameter("track_id"), "101");
    EXPECT_EQ(http.last(TestBackend::LEADERBOARD).parameter("tempo"), "75");

    share(social.publishPermissionRefused);
    app.backend.release(TestBackend::LEADERBOARD);
    EXPECT_THAT(rows(), ElementsAre(Texts{"#1", "Mira", "4500", "pts"}, Texts{"#2", "Tomas", "3800", "pts"},
                                    Texts{"#3", "Ada", "3290", "pts"}, Texts{"#4", "Ines", "2100", "pts"},
                                    Texts{"#5", "", "0", "pts"}));
    EXPECT_FALSE(stage.shows("Loading scores..."));
}

TEST_F(PlayEndScreenTest, AvatarsAreDrawnOnceAndAFailedOneLeavesItsRowWithout) {
    // Two leaders now share one picture address. The player's own row is inserted at index 2, so
    // leaders 1 and 2 appear as rows 1 and 3.
    app.backend.leaders[2]["image_url"] = app.backend.leaders[1]["image_url"];
    http.serve("mira.png", "", 404);
    endLesson();

    const Textures shown = avatars();
    ASSERT_EQ(shown.size(), 5);
    EXPECT_EQ(shown[0], nullptr);
    // Both rows use the one texture registered under the picture's address.
    EXPECT_THAT((Textures{shown[1], shown[3]}),
                Each(assets().getTexture("playend_https://pictures.test/tomas.png")));
    EXPECT_THAT((Textures{shown[2], shown[4]}), Each(assets().getTexture("playend_avatar_default_icon")));
    // `getTexture()` gives null for an unknown name, so without these two checks the comparisons
    // above would also hold if nothing had been drawn.
    EXPECT_NE(shown[1], nullptr);
    EXPECT_NE(shown[2], nullptr);
}

TEST_F(PlayEndScreenTest, LeaderboardFailsQuietlyAndIsLeftOutOffline) {
    app.backend.disconnect(TestBackend::LEADERBOARD);
    endLesson();
    EXPECT_THAT(textsIn(*stage.find<Leaderboard>()), ElementsAre("Top Players", "Loading scores..."));
    EXPECT_EQ(stage.find<ErrorPopup>(), nullptr);

    // The two rounds separate the conditions: first offline mode with a connection, then no
    // connection without offline mode. Either one is enough to leave the leaderboard out, and the
    // card moves to the middle.
    for (const bool isOfflineMode : {true, false}) {
        AppContext::setIsOfflineMode(isOfflineMode);
        AppContext::setIsInternetConnected(isOfflineMode);
        endLesson();
        EXPECT_EQ(stage.find<Leaderboard>(), nullptr);
        EXPECT_NEAR(stage.find<ResultsCard>()->stageBounds().center().x, TABLET.width / 2.0, 1);
    }
    // The one request is from the first lesson; the two rounds above must not have asked.
    EXPECT_EQ(http.count(TestBackend::LEADERBOARD), 1);
}

TEST_F(PlayEndScreenTest, ShareButtonWorksUntilAPostSucceedsAndTwoTapsPostOnce) {
    endLesson();
    // Just the first post loses its connection. The button must come back without a popup so that
    // the player can try again.
    app.backend.disconnect(TestBackend::SHARE_SCORE, 1);
    share(social.publishPermissionGranted);
    EXPECT_TRUE(canShare());
    EXPECT_EQ(stage.find<AbstractPopup>(), nullptr);

    // This tap and the one inside `share()` both come before the permission is granted. The count
    // of 2 is the failed post plus a single new one.
    stage.tapText("Share");
    share(social.publishPermissionGranted);
    EXPECT_EQ(http.count(TestBackend::SHARE_SCORE), 2);
    EXPECT_TRUE(stage.shows(SHARED));
    EXPECT_FALSE(canShare());

    // Without a token the button is disabled from the start, even on a new screen that has shared
    // nothing.
    social.token.clear();
    endLesson();
    EXPECT_FALSE(canShare());
}

TEST_F(PlayEndScreenTest, RefusedPermissionLeadsThroughTheSocialLogin) {
    endLesson();
    // The login fails once, at the profile request, so the first attempt ends in a message and no
    // score is posted. The second attempt runs through and still sends 3290.
    app.backend.refuse(TestBackend::PROFILE, "not_found", 1);
    share(social.publishPermissionRefused);
    EXPECT_TRUE(stage.shows("We're having problems connecting to Facebook, please try again later"));
    EXPECT_FALSE(app.busyText());
    EXPECT_EQ(http.count(TestBackend::SHARE_SCORE), 0);
    app.closePopup();

    share(social.publishPermissionRefused);
    EXPECT_EQ(http.last(TestBackend::SHARE_SCORE).parameter("total_score"), "3290");
    EXPECT_TRUE(stage.shows(SHARED));
    EXPECT_EQ(stage.find<BusyControl>(), nullptr);
}

TEST_F(PlayEndScreenTest, AnswersAfterTheScreenHasGoneAreDropped) {
    // Held in the earlier rounds too; otherwise a successful post would open its message while the
    // screen is still there.
    app.backend.hold(TestBackend::SHARE_SCORE);
    // Each answer would trigger something else on a living screen: the leaderboard asks for
    // pictures, a picture becomes a texture, the login leads to a post, and the post shows a
    // message.
    for (const char* endpoint : {TestBackend::LEADERBOARD, TestBackend::PICTURES, TestBackend::SOCIAL_LOGIN,
                                 TestBackend::SHARE_SCORE}) {
        SCOPED_TRACE(endpoint);
        app.backend.hold(endpoint);
        endLesson();
        share(social.publishPermissionRefused);
        // Makes sure that the request is still pending; otherwise the round would prove nothing
        // about a late answer.
        ASSERT_FALSE(http.last(endpoint).isAnswered());
        stage.pressBack();
        app.settle();
        AppContext::presenter().postLoad(); // As the real player screen does.

        // Counted after leaving and before the release, so a rise can only come from the late
        // answer.
        const int requests = http.count(TestBackend::SHARE_SCORE) + http.count(TestBackend::PICTURES);
        app.backend.release(endpoint);
        app.settle();
        EXPECT_THAT(stage.texts(), IsEmpty());
        EXPECT_EQ(http.count(TestBackend::SHARE_SCORE) + http.count(TestBackend::PICTURES), requests);
        // In the last two rounds the pictures are not held, so this also expects avatars drawn
        // earlier to be gone once the screen has been left.
        EXPECT_EQ(assets().getTexture("playend_https://pictures.test/tomas.png"), nullptr);
    }
}

class PlayEndScreenLookTest : public PlayEndScreenTest, public testing::WithParamInterface<ScreenInfo> {
protected:
    PlayEndScreenLookTest() : PlayEndScreenTest(GetParam()) {}

    // The device's width ends the name and keeps the pictures of different widths apart.
    // `mayBeCut` lists the texts that are allowed to be truncated.
    void screenshot(const std::string& name, const std::vector<std::string>& mayBeCut = {}) {
        stage.screenshot("results-" + name + '-' + std::to_string(toInt(GetParam().width)), mayBeCut);
    }
};
FRETZEL_ON_BOTH_DEVICES(PlayEndScreenLookTest);

TEST_P(PlayEndScreenLookTest, NoTextIsCutOffInAnyLanguage) {
    // Holding the answer keeps the leaderboard in its loading state for the first picture.
    app.backend.hold(TestBackend::LEADERBOARD);
    endLesson(LAST_OF_COURSE);
    screenshot("loading");
    app.backend.release(TestBackend::LEADERBOARD);

    app.backend.leaders[0].update({{"name", "Maximiliana"}, {"score", 24'500}});
    for (const std::string locale : {"en_us", "ru_RU", "es_ES", "pt_PT"}) {
        Dictionary::setLocale(locale);
        // Set again for each locale, because the failing lesson below clears it. The two pictures
        // thus show the share button enabled and disabled.
        social.token = TestBackend::SOCIAL_TOKEN;
        endLesson();
        screenshot("pass-" + locale);
        social.token.clear();
        endLesson({.passScore = 90, .tempo = 75});
        screenshot("fail-" + locale);
    }
}

TEST_P(PlayEndScreenLookTest, ALongNameGivesWayToThePaceAndToEveryNumber) {
    const std::string song = "The Long and Winding Road Down to the Very Last Fret of the Neck";
    const std::string player = "Maximiliana Konstantinopoulou";
    for (Json& track : app.backend.tracks[1])
        track["song_name"] = song;
    // Written after the constructor has multiplied the scores by 100, so these values stand as
    // they are. Two thousand million still fits a 32-bit int.
    app.backend.leaders[0].update({{"name", player}, {"score", 2'000'000'000}});
    app.backend.leaders[1].update({{"name", player}, {"score", 1'234'567'890}});
    endLesson({.tempo = 75});
    screenshot("long", {song, player});

    // As laid out for drawing: the name is cut, and the pace beside it is whole and on the card.
    const Label* name = stage.findText(song);
    const Label* pace = stage.findText(" (75% Pace)");
    // Both pointers are dereferenced below, so a missing label has to end the test here.
    ASSERT_TRUE(name && pace);
    EXPECT_TRUE(name->isTruncated());
    EXPECT_FALSE(pace->isTruncated());
    EXPECT_LE(name->stageBounds().right(), pace->stageBounds().x);
    EXPECT_LE(pace->stageBounds().right(), stage.find<ResultsCard>()->stageBounds().right());

    // Every place and score is whole and at its full size, and the names give way to them.
    const auto rows = stage.findAll<LeaderboardItem>();
    ASSERT_EQ(rows.size(), 5);
    for (const LeaderboardItem* row : rows) {
        const auto labels = row->descendants<Label>();
        ASSERT_EQ(labels.size(), 4);
        const Label& place = *labels[0];
        const Label& rowName = *labels[1];
        const Label& digits = *labels[2];
        const Label& unit = *labels[3];
        SCOPED_TRACE(place.text() + ' ' + digits.text());
        for (const Label* number : {&place, &digits, &unit}) {
            EXPECT_FALSE(number->isTruncated());
            // A label can be narrowed without being truncated, so its width is also compared with
            // what the text needs when unrestricted.
            EXPECT_GE(number->stageBounds().width, number->unboundedSize().width);
        }
        // Read from left to right, the name must stay between the place and the digits, and the
        // unit must end inside the row.
        EXPECT_LE(place.stageBounds().right(), rowName.stageBounds().x);
        EXPECT_LE(rowName.stageBounds().right(), digits.stageBounds().x);
        EXPECT_LE(unit.stageBounds().right(), row->stageBounds().right());
    }
    EXPECT_EQ(rows[0]->descendants<Label>()[2]->text(), "2000000000");
    // The checks in the loop would also pass if the name simply fitted; this shows that it really
    // was cut to make room.
    EXPECT_TRUE(rows[0]->descendants<Label>()[1]->isTruncated());
}

} // namespace
} // namespace fretzel::test
