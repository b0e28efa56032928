/*
 * Works out where a column's text starts and shortens a text that is too wide.
 */
#include "chrome/row_text.h"
#include "platform/ui/canvas.h"

namespace qelm {

int AlignedOffset(int alignment, int columnWidth, int textWidth) {
    switch (alignment) {
    case 1:
        return columnWidth - textWidth - 5;
    case 2:
        return (columnWidth - textWidth) / 2;
    default:
        return 5;
    }
}

QString CutToFit(const TCanvas& canvas, QString text, int room) {
    static const QString ellipsis = QStringLiteral("...");
    // Stops at one character, so in a very narrow column the result can still exceed room.
    while (canvas.TextWidth(text + ellipsis) > room && text.size() >= 2)
        text.chop(1);
    return text + ellipsis;
}

} // namespace qelm
