/*
 * Keeps one camera session for the process and copies pictures out of it on request. The free
 * functions share a single TCaptureState: OpenCaptureWindow tries devices in turn and marks the
 * session open, and the frame and format calls give nothing until then. The Qt backend stores the
 * newest frame as it arrives, so LatestFrame does not wait for one. The shared state has no lock,
 * so the calls must come from one thread.
 */
#include "platform/media/video_capture.h"

#include <QCamera>
#include <QCameraDevice>
#include <QCameraFormat>
#include <QEventLoop>
#include <QImage>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>
#include <algorithm>
#include <cmath>

namespace qelm {

namespace {

constexpr int DeviceIndexes = 10;
constexpr int ConnectAttempts = 3;
constexpr int StartTimeoutMs = 2000;

// The camera, session and sink are made together in Connect and dropped together in Disconnect, so
// the other methods test FCamera alone.
class TQtVideoCapture : public TVideoCaptureBackend {
public:
    int DeviceCount() override { return static_cast<int>(QMediaDevices::videoInputs().size()); }

    bool Connect(int index) override {
        Disconnect();
        const QList<QCameraDevice> devices = QMediaDevices::videoInputs();
        if (index < 0 || index >= devices.size())
            return false;
        FCamera = std::make_unique<QCamera>(devices[index]);
        FSession = std::make_unique<QMediaCaptureSession>();
        FSink = std::make_unique<QVideoSink>();
        FSession->setCamera(FCamera.get());
        FSession->setVideoSink(FSink.get());
        QObject::connect(FSink.get(), &QVideoSink::videoFrameChanged,
                         [this](const QVideoFrame& frame) { FLatest = frame.toImage(); });
        if (Start())
            return true;
        Disconnect();
        return false;
    }

    std::vector<TVideoFormat> Formats() override {
        std::vector<TVideoFormat> formats;
        if (FCamera)
            for (const QCameraFormat& format : FCamera->cameraDevice().videoFormats())
                formats.push_back({format.resolution().width(), format.resolution().height(),
                                   double(format.maxFrameRate())});
        return formats;
    }

    bool UseFormat(int index) override {
        if (!FCamera)
            return false;
        const QList<QCameraFormat> formats = FCamera->cameraDevice().videoFormats();
        if (index < 0 || index >= formats.size())
            return false;
        FCamera->stop();
        // Dropped so that LatestFrame does not return a picture in the former format.
        FLatest = QImage();
        FCamera->setCameraFormat(formats[index]);
        return Start();
    }

    void Disconnect() override {
        if (FCamera)
            FCamera->stop();
        // The session goes first because it refers to the sink and the camera.
        FSession.reset();
        FSink.reset();
        FCamera.reset();
        FLatest = QImage();
    }

    bool LatestFrame(TVideoFrame& frame) override {
        if (FLatest.isNull())
            return false;
        const QImage rgb = FLatest.convertToFormat(QImage::Format_RGB888);
        frame.Width = rgb.width();
        frame.Height = rgb.height();
        frame.Pixels.resize(static_cast<std::size_t>(frame.Width) * frame.Height * 3);
        // Copied row by row because QImage pads its lines to 4 bytes: at width 5 a row has 15
        // bytes of colour but takes 16.
        for (int y = 0; y < frame.Height; ++y)
            std::copy_n(rgb.constScanLine(y), std::size_t(frame.Width) * 3,
                        frame.Pixels.data() + std::size_t(y) * frame.Width * 3);
        return true;
    }

private:
    // Starts the camera and waits up to StartTimeoutMs for it to turn active or fail.
    bool Start() {
        // A local event loop lets Qt deliver the camera's signals during the wait; other events of
        // this thread are handled meanwhile too.
        QEventLoop wait;
        QTimer::singleShot(StartTimeoutMs, &wait, &QEventLoop::quit);
        QObject::connect(FCamera.get(), &QCamera::activeChanged, &wait, &QEventLoop::quit);
        QObject::connect(FCamera.get(), &QCamera::errorOccurred, &wait, &QEventLoop::quit);
        FCamera->start();
        // The camera may already be active or have failed here; a quit sent before exec is lost,
        // so waiting then would last until the timeout.
        if (!FCamera->isActive() && FCamera->error() == QCamera::NoError)
            wait.exec();
        return FCamera->isActive();
    }

    std::unique_ptr<QCamera> FCamera;
    std::unique_ptr<QMediaCaptureSession> FSession;
    std::unique_ptr<QVideoSink> FSink;
    QImage FLatest;
};

struct TCaptureState {
    std::unique_ptr<TVideoCaptureBackend> Backend;
    bool Open = false;
};

TCaptureState& State() {
    static TCaptureState state;
    return state;
}

// Built on first use, so a backend set earlier by SetVideoCaptureBackend prevents the Qt one from
// being made.
TVideoCaptureBackend& Backend() {
    TCaptureState& state = State();
    if (!state.Backend)
        state.Backend = MakeQtVideoCaptureBackend();
    return *state.Backend;
}

} // namespace

std::string VideoFormatText(const TVideoFormat& format) {
    // nearbyint rounds 29.97 to 30; a plain cast would cut it to 29.
    return std::to_string(format.Width) + " \u00D7 " + std::to_string(format.Height) + " (" +
           std::to_string(static_cast<long>(std::nearbyint(format.FramesPerSecond))) + " fps)";
}

std::unique_ptr<TVideoCaptureBackend> MakeQtVideoCaptureBackend() {
    return std::make_unique<TQtVideoCapture>();
}

void SetVideoCaptureBackend(std::unique_ptr<TVideoCaptureBackend> backend) {
    // Closed while the old backend is still in place, since the session belongs to it.
    CloseCaptureWindow();
    State().Backend = std::move(backend);
}

bool ConnectCaptureDriver(int index) {
    for (int attempt = 0; attempt < ConnectAttempts; ++attempt)
        if (Backend().Connect(index))
            return true;
    return false;
}

bool OpenCaptureWindow() {
    CloseCaptureWindow();
    // Indexes past the last device fail at once in the Qt backend, so one camera that does not
    // start costs about 3 × 2 s = 6 s of waiting at most.
    for (int index = 0; index < DeviceIndexes; ++index)
        if (ConnectCaptureDriver(index)) {
            State().Open = true;
            return true;
        }
    return false;
}

void CloseCaptureWindow() {
    TCaptureState& state = State();
    // Read directly instead of through Backend(), which would create a backend just to close it.
    if (state.Open && state.Backend)
        state.Backend->Disconnect();
    state.Open = false;
}

bool CaptureWindowOpen() {
    return State().Open;
}

bool GrabFrame(TVideoFrame& frame) {
    return State().Open && Backend().LatestFrame(frame);
}

std::vector<TVideoFormat> CaptureFormats() {
    return State().Open ? Backend().Formats() : std::vector<TVideoFormat>{};
}

bool SetCaptureFormat(int index) {
    return State().Open && Backend().UseFormat(index);
}

} // namespace qelm
