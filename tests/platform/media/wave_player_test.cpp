/*
 * Builds small WAVE images in memory and checks what ParseWaveImage reads from them. The Put
 * overloads append numbers and tags, Chunk and Format build the parts from them, and Riff joins
 * the chunks under one header. One test takes a sound image with extra chunks around the samples;
 * the other feeds images with one defect each to both the parser and PlayWaveFromMemory, which
 * must refuse them.
 */
#include "platform/media/wave_player.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qelm {
namespace {

using TBytes = std::vector<std::uint8_t>;

// Writes the lowest byte first, as RIFF stores its numbers: 22050 is 0x5622, so with size 2 it
// goes out as 0x22, 0x56.
void Put(TBytes& out, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        out.push_back(std::uint8_t(value >> (8 * i)));
}

// Copies exactly four characters without a length or terminator, so a shorter tag needs its
// trailing blank, as in "fmt ".
void Put(TBytes& out, const char* tag) {
    for (int i = 0; i < 4; ++i)
        out.push_back(std::uint8_t(tag[i]));
}

// A chunk as the image holds it: tag, size, body and the pad byte after an odd body.
TBytes Chunk(const char* tag, const TBytes& body, std::uint32_t statedSize) {
    // The stated size is separate from the body so that a test can make the header claim more
    // bytes than follow.
    TBytes chunk;
    Put(chunk, tag);
    Put(chunk, statedSize, 4);
    chunk.insert(chunk.end(), body.begin(), body.end());
    // The pad byte is not part of the stated size: a body of 3 bytes states 3 but takes 8 + 3 + 1
    // = 12 bytes in the image.
    if (body.size() % 2)
        chunk.push_back(0);
    return chunk;
}

TBytes Chunk(const char* tag, const TBytes& body) {
    return Chunk(tag, body, std::uint32_t(body.size()));
}

TBytes Format(int formatTag, int channels, int rate, int bits) {
    TBytes body;
    Put(body, formatTag, 2);
    Put(body, channels, 2);
    Put(body, rate, 4);
    // Bytes per second, then bytes per sample frame: 2 channels of 16 bits at 22050 Hz give 88200
    // and 4.
    Put(body, rate * channels * bits / 8, 4);
    Put(body, channels * bits / 8, 2);
    Put(body, bits, 2);
    return body;
}

TBytes Riff(const std::vector<TBytes>& chunks) {
    TBytes content;
    Put(content, "WAVE");
    for (const TBytes& chunk : chunks)
        content.insert(content.end(), chunk.begin(), chunk.end());
    TBytes wave;
    Put(wave, "RIFF");
    // The RIFF size counts "WAVE" and the chunks but not the eight bytes of tag and size before
    // them.
    Put(wave, std::uint32_t(content.size()), 4);
    wave.insert(wave.end(), content.begin(), content.end());
    return wave;
}

TBytes Counting(std::size_t count, std::uint8_t first) {
    TBytes bytes(count);
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = std::uint8_t(first + i);
    return bytes;
}

TEST(WavePlayer, TheSinkGetsTheDataChunkAfterPaddedChunksAndNothingBehindIt) {
    const TBytes samples = Counting(12, 1);
    // The LIST body has an odd length, so a parser that forgets the pad byte looks for the next
    // tag one byte too early. The cue chunk behind the samples shows that the data size ends them,
    // not the end of the image.
    const TBytes wave = Riff({Chunk("fmt ", Format(1, 2, 22050, 16)), Chunk("LIST", Counting(3, 0xA0)),
                              Chunk("data", samples), Chunk("cue ", Counting(4, 0xF0))});
    const std::optional<TWaveImage> image = ParseWaveImage(wave);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Channels, 2);
    EXPECT_EQ(image->SampleRate, 22050);
    EXPECT_EQ(image->BitsPerSample, 16);
    EXPECT_EQ(TBytes(image->Samples.begin(), image->Samples.end()), samples);
}

TEST(WavePlayer, BrokenImagesAreNotPlayed) {
    const TBytes format8 = Chunk("fmt ", Format(1, 1, 8000, 8));
    const TBytes data = Chunk("data", Counting(10, 0));
    TBytes cut = Riff({format8, data});
    // Takes the last 4 of the 10 sample bytes away while the data chunk still states 10.
    cut.resize(cut.size() - 4);
    TBytes notWave = Riff({format8, data});
    // Byte 8 is the W of "WAVE", after the four bytes of "RIFF" and the four of the size.
    notWave[8] = 'X';
    const struct Case {
        const char* what;
        TBytes wave;
    } cases[] = {
        {"empty", {}},
        {"not a WAVE", notWave},
        {"data chunk longer than the image", Riff({format8, Chunk("data", Counting(10, 0), 1000)})},
        {"cut in the data chunk", cut},
        {"not PCM", Riff({Chunk("fmt ", Format(3, 1, 8000, 8)), data})},
        {"12 bits", Riff({Chunk("fmt ", Format(1, 1, 8000, 12)), data})},
        {"no channel", Riff({Chunk("fmt ", Format(1, 0, 8000, 8)), data})},
        {"no rate", Riff({Chunk("fmt ", Format(1, 1, 0, 8)), data})},
        {"data before the format", Riff({data, format8})},
        {"no data", Riff({format8})},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(ParseWaveImage(c.wave)) << c.what;
        EXPECT_FALSE(PlayWaveFromMemory(c.wave)) << c.what;
    }
}

} // namespace
} // namespace qelm
