// The photo dialog's work on a 4000 x 3000 camera picture: decoding and fitting it into the
// working view, one drag step (frame, composed view and preview) and the 300 x 400 output.

#include "archive/photo_codecs.h"
#include "masterdata/photo_crop.h"
#include "masterdata/photo_crop_view.h"

#include <benchmark/benchmark.h>

namespace qelm {
namespace {

// Three stages of the photo dialog are timed apart: loading, dragging and output. The test picture
// is a colour gradient, encoded on the first call and kept in a static, so the two benchmarks that
// decode it share the same bytes and encoding stays outside their loops. The crop holds the frame
// and the view draws from it, which is why the crop is given the picture size before the view gets
// its source or the mouse moves the frame.
const std::string& CameraJpeg() {
    static const std::string bytes = [] {
        TPhotoBitmap picture;
        picture.SetSize(4000, 3000);
        for (int y = 0; y < picture.Height; ++y)
            for (int x = 0; x < picture.Width; ++x) {
                std::uint8_t* p = picture.Row(y) + x * 3;
                // The divisors keep each channel within a byte without wrapping: 3999 / 16, 2999 /
                // 12 and 6998 / 28 all give 249.
                p[0] = std::uint8_t(x / 16);
                p[1] = std::uint8_t(y / 12);
                p[2] = std::uint8_t((x + y) / 28);
            }
        std::string jpeg;
        EncodeJpeg(picture, jpeg);
        return jpeg;
    }();
    return bytes;
}

void BM_LoadAndFit(benchmark::State& state) {
    const std::string& jpeg = CameraJpeg();
    for (auto _ : state) {
        TPhotoBitmap source;
        DecodeJpeg({reinterpret_cast<const std::uint8_t*>(jpeg.data()), jpeg.size()}, source);
        TPhotoCrop crop(DriverCropLayout);
        crop.LoadPicture(source.Width, source.Height);
        TPhotoCropView view(DriverCropLayout);
        view.SetSource(source, crop);
        view.Compose(crop);
        benchmark::DoNotOptimize(view.View.Pixels.data());
    }
}
BENCHMARK(BM_LoadAndFit)->Unit(benchmark::kMillisecond);

void BM_DragStep(benchmark::State& state) {
    TPhotoCrop crop(DriverCropLayout);
    crop.LoadPicture(4000, 3000);
    TPhotoBitmap scaledSource;
    // The same 4:3 shape as the 4000 x 3000 picture told to the crop.
    scaledSource.SetSize(532, 399);
    TPhotoCropView view(DriverCropLayout);
    view.SetSource(scaledSource, crop);
    crop.MouseDown(true, {84, 112});
    int step = 0;
    for (auto _ : state) {
        // The pointer runs diagonally from (84, 112) to (283, 311) in 200 steps and then jumps
        // back, so successive steps differ.
        crop.MouseMove({84 + step % 200, 112 + step % 200});
        view.Compose(crop);
        ++step;
        benchmark::DoNotOptimize(view.Preview.Pixels.data());
    }
}
BENCHMARK(BM_DragStep)->Unit(benchmark::kMillisecond);

void BM_Output(benchmark::State& state) {
    const std::string& jpeg = CameraJpeg();
    // Decoded once before the loop, so that only the cropping is timed.
    TPhotoBitmap source;
    DecodeJpeg({reinterpret_cast<const std::uint8_t*>(jpeg.data()), jpeg.size()}, source);
    TPhotoCrop crop(DriverCropLayout);
    crop.LoadPicture(source.Width, source.Height);
    crop.MouseDown(true, {84, 112});
    crop.MouseMove({1084, 1112}); // the frame over the whole picture height
    for (auto _ : state)
        benchmark::DoNotOptimize(CropOutput(source, crop).Pixels.data());
}
BENCHMARK(BM_Output)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qelm
