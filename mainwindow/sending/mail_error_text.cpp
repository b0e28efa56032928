/*
 * Turns the end of a failed send into the text of a box. A server's refusal goes before the socket
 * error, and the client's own text is the last resort; each outcome closes with the same bold line
 * after an empty one.
 */
#include "mainwindow/sending/mail_error_text.h"

#include "startup/languages.h"
#include "startup/markup_literal.h"

namespace qelm {

namespace {

// The hint text of an SMTP reply code; 0 for codes without one.
int ReplyHint(long code) {
    switch (code) {
    case 421:
    case 501:
    case 554:
        return 1245;
    case 450:
        return 1246;
    case 535:
        return 1249;
    case 552:
        return 1247;
    case 553:
        return 1248;
    default:
        return 0;
    }
}

std::string ReplyErrorText(const TNetResult& result) {
    std::string text = LangText(1244);
    // A code without a hint, such as 550, leaves just the header and the server's reply.
    if (const int hint = ReplyHint(result.ReplyCode))
        text += "|" + LangText(hint);
    return text + "|" + LabelLiteral(FlattenLineBreaks(result.LastReply));
}

} // namespace

// A CRLF gives one break and a blank, not two breaks: "a\r\nb" becomes "a| b".
std::string FlattenLineBreaks(const std::string& text) {
    std::string flat = text;
    for (char& c : flat)
        if (c == '\r')
            c = '|';
        else if (c == '\n')
            c = ' ';
    return flat;
}

std::string MailErrorText(const TNetResult& result) {
    std::string text;
    // Codes below 400 are no refusal, so the failure is then told from the error and its text.
    if (result.ReplyCode >= 400)
        text = ReplyErrorText(result);
    else if (result.Error == TNetError::HostNotFound)
        text = LangText(1251) + "|" + LangText(1252);
    else
        text = LangText(1251) + "|" + LabelLiteral(FlattenLineBreaks(result.Text));
    return text + "||<b>" + LangText(1250);
}

} // namespace qelm
