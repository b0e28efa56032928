#pragma once

// Sound from memory: a RIFF/WAVE image of PCM samples, played to the default audio output.

#include <cstdint>
#include <optional>
#include <span>

namespace qelm {

// What the audio output is given of an image: its format and the bytes of its "data" chunk.
struct TWaveImage {
    int Channels = 0;
    int SampleRate = 0;
    int BitsPerSample = 0;
    std::span<const std::uint8_t> Samples; // inside the image
};

// Walks the chunks of the image; nothing for an image that is not 8- or 16-bit PCM, names no
// channel or rate, or has a chunk running past its end.
std::optional<TWaveImage> ParseWaveImage(std::span<const std::uint8_t> wave);

// Plays the image and returns when it has been played. Stays silent, without a word to anyone,
// when there is no audio device, no running application, or the image is not 8- or 16-bit PCM;
// the result then is false.
bool PlayWaveFromMemory(std::span<const std::uint8_t> wave);

} // namespace qelm
