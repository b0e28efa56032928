#include "mainwindow/imports/import_summary.h"

#include "platform/rtl/strings.h"
#include "startup/languages.h"

#include <vector>

namespace qelm {

namespace {

// The count's line: none for 0, the single text for 1, the counted text for more.
std::string CountLine(int count, int singleText, int countedText) {
    if (count <= 0)
        return {};
    return count == 1 ? LangText(singleText) : Format(LangText(countedText), count);
}

} // namespace

std::string ImportSummaryText(const TImportCounts& c) {
    // A single present or incorrect file alone gets the sentence that explains why it was refused.
    const bool presentAlone = c.CardsImported + c.TachoImported + c.Incorrect == 0;
    const int cardsPresentText = presentAlone && c.TachoPresent == 0 ? 1518 : 1465;
    const int tachoPresentText = presentAlone && c.CardsPresent == 0 ? 1518 : 1469;
    const bool incorrectAlone = c.CardsImported + c.CardsPresent + c.TachoImported + c.TachoPresent == 0;
    const std::vector<std::string> lines = {
        c.Cancelled ? "<b>" + LangText(3092) : std::string(),
        CountLine(c.NotCopied, 3251, 3250),
        CountLine(c.CardsImported, 1463, 1462),
        CountLine(c.CardsPresent, cardsPresentText, 1464),
        CountLine(c.TachoImported, 1467, 1466),
        CountLine(c.TachoPresent, tachoPresentText, 1468),
        CountLine(c.Incorrect, incorrectAlone ? 1516 : 1471, 1470),
    };
    std::string text;
    for (const std::string& line : lines)
        if (!line.empty())
            text += (text.empty() ? "" : "<br>") + line;
    return text;
}

} // namespace qelm
