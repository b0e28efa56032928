/*
 * Paints a white band with topic and sender on the left and date and read state on the right. The
 * setters go through SetText, which asks for a repaint only when a value changes, and paintEvent
 * then lays everything out afresh from the stored strings. The date line is measured first,
 * because its width decides how much of the topic fits before the ellipsis.
 */
#include "chrome/xelt_message_header.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include "platform/ui/text_metrics.h"
#include "startup/languages.h"
#include <QPainter>

namespace qelm {

namespace {

constexpr int BandHeight = 60;
constexpr TColor SenderColor = 0x0062E2;
constexpr int TopicLeft = 15;

// Drops the last character, never half of a surrogate pair.
void DropLastCharacter(QString& text) {
    const qsizetype n = text.size() >= 2 && text.back().isLowSurrogate() ? 2 : 1;
    text.chop(n);
}

int CharacterCount(const QString& text) {
    // Counts code points, so a surrogate pair is one character, in step with DropLastCharacter.
    return int(text.toUcs4().size());
}

} // namespace

std::string FitWithEllipsis(const std::string& text, int maxWidth, const TFont& font) {
    QString s = ToQString(text);
    const TTextMetrics& m = TextMetrics();
    if (m.TextWidth(font, s) <= maxWidth)
        return text;
    // At 10 pixels a letter, 12 for the dots and 50 allowed, "ABCDEF" shrinks to "ABC..." with 42,
    // since "ABCD..." needs 52.
    while (m.TextWidth(font, s + "...") > maxWidth && CharacterCount(s) > 1)
        DropLastCharacter(s);
    return FromQString(s) + "...";
}

std::string MessageReadText(const std::string& msgRead) {
    if (msgRead.empty())
        return LangText(3187);
    return LangText(3186) + ": " + (msgRead == "0" ? LangText(1147) : msgRead);
}

int MessageTopicRoom(int width, int dateLineWidth) {
    if (dateLineWidth <= 0)
        return width - 32;
    // With a width of 600 and a date line of 150 the room is 411: the topic ends at 426 and the
    // date starts at 434.
    return width - 16 - dateLineWidth - 8 - TopicLeft;
}

TXeltMessageHeader::TXeltMessageHeader(QWidget* owner) : QWidget(owner) {
    setFocusPolicy(Qt::NoFocus);
    resize(owner ? owner->width() : 0, BandHeight);
}

void TXeltMessageHeader::SetText(std::string& field, const std::string& value) {
    if (field == value)
        return;
    field = value;
    update();
}

void TXeltMessageHeader::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TCanvas c(painter);
    const int w = width(), h = height();
    c.Font = Font;
    c.Font.SetSize(10);
    c.Pen.Color = c.Brush.Color = clWhite;
    c.FillRect({0, 0, w, h});
    // A date alone leaves the band blank.
    if (FMsgTopic.empty() && FMsgSenderName.empty())
        return;
    c.Pen.Color = 0x808080;
    c.MoveTo(8, h - 5);
    c.LineTo(w - 8, h - 5);
    c.Brush.Style = bsClear;
    auto drawIn = [&](const std::string& text, TRect r) { c.DrawText(ToQString(text), r, DT_NOPREFIX); };
    const QString dateLine = ToQString(LangText(2096) + ": " + FMsgDate);
    // Must be measured here, before the topic switches the font to bold 12.
    const int dateLineWidth = FMsgDate.empty() ? 0 : c.TextWidth(dateLine);
    if (!FMsgTopic.empty()) {
        c.Font.Style = fsBold;
        c.Font.SetSize(12);
        c.Font.Color = clBlack;
        drawIn(FitWithEllipsis(FMsgTopic, MessageTopicRoom(w, dateLineWidth), c.Font), {TopicLeft, 10, w, h});
    }
    c.Font.SetSize(10);
    if (!FMsgSenderName.empty()) {
        c.Font.Style = fsBold;
        c.Font.Color = SenderColor;
        drawIn(FMsgSenderName, {16, 30, w, h});
        // Measured while the font is still bold, as the name was drawn, so the address starts
        // right behind it.
        const int nameWidth = c.TextWidth(ToQString(FMsgSenderName));
        c.Font.Style = 0;
        c.Font.Color = clBlack;
        if (!FMsgSenderAddress.empty())
            drawIn("  (" + FMsgSenderAddress + ")", {16 + nameWidth, 30, w - 148, h});
    }
    // Without a date the read state is not shown either.
    if (FMsgDate.empty())
        return;
    c.Font.Style = 0;
    c.Font.Color = clBlack;
    c.Font.Charset = Languages ? Languages->CharSet() : DEFAULT_CHARSET;
    for (auto [text, y] :
         {std::pair{LangText(2096) + ": " + FMsgDate, 10}, {MessageReadText(FMsgRead), 30}}) {
        const QString line = ToQString(text);
        c.TextOut(w - 16 - c.TextWidth(line), y, line);
    }
}

} // namespace qelm
