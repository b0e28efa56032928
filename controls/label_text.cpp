/*
 * Offers a one-pixel bitmap's canvas for measuring text and checks byte strings for UTF-8. That
 * canvas lives on between calls and is shared, so callers set their font before they measure.
 */
#include "controls/label_text.h"
#include "platform/rtl/utf.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/canvas.h"

namespace qelm {

TCanvas& MeasuringCanvas() {
    static TBitmap bitmap(1, 1);
    return bitmap.Canvas();
}

QSize MeasureSingleLine(TCanvas& canvas, const QString& text) {
    TRect r;
    canvas.DrawText(text, r, DT_CALCRECT | DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX);
    return {r.Width(), r.Height()};
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        int length = 1;
        if (!DecodeUtf8At(text, i, length))
            return false;
        i += std::size_t(length);
    }
    return true;
}

} // namespace qelm
