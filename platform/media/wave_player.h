#pragma once

// Sound from memory: a RIFF/WAVE image of PCM samples, played to the default audio output.

#include <cstdint>
#include <span>

namespace qelm {

// Plays the image and returns when it has been played. Stays silent, without a word to anyone,
// when there is no audio device, no running application, or the image is not 8- or 16-bit PCM;
// the result then is false.
bool PlayWaveFromMemory(std::span<const std::uint8_t> wave);

} // namespace qelm
