/*
 * Plays a WAVE image held in memory and blocks until it is over. ParseWaveImage walks the chunks
 * and returns the format with a view of the samples; PlayWaveFromMemory copies these into a Qt
 * buffer and runs a local event loop while the sink reads it. The view points into the caller's
 * bytes, so they must outlive the parsed image.
 */
#include "platform/media/wave_player.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMediaDevices>
#include <QTimer>
#include <cstring>

namespace qelm {
namespace {

std::uint32_t Le(std::span<const std::uint8_t> bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    // From the highest byte down: 44 AC 00 00 gives 0xAC44, which is 44100.
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | bytes[at + i];
    return value;
}

QAudioFormat FormatOf(const TWaveImage& image) {
    QAudioFormat format;
    format.setChannelCount(image.Channels);
    format.setSampleRate(image.SampleRate);
    format.setSampleFormat(image.BitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    return format;
}

} // namespace

std::optional<TWaveImage> ParseWaveImage(std::span<const std::uint8_t> wave) {
    if (wave.size() < 12 || std::memcmp(wave.data(), "RIFF", 4) != 0 ||
        std::memcmp(wave.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    TWaveImage image;
    bool haveFormat = false;
    for (std::size_t at = 12; at + 8 <= wave.size();) {
        std::uint32_t size = Le(wave, at + 4, 4);
        std::size_t body = at + 8;
        // Compared by subtraction, which cannot wrap since the loop has ensured body <=
        // wave.size(), while body + size could with a 32-bit size_t.
        if (size > wave.size() - body)
            return std::nullopt;
        // The last field read lies at bytes 14 and 15, hence at least 16.
        if (std::memcmp(wave.data() + at, "fmt ", 4) == 0 && size >= 16) {
            image.BitsPerSample = int(Le(wave, body + 14, 2));
            if (Le(wave, body, 2) != 1 || (image.BitsPerSample != 8 && image.BitsPerSample != 16))
                return std::nullopt;
            image.Channels = int(Le(wave, body + 2, 2));
            image.SampleRate = int(Le(wave, body + 4, 4));
            haveFormat = true;
        } else if (std::memcmp(wave.data() + at, "data", 4) == 0 && haveFormat) {
            image.Samples = wave.subspan(body, size);
            return image.Channels > 0 && image.SampleRate > 0 ? std::optional<TWaveImage>(image)
                                                              : std::nullopt;
        }
        // Chunks are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

bool PlayWaveFromMemory(std::span<const std::uint8_t> wave) {
    std::optional<TWaveImage> image = ParseWaveImage(wave);
    if (!image || !QCoreApplication::instance())
        return false;
    const QAudioFormat format = FormatOf(*image);
    QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(format))
        return false;
    // The bytes back the buffer and the buffer feeds the sink, so both are declared before it and
    // destroyed after it.
    QByteArray samples(reinterpret_cast<const char*>(image->Samples.data()),
                       qsizetype(image->Samples.size()));
    QBuffer buffer(&samples);
    buffer.open(QIODevice::ReadOnly);
    QAudioSink sink(device, format);
    QEventLoop loop;
    QObject::connect(&sink, &QAudioSink::stateChanged, &loop, [&](QAudio::State state) {
        if (state == QAudio::IdleState || state == QAudio::StoppedState)
            loop.quit();
    });
    // The caller waits for the tone, as a synchronous play does; the user's input waits too.
    // A device that never reports the end must not hold the caller for ever.
    int durationMs = int(format.durationForBytes(qint32(samples.size())) / 1000);
    // A second of 16-bit mono at 44100 Hz is 88200 bytes, or 1000 ms, so the timer ends the loop
    // after about 2000 ms.
    QTimer::singleShot(durationMs + 1000, &loop, &QEventLoop::quit);
    sink.start(&buffer);
    if (sink.error() != QAudio::NoError)
        return false;
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    sink.stop();
    return true;
}

} // namespace qelm
