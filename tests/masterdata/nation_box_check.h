#pragma once
// Whether every country name of a nation box shows whole in its face.

#include "controls/zeq_combo_box.h"
#include "platform/ui/text_metrics.h"
#include "startup/languages.h"

#include <gtest/gtest.h>

#include <QString>
#include <cstdint>

namespace qelm::test {

inline void ExpectEveryNationShows(const TZeqComboBox& box) {
    const int face = box.width() - 6 - box.ButtonWidth();
    for (int i = 0; i < box.count(); ++i) {
        const auto code = int(reinterpret_cast<std::intptr_t>(box.ItemObject(i)));
        const QString name = QString::fromStdString("(" + CountryName(code) + ")");
        ASSERT_LE(40 + TextMetrics().TextWidth(box.Font(), name), face) << "entry " << i;
    }
}

// The language libraries built beside the program, that language current.
inline void SelectBuiltLanguage(int language) {
    Languages = std::make_unique<TLibLanguages>(QELM_BIN_DIR, language);
    Languages->SelectLanguage(language);
}

} // namespace qelm::test
