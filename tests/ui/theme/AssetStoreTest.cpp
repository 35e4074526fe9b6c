/*
 * Checks when the asset store's textures, fonts and sounds are there to be used and when they are
 * gone. The atlas macros are expanded into tables that pair a getter's name with whether it
 * answers, so one comparison covers a whole family and a failure names the getter. Tests bring a
 * family in through hold or load, let pending work run with settle where they started the load
 * themselves, and compare again after unloading. The final test expects the process to end, so it
 * uses a bare TestRuntime and TextureManager instead of the fixture.
 */
#include "platform/display/BitmapFont.h"
#include "support/AppTest.h"
#include "ui/comps/BusyControl.h"
#include "ui/theme/Packaged.h"

namespace fretzel::test {
namespace {

using enum AtlasFamily;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// Whether each getter of an atlas answers.
using Answers = std::vector<std::pair<std::string, bool>>;

// clang-format off
#define TEXTURE_ANSWER(getter, name) {#getter, store.getter() != nullptr},
// A frame list counts as answering only from two frames up; an empty list or a single frame reads
// as false.
#define FRAMES_ANSWER(getter, prefix) {#getter, store.getter().size() > 1},
// The row macros read a variable named store, so one must be in scope wherever this is used. The
// lambda holds it by reference and asks the getters again on each call, which lets the same object
// be used before and after an unload.
#define ANSWERS(ATLAS) [&] { return Answers{ATLAS(TEXTURE_ANSWER, FRAMES_ANSWER)}; }
// clang-format on

std::vector<std::string> gettersThat(bool answer, const Answers& answers) {
    std::vector<std::string> getters;
    for (const auto& [getter, answered] : answers)
        if (answered == answer)
            getters.push_back(getter);
    return getters;
}

using AssetStoreTest = AppTest;

TEST_F(AssetStoreTest, EveryGetterAnswersWhileItsFamilyIsHeldAndOnlyThen) {
    IAppAssets& store = assets();
    const std::pair<AtlasFamily, std::function<Answers()>> families[] = {
        {Market, ANSWERS(FRETZEL_MARKET_ATLAS)},
        {Login, ANSWERS(FRETZEL_LOGIN_ATLAS)},
        {Player, ANSWERS(FRETZEL_PLAYER_ATLAS)},
        {Playend, ANSWERS(FRETZEL_PLAYEND_ATLAS)}};
    // These two getters still answer once Player is unloaded. The comparison below is by position,
    // so they must stand in the order in which FRETZEL_PLAYER_ATLAS lists them.
    const std::vector<std::string> alsoInGeneral{"playerPlayNormal", "playerPause"};
    for (const auto& [family, answers] : families) {
        hold(family);
        EXPECT_THAT(gettersThat(false, answers()), IsEmpty());
        store.unloadAtlas(family);
        EXPECT_EQ(gettersThat(true, answers()),
                  family == Player ? alsoInGeneral : std::vector<std::string>());
    }
    // By now all four families have been unloaded, and the general getters must still answer.
    EXPECT_THAT(gettersThat(false, ANSWERS(FRETZEL_GENERAL_ATLAS)()), IsEmpty());
}

TEST_F(AssetStoreTest, PlayerAtlasHoldsThePicturesThatAreAskedForByName) {
    // Fetched before Player is held, so that its page can be compared with that of a skin fetched
    // afterwards.
    const TexturePtr generalPlay = assets().generalPlay();
    hold(Player);
    for (const char* letter : {"empty", "e_high", "E", "B", "G", "D", "A"})
        EXPECT_TRUE(assets().playerStringsBtn(letter)) << letter;
    // Six fingers times four forms give 24 names, such as "sustain_P_end_glow".
    for (const std::string finger : {"black", "P", "I", "A", "M", "C"})
        for (const char* form : {"", "_glow", "_end", "_end_glow"})
            EXPECT_TRUE(assets().getTexture("sustain_" + finger + form)) << finger << form;

    // Equal pages show that two pictures were cut from the same atlas: the first pair shares one,
    // and the button skin shares one with the general play picture although Player is now held.
    EXPECT_EQ(assets().playerPlayNormal()->page(), assets().playerSoundHole()->page());
    EXPECT_EQ(assets().buttonNormalSkin()->page(), generalPlay->page());
}

TEST_F(AssetStoreTest, TunerAtlasIsHeldBetweenLoadAndDispose) {
    ITunerAssets& store = assets().tunerAssets();
    const auto answers = ANSWERS(FRETZEL_TUNER_ATLAS);
    auto& busy = stage->add<BusyControl>(&stage.stage());
    std::vector<std::string> textAtCallback;
    // The second round shows that the atlas can be loaded again after it was disposed of; the
    // first also shows that dispose is accepted before this test has loaded anything.
    for (int round = 0; round < 2; ++round) {
        store.dispose();
        EXPECT_THAT(gettersThat(true, answers()), IsEmpty());
        store.load(
            owner, [&] { textAtCallback.push_back(busy.text()); }, &busy);
        app.settle();
        EXPECT_THAT(gettersThat(false, answers()), IsEmpty());
    }
    EXPECT_THAT(textAtCallback, ElementsAre("", ""));

    // The owner is cancelled while the load is still pending, so settling must neither run the
    // callback nor leave the atlas loaded.
    store.dispose();
    store.load(owner, [] { FAIL() << "Its owner has ended"; });
    owner.cancelAll();
    app.settle();
    EXPECT_FALSE(store.head3d());
}

TEST_F(AssetStoreTest, DroppingAFamilySweepsItsOwnPrefixOnly) {
    // The order follows the drops below: each one must remove the front name and leave all those
    // behind it. After Market is dropped, "market__bg_1" is gone and four names remain; "other"
    // matches no drop and stays to the end.
    std::vector<std::string> names{"market__bg_1", "player_x", "playend_x", "custom_ui_x", "other"};
    for (const std::string& name : names)
        assets().addTexture(name, assets().emptyTexture());
    const auto expectSwept = [&] {
        EXPECT_FALSE(assets().getTexture(names.front())) << names.front();
        names.erase(names.begin());
        for (const std::string& name : names)
            EXPECT_TRUE(assets().getTexture(name)) << name;
    };
    for (const AtlasFamily family : {Market, Player, Playend}) {
        assets().unloadAtlas(family);
        expectSwept();
    }
    assets().unloadCustomUi();
    expectSwept();
}

TEST_F(AssetStoreTest, ReleasedTextureLivesUntilNothingShowsIt) {
    auto& image = stage->add<Image>(assets().kxSoundhole());
    // A weak pointer watches the texture without keeping it alive itself.
    const std::weak_ptr<const Texture> shown = image.texture();
    const Bitmap before = stage->screenshot();
    assets().unloadPlayendAtlas();

    // The image still holds the old texture, so lock() yields it, while the store must no longer
    // hand out that same object.
    EXPECT_NE(assets().kxSoundhole(), shown.lock());
    EXPECT_EQ(stage->screenshot().encodePng(), before.encodePng());
    image.dispose();
    app.settle();
    // One more frame is drawn after the image is disposed of, and only then is the texture
    // expected to be freed.
    std::ignore = stage->screenshot();
    EXPECT_TRUE(shown.expired());
}

TEST_F(AssetStoreTest, CoursePictureThatIsNoPictureAnswersNull) {
    app.runtime.http().serve("/broken", "<html>");
    std::map<std::string, bool> arrived;
    assets().loadCustomUi(
        {{"custom_ui_a", "https://x.example/broken"}, {"custom_ui_b", "https://x.example/b.png"}}, owner,
        [&](const IAppAssets::TexturesByName& textures) {
            // The picture that failed must arrive under its name with a null texture, not be left
            // out, and must not keep the other one from arriving.
            for (const auto& [name, texture] : textures)
                arrived[name] = texture != nullptr;
        });
    app.settle();
    EXPECT_THAT(arrived, ElementsAre(Pair("custom_ui_a", false), Pair("custom_ui_b", true)));
}

TEST_F(AssetStoreTest, EmbeddedFontsAndSoundsAreUsable) {
    IAppAssets& store = assets();
    // One glyph is expected for each character, 11 here and 6 for "F#m7/C"; a character without a
    // glyph would lower the count.
    EXPECT_EQ(
        BitmapFont(store.getAntonBitmapTexture(), store.getAntonBitmapXML()).write("X0123456789", 20).size(),
        11U);
    EXPECT_EQ(BitmapFont(store.getHelveticaNeueLTBitmapTexture(), store.getHelveticaNeueLTBitmapXML())
                  .write("F#m7/C", 20)
                  .size(),
              6U);
#define EXPECT_SOUND(getter, file) EXPECT_TRUE(store.getter()) << file;
    FRETZEL_SOUNDS(EXPECT_SOUND)
}

TEST(PackagedDeathTest, MissingAtlasEndsTheApplicationNamingTheFile) {
    // In this style the child process runs the test binary afresh up to the death statement,
    // instead of going on from a fork of a process that may have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TestRuntime runtime;
    TextureManager manager;
    // This call returns normally even though the atlas does not exist. The exit comes when the
    // clock runs its pending work, so only that step stands inside EXPECT_EXIT.
    Packaged::loadAtlas(manager, "lost", {});
    EXPECT_EXIT(runtime.clock().runPending(), testing::ExitedWithCode(1),
                "assets/sprites/lost.xml is missing or damaged");
}

} // namespace
} // namespace fretzel::test
