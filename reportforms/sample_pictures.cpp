/*
 * Paints a small schematic page for a report code. SamplePicture uses the hint text to tell
 * whether the code is a report, takes the image size from the orientation, then draws frame,
 * header, one of five body layouts and a footer line. The uneven lengths come from fixed
 * arithmetic on positions and on a seed made from the code, not from random numbers, so a code
 * gives the same picture each time. The timeline, summary and letter bodies reuse the table rows.
 */
#include "reportforms/sample_pictures.h"
#include "reportforms/report_kinds.h"
#include <QPainter>

namespace qelm {

namespace {

enum class TLayout { Form, Timeline, Table, Summary, Letter };

// Codes not named here fall through to Table, so a new kind gets a picture without a change.
TLayout LayoutOf(const std::string& code) {
    if (code == "AttAct" || code == "VehMan")
        return TLayout::Form;
    if (code == "DrvActDay" || code == "DrvOvv")
        return TLayout::Timeline;
    if (code == "DrvSumWek" || code == "DrvSumMon" || code == "DrvShifts")
        return TLayout::Summary;
    if (code == "DrvInf")
        return TLayout::Letter;
    return TLayout::Table;
}

const QColor ActivityColours[] = {QColor(60, 120, 200), QColor(220, 80, 60), QColor(240, 190, 60),
                                  QColor(90, 170, 90)};

void DrawHeader(QPainter& p, int width, int seed) {
    p.fillRect(8, 8, width - 16, 10, QColor(90, 90, 110));
    // The remainders keep the two lines within 60 to 99 and 40 to 69 pixels; a seed of 166 gives
    // 66 and 56.
    p.fillRect(8, 22, 60 + seed % 40, 4, QColor(150, 150, 150));
    p.fillRect(8, 29, 40 + seed % 30, 3, QColor(190, 190, 190));
}

void DrawTableRows(QPainter& p, int width, int top, int bottom, int columns) {
    p.setPen(QColor(200, 200, 210));
    for (int y = top; y < bottom; y += 8) {
        p.drawLine(8, y, width - 8, y);
        for (int c = 0; c < columns; ++c) {
            const int cell = (width - 16) / columns;
            // A bar takes between half and about five sixths of its cell, so columns never touch.
            // At width 197 with 4 columns a cell is 45 wide and bars run from 22 to 37.
            p.fillRect(10 + c * cell, y + 2, cell / 2 + (y * 7 + c * 13) % (cell / 3 + 1), 3,
                       QColor(120, 120, 120));
        }
    }
}

void DrawTimeline(QPainter& p, int width, int top, int bottom) {
    for (int y = top; y + 22 < bottom; y += 30) {
        int x = 10;
        for (int i = 0; x < width - 10; ++i) {
            // The last block is cut at the right margin, which brings x exactly to the loop's
            // limit.
            const int w = std::min(8 + (y + i * 17) % 30, width - 10 - x);
            p.fillRect(x, y + 4 + (i % 4) * 3, w, 6, ActivityColours[i % 4]);
            x += w;
        }
        // The range is one row step high, so a single table row follows each band.
        DrawTableRows(p, width, y + 20, y + 28, 4);
    }
}

void DrawSummary(QPainter& p, int width, int top, int bottom) {
    const int bars = 14;
    const int step = (width - 20) / bars;
    for (int i = 0; i < bars; ++i) {
        // Heights run from 10 to 49 and the bars stand on top + 50, so none reaches above the
        // body.
        const int h = 10 + (i * 37) % 40;
        p.fillRect(10 + i * step, top + 50 - h, step - 3, h, ActivityColours[i % 2]);
    }
    DrawTableRows(p, width, top + 58, bottom, 6);
}

void DrawForm(QPainter& p, int width, int top, int bottom) {
    p.setPen(QColor(120, 120, 140));
    // The test uses the box's lower edge, so no box is cut off at the bottom.
    for (int y = top; y + 14 < bottom; y += 18)
        p.drawRect(10, y, width - 20, 14);
}

void DrawLetter(QPainter& p, int width, int top, int bottom) {
    for (int y = top; y < top + 40; y += 6)
        p.fillRect(10, y, width - 30 - (y % 20), 3, QColor(140, 140, 140));
    DrawTableRows(p, width, top + 48, bottom, 3);
}

} // namespace

QImage SamplePicture(const std::string& code) {
    // Headings and unknown codes leave here. So does an empty code, which means code.back() below
    // has a character to read.
    if (ReportHint(code).empty())
        return {};
    const bool landscape = ReportOrientation(code) == 1;
    QImage image(landscape ? 278 : 197, landscape ? 197 : 278, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QColor(160, 160, 160));
    p.drawRect(0, 0, image.width() - 1, image.height() - 1);
    // "VehSpd" gives 6 * 11 + 100 = 166, and as a table kind it then gets 3 + 166 % 3 = 4 columns.
    const int seed = int(code.size()) * 11 + code.back();
    DrawHeader(p, image.width(), seed);
    const int top = 40, bottom = image.height() - 16;
    switch (LayoutOf(code)) {
    case TLayout::Form:
        DrawForm(p, image.width(), top, bottom);
        break;
    case TLayout::Timeline:
        DrawTimeline(p, image.width(), top, bottom);
        break;
    case TLayout::Summary:
        DrawSummary(p, image.width(), top, bottom);
        break;
    case TLayout::Letter:
        DrawLetter(p, image.width(), top, bottom);
        break;
    case TLayout::Table:
        DrawTableRows(p, image.width(), top, bottom, 3 + seed % 3);
        break;
    }
    p.fillRect(8, image.height() - 10, image.width() - 16, 1, QColor(160, 160, 160));
    return image;
}

} // namespace qelm
