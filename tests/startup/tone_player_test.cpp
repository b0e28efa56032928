/*
 * Checks the generated tones byte by byte as WAVE images, then checks that playing hands those
 * images to the installed sink. The sink is set for the whole program, so a test that installs one
 * has to take it out again. The last test covers host reachability and needs a working loopback
 * interface.
 */
#include "startup/tone_player.h"

#include "startup/reachability.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace qelm {
namespace {

// Reads four bytes with the lowest first; the caller makes sure that at + 3 is inside the image.
// The top byte is widened to unsigned before the shift so that it cannot run into an int's sign
// bit.
std::uint32_t Le32(const std::vector<std::uint8_t>& wave, std::size_t at) {
    return wave[at] | wave[at + 1] << 8 | wave[at + 2] << 16 | std::uint32_t(wave[at + 3]) << 24;
}

TEST(TonePlayer, BeepImageHasTheHeaderAndSampleCount) {
    std::vector<std::uint8_t> wave = ToneWave(440, 350, 60);
    // At 8000 one-byte samples a second, 350 ms give 350 x 8 = 2800 bytes after the 46-byte
    // header.
    ASSERT_EQ(wave.size(), 46u + 2800u);
    EXPECT_EQ(std::string(wave.begin(), wave.begin() + 4), "RIFF");
    // The RIFF size leaves out its own 8 bytes of tag and length: 2846 - 8 = 2838.
    EXPECT_EQ(Le32(wave, 4), 2838u);
    EXPECT_EQ(std::string(wave.begin() + 8, wave.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(Le32(wave, 16), 18u);
    EXPECT_EQ(Le32(wave, 20), 1u | 1u << 16); // PCM, one channel
    EXPECT_EQ(Le32(wave, 24), 8000u);
    EXPECT_EQ(Le32(wave, 28), 8000u);
    EXPECT_EQ(Le32(wave, 32), 1u | 8u << 16); // one byte a frame, 8 bits
    EXPECT_EQ(wave[36] | wave[37] << 8, 0);
    EXPECT_EQ(std::string(wave.begin() + 38, wave.begin() + 42), "data");
    EXPECT_EQ(Le32(wave, 42), 2800u);
}

TEST(TonePlayer, SamplesAreTheTruncatedSineAround127) {
    std::vector<std::uint8_t> wave = ToneWave(440, 350, 60);
    auto [low, high] = std::minmax_element(wave.begin() + 46, wave.end());
    // Amplitude 60 around the middle value 127 spans 67 to 187.
    EXPECT_EQ(*low, 67);
    EXPECT_EQ(*high, 187);
    EXPECT_EQ(wave[46], 127);
    // sin(2 pi 2000 / 8000) = 1 at the second sample, -1 at the fourth.
    std::vector<std::uint8_t> quarter = ToneWave(2000, 1, 100);
    ASSERT_EQ(quarter.size(), 46u + 8u);
    EXPECT_EQ(quarter[47], 227);
    EXPECT_EQ(quarter[49], 27);
    // truncation toward zero: sin(2 pi 1000 / 8000) x 100 = 70.7 gives 70.
    EXPECT_EQ(ToneWave(1000, 1, 100)[47], 127 + 70);
    EXPECT_EQ(ToneWave(1000, 1, 100)[51], 127 - 70);
}

TEST(TonePlayer, FrequenciesAbove4800AreNotPlayed) {
    EXPECT_EQ(ToneWave(4800, 10, 60).size(), 46u + 80u);
    // A frequency that is too high gives no image at all, whereas a duration of zero or less still
    // gives a header without samples.
    EXPECT_TRUE(ToneWave(4801, 10, 60).empty());
    EXPECT_EQ(ToneWave(440, 0, 60).size(), 46u);
    EXPECT_EQ(ToneWave(440, -5, 60).size(), 46u);
    PlayTone(4801, 10, 60); // nothing to play, nothing to wait for
    BeepSingle();           // silent: no sink put in
}

// Keeps the images it is given.
class TRecordingSink final : public TSoundSink {
public:
    // The span does not own its bytes, so they are copied for comparison after the call.
    void Play(std::span<const std::uint8_t> wave) override { Played.emplace_back(wave.begin(), wave.end()); }
    std::vector<std::vector<std::uint8_t>> Played;
};

TEST(TonePlayer, TonesGoToTheSinkPutIn) {
    TRecordingSink sink;
    SetSoundSink(&sink);
    BeepDouble();
    PlayTone(4801, 10, 60);
    // The sink is a local object and has to be taken out before it goes away. The beep that
    // follows must not reach it.
    SetSoundSink(nullptr);
    BeepSingle();
    ASSERT_EQ(sink.Played.size(), 2u);
    EXPECT_EQ(sink.Played[0], ToneWave(587, 120, 60));
    EXPECT_EQ(sink.Played[1], ToneWave(880, 150, 60));
}

TEST(Reachability, LoopbackAnswersAndUnknownNamesDoNot) {
    EXPECT_TRUE(PingHost("127.0.0.1"));
    EXPECT_TRUE(PingHost("localhost"));
    // The top-level name "invalid" is reserved and never resolves.
    EXPECT_FALSE(PingHost("nohost.invalid"));
    EXPECT_FALSE(PingHost(""));
}

} // namespace
} // namespace qelm
