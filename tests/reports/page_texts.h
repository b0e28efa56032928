#pragma once
// The texts of a preview page as they were drawn: each string with where its baseline starts.
#include "platform/print/print_preview.h"
#include <QFont>
#include <QPointF>
#include <QString>
#include <vector>

namespace qelm::test {

struct TPageText {
    QString Text;
    QPointF Baseline; // in 0.1 mm
    QFont Font;
};

// Page pageNo (1-based) replayed 1:1 onto a device that keeps only the texts, in drawing order.
std::vector<TPageText> PageTexts(const TPrintPreview& preview, int pageNo);
// The text drawn next on the line of the first text equal to the label (a field's value); empty when
// the line has none.
QString ValueAfter(const std::vector<TPageText>& texts, const QString& label);
// The first text that contains the part; nullptr when none does.
const TPageText* FindText(const std::vector<TPageText>& texts, const QString& part);

} // namespace qelm::test
