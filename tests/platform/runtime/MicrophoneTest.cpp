/*
 * Feeds made-up captures into a test microphone and checks what its listeners hear. The fixture's
 * listener notes the size of each event and joins the samples, so a test can compare both the
 * cutting and the content. Events hold 512 samples at the high rate and 256 at the low one, and
 * samples that do not fill an event wait for the next capture.
 */
#include "support/TestMicrophone.h"
#include "support/Tones.h"

#include <gmock/gmock.h>

namespace fretzel::test {
namespace {

class MicrophoneTest : public testing::Test, public Owner {
protected:
    MicrophoneTest() {
        microphone.listen(this, [this](std::span<const float> samples) {
            sizes.push_back(samples.size());
            heard.insert(heard.end(), samples.begin(), samples.end());
        });
    }

    void feed(std::size_t count, float value) { microphone.feed(std::vector(count, value)); }

    TestMicrophone microphone;
    std::vector<std::size_t> sizes;
    std::vector<float> heard;
};

TEST_F(MicrophoneTest, CutsUnevenCapturesIntoEvenEventsWithoutLoss) {
    const auto tone = sineTone(440, Microphone::HIGH_RATE, 0.1);
    std::span rest(tone);
    // 1 + 510 samples fall one short of an event, and the next 2 complete it with one left over.
    // With 1300 more there are 1301, enough for two events and 277 left. The last 300 make 577: a
    // fourth event, with 65 samples waiting unheard.
    for (const std::size_t size : {1U, 510U, 0U, 2U, 1300U, 300U}) {
        microphone.feed(rest.first(size));
        rest = rest.subspan(size);
    }
    EXPECT_THAT(sizes, testing::ElementsAre(512, 512, 512, 512));
    EXPECT_THAT(heard, testing::ElementsAreArray(tone.data(), 2048));
}

TEST_F(MicrophoneTest, NoSampleOfTheOldRateFollowsAChange) {
    // Too few for an event, so these samples wait and must be dropped by the change of rate.
    feed(100, 0.1F);
    microphone.setRate(Microphone::LOW_RATE);
    Owner switcher;
    // Changes the rate from inside an event. Of the 2000 samples, the first 256 have gone out by
    // then and the other 1744 must vanish.
    microphone.listen(switcher, [&](auto) { microphone.setRate(Microphone::HIGH_RATE); });
    feed(2000, 0.2F);
    feed(512, 0.3F);

    std::vector expected(256, 0.2F);
    expected.resize(256 + 512, 0.3F);
    EXPECT_EQ(heard, expected);
}

TEST_F(MicrophoneTest, GainScalesSamplesAndActivity) {
    // A gain of 50 leaves samples as they are, 25 halves them, and 500 has the effect of 100,
    // which doubles them. Activity is the size of the result in percent and stops at 100, while
    // the sample itself may go beyond 1.
    const struct {
        double gain;
        float input;
        float output;
        double activity;
    } cases[] = {{25, -0.2F, -0.1F, 10}, {50, 0.2F, 0.2F, 20}, {500, 0.2F, 0.4F, 40}, {100, 0.8F, 1.6F, 100}};
    for (const auto& [gain, input, output, activity] : cases) {
        microphone.setGain(gain);
        feed(512, input);
        EXPECT_FLOAT_EQ(heard.back(), output) << gain;
        EXPECT_NEAR(microphone.activityLevel(), activity, 0.01) << gain;
    }
    // Samples that are no number count as silence; otherwise they would stick in the activity,
    // which has to fall from 100 to almost nothing here.
    feed(512 * 86, NAN);
    EXPECT_EQ(heard.back(), 0);
    EXPECT_LT(microphone.activityLevel(), 0.1);
}

TEST_F(MicrophoneTest, EventsStartAboveTheSilenceLevelAndStopTwoSecondsBelowIt) {
    microphone.setRate(Microphone::LOW_RATE);
    // Level 1 lies at an amplitude of about 0.01, between the two values fed below.
    microphone.setSilenceLevel(1);
    // The second round shows that the gate has closed again and can reopen.
    for (int round = 0; round < 2; ++round) {
        heard.clear();
        feed(256 * 10, 0.009F);
        EXPECT_THAT(heard, testing::IsEmpty());
        feed(256, 0.011F);
        EXPECT_EQ(heard.size(), 256U);
        // 51,200 quiet samples are fed, but just two seconds of them get through, give or take one
        // event.
        feed(256 * 200, 0.009F);
        EXPECT_NEAR(static_cast<double>(heard.size() - 256), 2 * Microphone::LOW_RATE, 256);
    }
}

} // namespace
} // namespace fretzel::test
