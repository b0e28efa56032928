#pragma once

// Short sine tones as acoustic feedback, synthesised into an in-memory RIFF/WAVE image of
// 8-bit mono samples at 8000 per second. The sound itself goes to a sink that the program puts
// in at start, so that the decoders need no audio library.

#include <cstdint>
#include <span>
#include <vector>

namespace qelm {

inline constexpr int ToneSampleRate = 8000;
inline constexpr int ToneChannels = 1;

// Where tone images are played. Play returns when the image has been played.
class TSoundSink {
public:
    virtual ~TSoundSink() = default;
    virtual void Play(std::span<const std::uint8_t> wave) = 0;
};

// The sink of every tone from now on; without one (nullptr, the default) tones are silent. The
// sink must outlive its use.
void SetSoundSink(TSoundSink* sink);

// The image of a tone; empty when the frequency is above 0.6 x the sample rate.
std::vector<std::uint8_t> ToneWave(int frequency, int durationMs, std::uint8_t amplitude);
// Plays the tone in the sink and returns when it has been played.
void PlayTone(int frequency, int durationMs, std::uint8_t amplitude);
void BeepSingle();
void BeepDouble();

} // namespace qelm
