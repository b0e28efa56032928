#pragma once

// Short sine tones as acoustic feedback, synthesised into an in-memory RIFF/WAVE image of
// 8-bit mono samples at 8000 per second.

#include <cstdint>
#include <vector>

namespace qelm {

inline constexpr int ToneSampleRate = 8000;
inline constexpr int ToneChannels = 1;

// The image of a tone; empty when the frequency is above 0.6 x the sample rate.
std::vector<std::uint8_t> ToneWave(int frequency, int durationMs, std::uint8_t amplitude);
// Plays the tone and returns when it has been played; silent without an audio device.
void PlayTone(int frequency, int durationMs, std::uint8_t amplitude);
void BeepSingle();
void BeepDouble();

} // namespace qelm
