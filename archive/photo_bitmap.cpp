/*
 * Resizes RGB photos by a weighted sum of source samples, first along the rows and then down the
 * columns. The weights for each axis are worked out once per target position and reused for every
 * line. The rectangle form copies its part into a bitmap of its own and hands that to the
 * whole-image form.
 */
#include "archive/photo_bitmap.h"

#include <algorithm>
#include <cmath>

namespace qelm {

namespace {

// Catmull-Rom's cubic, the kernel of high-quality bicubic stretching.
double Cubic(double x) {
    x = std::fabs(x);
    // The curve is 1 at 0 and 0 at distances 1 and 2, so an unscaled image keeps its values.
    // Between 1 and 2 it is negative, which is why sums can leave 0..255.
    if (x < 1)
        return 1.5 * x * x * x - 2.5 * x * x + 1;
    if (x < 2)
        return -0.5 * x * x * x + 2.5 * x * x - 4 * x + 2;
    return 0;
}

// First may be negative and the run may pass the last sample; the users of a tap clamp each index,
// which repeats the edge pixel.
struct TTap {
    int First = 0;
    std::vector<double> Weights;
};

// The source samples and weights of each target position along one axis.
std::vector<TTap> Taps(int sourceSize, int targetSize) {
    const double scale = static_cast<double>(sourceSize) / targetSize;
    // When shrinking, the kernel is widened by the scale. From 4 samples to 2, scale is 2 and
    // radius 4; target 0 has its centre at 0.5 and takes samples -3 to 4.
    const double widen = std::max(1.0, scale);
    const double radius = 2 * widen;
    std::vector<TTap> taps(static_cast<std::size_t>(targetSize));
    for (int t = 0; t < targetSize; ++t) {
        const double centre = (t + 0.5) * scale - 0.5;
        const int first = static_cast<int>(std::floor(centre - radius)) + 1;
        const int last = static_cast<int>(std::ceil(centre + radius)) - 1;
        TTap& tap = taps[static_cast<std::size_t>(t)];
        tap.First = first;
        double sum = 0;
        for (int s = first; s <= last; ++s) {
            tap.Weights.push_back(Cubic((s - centre) / widen));
            sum += tap.Weights.back();
        }
        // Dividing by the sum makes the weights add up to 1, so an evenly coloured area keeps its
        // colour.
        for (double& w : tap.Weights)
            w /= sum;
    }
    return taps;
}

std::uint8_t Clamp(double value) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

} // namespace

// Old pixels do not survive: the whole bitmap becomes black, and a negative side counts as 0.
void TPhotoBitmap::SetSize(int width, int height) {
    Width = std::max(width, 0);
    Height = std::max(height, 0);
    Pixels.assign(static_cast<std::size_t>(Width) * Height * 3, 0);
}

TPhotoBitmap StretchBicubic(const TPhotoBitmap& source, int width, int height) {
    TPhotoBitmap target;
    target.SetSize(width, height);
    if (source.IsEmpty() || target.IsEmpty())
        return target;
    const std::vector<TTap> across = Taps(source.Width, width);
    const std::vector<TTap> down = Taps(source.Height, height);
    // Rows first into a wide intermediate of doubles, then columns.
    std::vector<double> rows(static_cast<std::size_t>(width) * source.Height * 3);
    for (int y = 0; y < source.Height; ++y) {
        const std::uint8_t* in = source.Row(y);
        for (int x = 0; x < width; ++x) {
            const TTap& tap = across[static_cast<std::size_t>(x)];
            for (int c = 0; c < 3; ++c) {
                double sum = 0;
                for (std::size_t i = 0; i < tap.Weights.size(); ++i) {
                    const int s = std::clamp(tap.First + static_cast<int>(i), 0, source.Width - 1);
                    sum += tap.Weights[i] * in[s * 3 + c];
                }
                // Kept unrounded and unclamped, so that rounding happens just once, after the
                // column pass.
                rows[(static_cast<std::size_t>(y) * width + x) * 3 + c] = sum;
            }
        }
    }
    for (int y = 0; y < height; ++y) {
        const TTap& tap = down[static_cast<std::size_t>(y)];
        std::uint8_t* out = target.Row(y);
        for (int x = 0; x < width; ++x) {
            for (int c = 0; c < 3; ++c) {
                double sum = 0;
                for (std::size_t i = 0; i < tap.Weights.size(); ++i) {
                    const int s = std::clamp(tap.First + static_cast<int>(i), 0, source.Height - 1);
                    sum += tap.Weights[i] * rows[(static_cast<std::size_t>(s) * width + x) * 3 + c];
                }
                out[x * 3 + c] = Clamp(sum);
            }
        }
    }
    return target;
}

TPhotoBitmap StretchBicubic(const TPhotoBitmap& source, int left, int top, int sourceWidth, int sourceHeight,
                            int width, int height) {
    TPhotoBitmap part;
    part.SetSize(sourceWidth, sourceHeight);
    // With left -10, a part 30 wide and a source 100 wide, source columns 0 to 19 are copied to
    // part columns 10 to 29; the rest keeps the black of SetSize.
    const int firstX = std::clamp(left, 0, source.Width);
    const int lastX = std::clamp(left + part.Width, 0, source.Width);
    for (int y = 0; y < part.Height && lastX > firstX; ++y) {
        const int sy = top + y;
        if (sy >= 0 && sy < source.Height)
            std::copy(source.Row(sy) + firstX * 3, source.Row(sy) + lastX * 3,
                      part.Row(y) + (firstX - left) * 3);
    }
    return StretchBicubic(part, width, height);
}

} // namespace qelm
