#pragma once
// Installs fixed text metrics for the lifetime of a test scope.
#include "platform/ui/text_metrics.h"

namespace qelm::test {

class TMetricsScope {
public:
    TMetricsScope(int charWidth, int ascent, int descent) : FMetrics(charWidth, ascent, descent) {
        SetTextMetrics(&FMetrics);
    }
    ~TMetricsScope() { SetTextMetrics(nullptr); }
    TMetricsScope(const TMetricsScope&) = delete;
    TMetricsScope& operator=(const TMetricsScope&) = delete;

private:
    TFixedTextMetrics FMetrics;
};

} // namespace qelm::test
