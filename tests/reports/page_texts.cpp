/*
 * Recovers the texts of a recorded preview page, with position and font, by replaying the page
 * through QPainter into a paint engine that stores text and drops the other drawing. PageTexts
 * sets up the device, replays one page and returns what the engine gathered. ValueAfter and
 * FindText then search that list, which is in drawing order and not sorted by position.
 */
#include "tests/reports/page_texts.h"
#include "platform/print/page_replay.h"
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace qelm::test {

namespace {

class TTextEngine : public QPaintEngine {
public:
    TTextEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    // Qt hands over a text in runs of one script each; runs of one font that join up are one text.
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        // The painter's transform is applied here, so positions are in device units whatever
        // offset the page was drawn with.
        const QPointF at = state->transform().map(p);
        // After a run at x = 100 with width 40, FEnd is 140: a run at 140.3 with the same font and
        // baseline is appended, one at 141 starts a new text. A joined text keeps the position of
        // its first run.
        if (!Texts.empty() && Texts.back().Font == item.font() &&
            std::abs(Texts.back().Baseline.y() - at.y()) < 0.01 && std::abs(FEnd - at.x()) < 0.5)
            Texts.back().Text += item.text();
        else
            Texts.push_back({item.text(), at, item.font()});
        // The width is added unscaled, which fits the mapped position only while the page replays
        // at scale 1.
        FEnd = at.x() + item.width();
    }
    Type type() const override { return QPaintEngine::User; }

    std::vector<TPageText> Texts;

private:
    double FEnd = 0;
};

// At the 96 dpi the pages are recorded at, so that a page replays at scale 1.
class TTextDevice : public QPaintDevice {
public:
    explicit TTextDevice(QSize paper) : FPaper(paper) {}
    QPaintEngine* paintEngine() const override { return &Engine; }
    // Mutable because paintEngine is const but has to hand out a pointer through which the painter
    // changes the engine.
    mutable TTextEngine Engine;

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return FPaper.width();
        case PdmHeight:
            return FPaper.height();
        case PdmWidthMM:
            // The paper size is in tenths of a millimetre, so 2970 gives 297.
            return FPaper.width() / 10;
        case PdmHeightMM:
            return FPaper.height() / 10;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 96;
        }
    }

private:
    QSize FPaper;
};

} // namespace

std::vector<TPageText> PageTexts(const TPrintPreview& preview, int pageNo) {
    TTextDevice device(preview.PaperSize());
    {
        // The painter must end before the texts are read and before the device goes away, hence
        // the inner block.
        QPainter painter(&device);
        ReplayPage(painter, preview.Page(pageNo), preview.PaperSize(), QSizeF(preview.PaperSize()), 96, 96);
    }
    return device.Engine.Texts;
}

// Judges the first text equal to the label and no later one. An empty result means that the next
// drawn text is not to its right on exactly the same baseline; a missing label gives "<no label>",
// so the two cases stay distinct.
QString ValueAfter(const std::vector<TPageText>& texts, const QString& label) {
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (texts[i].Text == label) {
            const bool sameLine = i + 1 < texts.size() &&
                                  texts[i + 1].Baseline.y() == texts[i].Baseline.y() &&
                                  texts[i + 1].Baseline.x() > texts[i].Baseline.x();
            return sameLine ? texts[i + 1].Text : QString();
        }
    return "<no label>";
}

// The pointer refers into the caller's vector and is valid as long as that vector is neither
// changed nor destroyed, so the vector should not be a temporary.
const TPageText* FindText(const std::vector<TPageText>& texts, const QString& part) {
    for (const TPageText& text : texts)
        if (text.Text.contains(part))
            return &text;
    return nullptr;
}

} // namespace qelm::test
