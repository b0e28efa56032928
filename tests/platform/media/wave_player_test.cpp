#include "platform/media/wave_player.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qelm {
namespace {

void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        out.push_back(std::uint8_t(value >> (8 * i)));
}

void Put(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i)
        out.push_back(std::uint8_t(tag[i]));
}

std::vector<std::uint8_t> Wave(int formatTag, int bits, std::uint32_t dataSize, std::size_t samples) {
    std::vector<std::uint8_t> wave;
    Put(wave, "RIFF");
    Put(wave, std::uint32_t(36 + samples), 4);
    Put(wave, "WAVE");
    Put(wave, "fmt ");
    Put(wave, 16, 4);
    Put(wave, formatTag, 2);
    Put(wave, 1, 2);
    Put(wave, 8000, 4);
    Put(wave, 8000 * bits / 8, 4);
    Put(wave, bits / 8, 2);
    Put(wave, bits, 2);
    Put(wave, "data");
    Put(wave, dataSize, 4);
    wave.resize(wave.size() + samples, 127);
    return wave;
}

TEST(WavePlayer, BrokenImagesStaySilent) {
    std::vector<std::uint8_t> empty;
    EXPECT_FALSE(PlayWaveFromMemory(empty));
    EXPECT_FALSE(PlayWaveFromMemory(Wave(1, 8, 1000, 10))); // data chunk longer than the image
    EXPECT_FALSE(PlayWaveFromMemory(Wave(3, 8, 10, 10)));   // not PCM
    EXPECT_FALSE(PlayWaveFromMemory(Wave(1, 12, 10, 10)));
    std::vector<std::uint8_t> cut = Wave(1, 8, 10, 10);
    cut.resize(30);
    EXPECT_FALSE(PlayWaveFromMemory(cut));
}

TEST(WavePlayer, AGoodImageReturnsWhetherOrNotADeviceIsThere) {
    // Without an audio device here the call returns false at once; with one it plays 10 ms.
    PlayWaveFromMemory(Wave(1, 8, 80, 80));
    SUCCEED();
}

} // namespace
} // namespace qelm
