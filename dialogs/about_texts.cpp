/*
 * Works out the About box's version line, build date, label positions and link targets as plain
 * values, with no window involved. The wording comes from the language texts, so a result depends
 * on the current language.
 */
#include "dialogs/about_texts.h"

#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "startup/languages.h"

#include <cstdio>

namespace qelm {

namespace {

constexpr int LineStep = 13;
constexpr int SupportTextHeight = 40;

// Pads with zeros but never shortens: 382 in four digits gives 0382, while 12345 stays whole.
std::string Padded(int value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*d", digits, value);
    return text;
}

} // namespace

std::string AboutVersionLine(const TFileVersion& v) {
    return LangText(1023) + " " + std::to_string(v.Major) + "." + std::to_string(v.Minor) + " (" +
           LangText(1024) + " " + std::to_string(v.Major) + "." + Padded(v.Minor, 2) + "." +
           Padded(v.Release, 2) + "." + Padded(v.Build, 4) + ")";
}

std::string AboutBuildDate(std::int64_t seconds) {
    // The division drops the time of day: 1429099200 gives 16540 whole days, which is 15 April
    // 2015.
    const double day = EncodeDate(1970, 1, 1) + double(seconds / 86400);
    int year, month, dayOfMonth;
    DecodeDate(day, year, month, dayOfMonth);
    // The month names are consecutive texts, January at 1218 and April at 1221.
    return std::to_string(dayOfMonth) + ". " + LangText(1217 + month) + " " + std::to_string(year);
}

TAboutLayout ArrangeAboutLabels(bool withSecondLink) {
    TAboutLayout l{};
    l.Distributor = 156;
    l.Company = l.Distributor + LineStep;
    l.Street = l.Company + LineStep;
    l.City = l.Street + LineStep;
    l.WebLink = l.City + LineStep;
    l.SecondLink = withSecondLink ? l.WebLink + LineStep : 0;
    // The support caption follows the last link with one blank line between: top 234 without a
    // second link, 247 with one.
    l.SupportCaption = (withSecondLink ? l.SecondLink : l.WebLink) + 2 * LineStep;
    l.SupportText = l.SupportCaption + LineStep;
    // The 60 pixels hold the form's 45-pixel button panel and a 15-pixel gap above it.
    l.ClientHeight = l.SupportText + SupportTextHeight + 60;
    return l;
}

TAboutLinkTarget AboutLinkTarget(const std::string& text) {
    const std::string target = Trim(text);
    // An @ anywhere makes the target a mail address. Lower-casing comes first so that a mailto:
    // prefix is found in any case.
    if (target.find('@') != std::string::npos) {
        std::string mail = LowerCase(target);
        if (mail.rfind("mailto:", 0) == 0)
            mail.erase(0, 7);
        return {mail, true};
    }
    if (target.find("://") == std::string::npos)
        return {"https://" + target, false};
    return {target, false};
}

} // namespace qelm
