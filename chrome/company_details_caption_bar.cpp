/*
 * Paints the details of one company and reports clicks on its name and e-mail address through two
 * callbacks. SetCompany stores the pointer and asks for a repaint; painting then records the
 * rectangles of the two clickable areas, which the base class uses for hover and clicks. Without a
 * company the labels still appear, but no area is set.
 */
#include "chrome/company_details_caption_bar.h"
#include "archive/company_table.h"
#include "platform/rtl/strings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include "startup/code_tables.h"
#include "startup/languages.h"
#include <algorithm>

namespace qelm {

namespace {

constexpr int Areas[] = {TCompanyDetailsCaptionBar::caName, TCompanyDetailsCaptionBar::caEmail};

std::string Label(int text) {
    return LangText(text) + ":";
}

std::string OrNotSet(const std::string& text) {
    return text.empty() ? LangText(2276) : text;
}

} // namespace

TCompanyDetailsCaptionBar::TCompanyDetailsCaptionBar(QWidget* owner)
    : TDetailsCaptionBar(owner, 2, clBlack) {}

// The bar does not own the company. It reads the object at every paint, so the object must outlive
// its time here or be replaced with nullptr first.
void TCompanyDetailsCaptionBar::SetCompany(TCompanyData* company) {
    FCompany = company;
    update();
}

std::span<const int> TCompanyDetailsCaptionBar::PressOrder() const {
    return Areas;
}

void TCompanyDetailsCaptionBar::AreaClicked(int area) {
    Fire(area == caName ? OnNameClick : OnEmailClick, FCompany);
}

void TCompanyDetailsCaptionBar::PaintAddress(TCanvas& c, int x) {
    const TCompanyData& k = *FCompany;
    // A blank street is left out together with its comma, giving "postcode city, country" instead
    // of "street, postcode city, country".
    const std::string place = Trim(k.Street).empty() ? Trim(k.PostCode) + " " + k.City + ", "
                                                     : k.Street + ", " + k.PostCode + " " + k.City + ", ";
    c.Font.Color = clBlack;
    c.TextOut(x, 24, ToQString(place + NationNameByAbbreviation(UpperCase(k.Country))));
}

void TCompanyDetailsCaptionBar::PaintContact(TCanvas& c, int x) {
    const TCompanyData& k = *FCompany;
    const std::string text = OrNotSet(k.ContactPerson) + ", " + LangText(1647) + ": " + OrNotSet(k.Phone) +
                             ", " + LangText(1646) + ": ";
    c.Font.Color = clBlack;
    c.TextOut(x, 37, ToQString(text));
    x += TextWidth(c, text);
    // Returns without setting the e-mail rectangle, which the base class cleared before painting,
    // so the "not set" text is no link.
    if (k.Email.empty()) {
        c.TextOut(x, 37, ToQString(LangText(2276)));
        return;
    }
    const bool hot = FAreas[caEmail].Hot;
    c.Font.Style = hot ? fsUnderline : fsNone;
    c.TextOut(x, 37, ToQString(k.Email));
    FAreas[caEmail].Rect = {x, 37, x + TextWidth(c, k.Email), 37 + c.TextHeight("Xy")};
    // Ends the underline, or the counts painted next would inherit it.
    c.Font.Style = 0;
}

void TCompanyDetailsCaptionBar::PaintBar(TCanvas& c) {
    if (FCompany)
        FAreas[caName].Rect = PaintName(c, 10, FCompany->Name, FAreas[caName].Hot);
    else
        PaintName(c, 10, LangText(2651), false);
    SetFontSize(c, 8, 0, clBlack);
    const std::string labels[] = {Label(1527), Label(2653), Label(2652)};
    int widest = 0;
    // The widest label sets the column: labels end at widest + 10 and values start at widest + 20,
    // whatever the language.
    for (const auto& label : labels)
        widest = std::max(widest, TextWidth(c, label));
    for (int i = 0; i < 3; ++i)
        PaintRightAligned(c, widest + 10, 24 + 13 * i, labels[i]);
    if (!FCompany)
        return;
    const int x = widest + 20;
    PaintAddress(c, x);
    PaintContact(c, x);
    c.Font.Color = clBlack;
    c.TextOut(x, 50, ToQString(std::to_string(FCompany->DriverCount())));
    const std::string vehicles = Label(1208);
    // Leaves room for seven digits, so the vehicle label stays in place as the driver count
    // changes.
    const int labelLeft = x + TextWidth(c, "5555555");
    c.TextOut(labelLeft, 50, ToQString(vehicles));
    c.TextOut(labelLeft + TextWidth(c, vehicles) + 10, 50,
              ToQString(std::to_string(FCompany->VehicleCount())));
}

} // namespace qelm
