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
#include <optional>

namespace qelm {
namespace {

std::uint32_t Le(std::span<const std::uint8_t> bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | bytes[at + i];
    return value;
}

struct TWave {
    QAudioFormat Format;
    QByteArray Samples;
};

// Walks the chunks of the image: "fmt " gives the format, "data" the samples.
std::optional<TWave> ParseWave(std::span<const std::uint8_t> wave) {
    if (wave.size() < 12 || std::memcmp(wave.data(), "RIFF", 4) != 0 ||
        std::memcmp(wave.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    TWave parsed;
    bool haveFormat = false;
    for (std::size_t at = 12; at + 8 <= wave.size();) {
        std::uint32_t size = Le(wave, at + 4, 4);
        std::size_t body = at + 8;
        if (size > wave.size() - body)
            return std::nullopt;
        if (std::memcmp(wave.data() + at, "fmt ", 4) == 0 && size >= 16) {
            int bits = int(Le(wave, body + 14, 2));
            if (Le(wave, body, 2) != 1 || (bits != 8 && bits != 16))
                return std::nullopt;
            parsed.Format.setChannelCount(int(Le(wave, body + 2, 2)));
            parsed.Format.setSampleRate(int(Le(wave, body + 4, 4)));
            parsed.Format.setSampleFormat(bits == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
            haveFormat = true;
        } else if (std::memcmp(wave.data() + at, "data", 4) == 0 && haveFormat) {
            parsed.Samples = QByteArray(reinterpret_cast<const char*>(wave.data() + body), qsizetype(size));
            return parsed.Format.isValid() ? std::optional<TWave>(parsed) : std::nullopt;
        }
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

} // namespace

bool PlayWaveFromMemory(std::span<const std::uint8_t> wave) {
    std::optional<TWave> parsed = ParseWave(wave);
    if (!parsed || !QCoreApplication::instance())
        return false;
    QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(parsed->Format))
        return false;
    QBuffer buffer(&parsed->Samples);
    buffer.open(QIODevice::ReadOnly);
    QAudioSink sink(device, parsed->Format);
    QEventLoop loop;
    QObject::connect(&sink, &QAudioSink::stateChanged, &loop, [&](QAudio::State state) {
        if (state == QAudio::IdleState || state == QAudio::StoppedState)
            loop.quit();
    });
    // The caller waits for the tone, as a synchronous play does; the user's input waits too.
    // A device that never reports the end must not hold the caller for ever.
    int durationMs = int(parsed->Format.durationForBytes(qint32(parsed->Samples.size())) / 1000);
    QTimer::singleShot(durationMs + 1000, &loop, &QEventLoop::quit);
    sink.start(&buffer);
    if (sink.error() != QAudio::NoError)
        return false;
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    sink.stop();
    return true;
}

} // namespace qelm
