#pragma once

// The camera behind the photo capture: one device session at a time per process. The devices come
// from a backend: the real one runs Qt Multimedia, tests put their own in its place.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qelm {

// 24 bits per pixel, red, green and blue, rows from the top.
struct TVideoFrame {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;
};

// A picture size and rate a device offers.
struct TVideoFormat {
    int Width = 0;
    int Height = 0;
    double FramesPerSecond = 0;
};

// "640 × 480 (30 fps)", the rate rounded to whole frames.
std::string VideoFormatText(const TVideoFormat& format);

class TVideoCaptureBackend {
public:
    virtual ~TVideoCaptureBackend() = default;
    virtual int DeviceCount() = 0;
    // One attempt to start device `index`; returns once it runs or has failed.
    virtual bool Connect(int index) = 0;
    virtual void Disconnect() = 0;
    // The newest frame the running device delivered; false before the first.
    virtual bool LatestFrame(TVideoFrame& frame) = 0;
    // The formats of the running device; none where it names none.
    virtual std::vector<TVideoFormat> Formats() { return {}; }
    // Restarts the running device with its format `index`; false when it did not run again.
    virtual bool UseFormat(int /*index*/) { return false; }
};

// Qt Multimedia's cameras; an attempt waits up to 2 s for the camera to turn active or fail.
std::unique_ptr<TVideoCaptureBackend> MakeQtVideoCaptureBackend();
// Replaces the layer's backend (the Qt one until set); a session left open is closed first.
void SetVideoCaptureBackend(std::unique_ptr<TVideoCaptureBackend> backend);

// Closes any session left, then takes the first of the devices 0 to 9 that connects within three
// attempts.
bool OpenCaptureWindow();
// Up to three attempts on one device.
bool ConnectCaptureDriver(int index);
void CloseCaptureWindow();
bool CaptureWindowOpen();
// The newest frame of the open session.
bool GrabFrame(TVideoFrame& frame);
// The formats of the open session's device, and its restart with one of them.
std::vector<TVideoFormat> CaptureFormats();
bool SetCaptureFormat(int index);

} // namespace qelm
