/*
 * Synthesises short sine tones as complete 8-bit PCM wave files in memory and passes them to the
 * registered sink. The beeps go through PlayTone, which has ToneWave build the bytes; with no sink
 * set, they are silent.
 */
#include "startup/tone_player.h"

#include <cmath>
#include <numbers>

namespace qelm {
namespace {

// Borrowed, never deleted here: the sink must stay alive until another one or null is set.
TSoundSink* SoundSink = nullptr;

void PutTag(std::vector<std::uint8_t>& wave, const char* tag) {
    for (int i = 0; i < 4; ++i)
        wave.push_back(std::uint8_t(tag[i]));
}

void PutLe(std::vector<std::uint8_t>& wave, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        wave.push_back(std::uint8_t(value >> (8 * i)));
}

} // namespace

void SetSoundSink(TSoundSink* sink) {
    SoundSink = sink;
}

std::vector<std::uint8_t> ToneWave(int frequency, int durationMs, std::uint8_t amplitude) {
    if (frequency > 0.6 * ToneSampleRate)
        return {};
    // Widened to 64 bits so that a long duration does not overflow the product.
    const std::uint32_t samples =
        durationMs > 0 ? std::uint32_t(std::int64_t(durationMs) * ToneSampleRate / 1000) : 0;
    std::vector<std::uint8_t> wave;
    wave.reserve(46 + samples);
    PutTag(wave, "RIFF");
    // What follows this field: 4 bytes for "WAVE", 26 for the format chunk, 8 for the data header,
    // then the samples.
    PutLe(wave, samples + 38, 4);
    PutTag(wave, "WAVE");
    PutTag(wave, "fmt ");
    PutLe(wave, 18, 4);
    PutLe(wave, 1, 2); // PCM
    PutLe(wave, ToneChannels, 2);
    PutLe(wave, ToneSampleRate, 4);
    PutLe(wave, ToneSampleRate, 4); // bytes per second
    PutLe(wave, 1, 2);              // bytes per frame
    PutLe(wave, 8, 2);              // bits per sample
    PutLe(wave, 0, 2);              // no extra format bytes
    PutTag(wave, "data");
    PutLe(wave, samples, 4);
    const double step = 2 * std::numbers::pi * frequency / ToneSampleRate;
    // Eight-bit samples are unsigned, so the wave swings around 127: amplitude 60 gives 67 to 187.
    for (std::uint32_t i = 0; i < samples; ++i)
        wave.push_back(std::uint8_t(int(std::trunc(std::sin(i * step) * amplitude)) + 127));
    return wave;
}

void PlayTone(int frequency, int durationMs, std::uint8_t amplitude) {
    std::vector<std::uint8_t> wave = ToneWave(frequency, durationMs, amplitude);
    if (SoundSink != nullptr && !wave.empty())
        SoundSink->Play(wave);
}

void BeepSingle() {
    PlayTone(440, 350, 60);
}

void BeepDouble() {
    PlayTone(587, 120, 60);
    PlayTone(880, 150, 60);
}

} // namespace qelm
