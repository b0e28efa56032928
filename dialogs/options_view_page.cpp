/*
 * Shows the display settings and keeps changes in the controls until they are written. Colours
 * pass from the global variables into the swatches in Fill, are edited there, and return to the
 * globals only in WriteColors; the usage gradient is painted from the swatches and so previews
 * unsaved colours. WriteBack covers the formats and the time zone, while language and colours have
 * their own write methods that must be called separately. One table, ColorEntries, ties each
 * colour to its global, default, caption and grid place, and the loops over the colours rely on
 * its order.
 */
#include "dialogs/options_view_page.h"
#include "controls/jaqo_label.h"
#include "controls/skin_colors.h"
#include "controls/zeq_button.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_combo_box.h"
#include "controls/zeq_drop_down_form.h"
#include "controls/zeq_group_box.h"
#include "controls/zeq_label.h"
#include "controls/zeq_lang_combo.h"
#include "dialogs/color_swatch.h"
#include "dialogs/optionen_form.h"
#include "platform/shell/shell_open.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/canvas.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include "startup/settings.h"
#include <QImage>
#include <QPainter>

namespace qelm {

namespace {

// Ties one swatch to the global colour it edits. Column and Row give its place in the grid, which
// is independent of its index: ciRedWRZ in column 2, row 3 is created at left 348 and top 44 + 3 *
// 20 = 104.
struct TColorEntry {
    // Points at the live variable, so reading through it gives the colour in use now, and writing
    // changes it for the whole program.
    TColor* Global;
    TColor Default;
    int Text; // 0: a fixed percentage caption
    // The caption when Text is 0, otherwise null and not read.
    const char* Fixed;
    int Column;
    int Row;
};

// By TViewPage::TColorIndex.
const std::array<TColorEntry, TViewPage::ColorCount>& ColorEntries() {
    // A new colour needs an enum value and an entry at the same position. The array's size comes
    // from ColorCount, so a forgotten entry would still compile, but with a null Global that Fill
    // then dereferences.
    static const std::array<TColorEntry, TViewPage::ColorCount> entries{{
        {&DriveColor, DefaultDriveColor, 1095, nullptr, 0, 0},
        {&WorkColor, DefaultWorkColor, 1097, nullptr, 0, 1},
        {&AvailColor, DefaultAvailColor, 1098, nullptr, 0, 2},
        {&BreakColor, DefaultBreakColor, 1096, nullptr, 0, 3},
        {&UnknownColor, DefaultUnknownColor, 1405, nullptr, 0, 4},
        {&HolidayColor, DefaultHolidayColor, 2507, nullptr, 1, 0},
        {&SickColor, DefaultSickColor, 2509, nullptr, 1, 1},
        {&Usage0Color, DefaultUsage0Color, 0, "0 %", 3, 0},
        {&Usage50Color, DefaultUsage50Color, 0, "50 %", 3, 1},
        {&Usage100Color, DefaultUsage100Color, 0, "100 %", 3, 2},
        {&ShiftColor, DefaultShiftColor, 2267, nullptr, 2, 0},
        {&FullWRZColor, DefaultFullWRZColor, 3437, nullptr, 2, 4},
        {&RedWRZColor, DefaultRedWRZColor, 3439, nullptr, 2, 3},
        {&FullTRZColor, DefaultFullTRZColor, 3441, nullptr, 2, 2},
        {&RedTRZColor, DefaultRedTRZColor, 3443, nullptr, 2, 1},
        {&CompColor, DefaultCompColor, 3446, nullptr, 2, 5},
    }};
    return entries;
}

// The leftmost start of each column; LayOutColorColumns moves columns away from these when
// captions need the room.
constexpr int ColumnLeft[] = {12, 180, 348, 516};
constexpr int FirstRowTop = 44;
constexpr int RowPitch = 20;
// From a swatch's left edge to its caption: 16 for the swatch and 8 of space.
constexpr int SwatchRoom = 24;
constexpr int ColumnGap = 12;

// Fetches the swatch colours anew at each paint and is not told when they change, so code that
// sets a swatch has to call update() on this box. It keeps a reference to the page, which must
// outlive it.
class TUsagePaintBox : public QWidget {
public:
    TUsagePaintBox(QWidget* owner, const TViewPage& page) : QWidget(owner), FPage(page) {}

protected:
    void paintEvent(QPaintEvent*) override {
        const auto& swatches = FPage.Swatches;
        const auto pixels =
            UsageGradient(swatches[TViewPage::ciUsage0]->Color(), swatches[TViewPage::ciUsage50]->Color(),
                          swatches[TViewPage::ciUsage100]->Color());
        TBitmap bitmap;
        // One pixel per percent in a single row, which StretchDraw then pulls to the size of the
        // box.
        BitmapFromPixels(bitmap, pixels, int(pixels.size()), 1);
        QPainter painter(this);
        TCanvas c(painter);
        c.StretchDraw({0, 0, width(), height()}, bitmap);
    }

private:
    const TViewPage& FPage;
};

} // namespace

// Pixel 25 blends the first two colours with factor 0.5; pixel 50 begins the second half with
// factor 0, and pixel 100 ends it with 1. Dividing by 50.0 keeps the fractions, which integer
// division would cut to 0.
std::array<TColor, 101> UsageGradient(TColor usage0, TColor usage50, TColor usage100) {
    std::array<TColor, 101> pixels{};
    for (int i = 0; i <= 100; ++i)
        pixels[std::size_t(i)] =
            i < 50 ? BlendColors(usage0, usage50, i / 50.0) : BlendColors(usage50, usage100, (i - 50) / 50.0);
    return pixels;
}

TViewPage::TViewPage(TOptionenForm& form) : TOptionsPage(form) {
    CreateDateGroup();
    CreateColorGroup();
    CreateLanguageGroup();
}

void TViewPage::CreateDateGroup() {
    DateGroup = NewGroup(12, 12, 670, 100);
    DateFormatLabel = NewCaption(DateGroup, 12, 29);
    DateFormatComboBox = NewCombo(DateGroup, 110, 26, 120, 0);
    DateFormatComboBox->setObjectName("DateFormatComboBox");
    TimeFormatLabel = NewCaption(DateGroup, 250, 29);
    TimeFormatComboBox = NewCombo(DateGroup, 340, 26, 70, 0);
    TimeZoneLabel = NewCaption(DateGroup, 430, 29);
    TimeZoneComboBox = NewCombo(DateGroup, 520, 26, 80, 0);
    // The lambda captures the combo by value, because the loop variable is gone by the time an
    // item is drawn.
    for (TZeqComboBox* combo : {DateFormatComboBox, TimeFormatComboBox, TimeZoneComboBox})
        UseDialogComboDrawing(combo, [combo](int index) { return combo->ItemText(index); });
    // These texts are the same in every language, so they are added once here, while ApplyLanguage
    // fills the date formats.
    for (const char* item : {"24h", "12h"})
        TimeFormatComboBox->AddItem(item);
    for (const char* item : {"UTC", "UTC+1", "UTC+2"})
        TimeZoneComboBox->AddItem(item);
    SommerzeitCB = NewCheckBox(DateGroup, 12, 56, 646, 0);
    SummerTimeHintLabel = new TJaqoLabel(DateGroup);
    SummerTimeHintLabel->SetAutoSizeWidth(false);
    SummerTimeHintLabel->SetBounds(30, 76, 628, 16);
    SummerTimeHintLabel->SetColor(SkinBackColor);
}

void TViewPage::CreateColorGroup() {
    ColorGroup = NewGroup(12, 124, 670, 276);
    ActivitiesLabel = NewCaption(ColorGroup, ColumnLeft[0], 24);
    SonstigesLabel = NewCaption(ColorGroup, ColumnLeft[1], 24);
    ShiftsLabel = NewCaption(ColorGroup, ColumnLeft[2], 24);
    VehicleUsageLabel = NewCaption(ColorGroup, ColumnLeft[3], 24);
    for (TZeqLabel* heading : {ActivitiesLabel, SonstigesLabel, ShiftsLabel, VehicleUsageLabel})
        heading->SetFont(TFont("Tahoma", 8, fsBold));
    for (int i = 0; i < ColorCount; ++i) {
        const TColorEntry& entry = ColorEntries()[std::size_t(i)];
        const int left = ColumnLeft[entry.Column], top = FirstRowTop + entry.Row * RowPitch;
        Swatches[std::size_t(i)] = new TColorSwatch(ColorGroup);
        Swatches[std::size_t(i)]->setGeometry(left, top, 16, 16);
        Swatches[std::size_t(i)]->OnClick = [this, i] { EditColor(i); };
        ColorLabels[std::size_t(i)] = NewCaption(ColorGroup, left + SwatchRoom, top + 1);
        // The captions of the holiday and sick colours do not react to clicks; those two are
        // edited through their swatches alone.
        if (i != ciHoliday && i != ciSick)
            ColorLabels[std::size_t(i)]->OnClick = [this, i] { EditColor(i); };
    }
    VehicleUsagePaintBox = new TUsagePaintBox(ColorGroup, *this);
    // Sits below the three usage colours, which take rows 0 to 2 of this column: 44 + 3 * 20 + 4
    // gives a top of 108.
    VehicleUsagePaintBox->setGeometry(ColumnLeft[3], FirstRowTop + 3 * RowPitch + 4, 140, 16);
    RestoreColorsButton = NewButton(ColorGroup, 12, 240, 200, 0);
    RestoreColorsButton->OnClick = [this] { RestoreColorsButtonClick(); };
}

void TViewPage::CreateLanguageGroup() {
    LanguageGroup = NewGroup(12, 412, 670, 61);
    LangComboBox = new TZeqLangCombo(LanguageGroup);
    LangComboBox->setObjectName("LangComboBox");
    LangComboBox->setGeometry(12, 26, 200, 22);
    TranslateLabel = new TJaqoLabel(LanguageGroup);
    TranslateLabel->SetAutoSizeWidth(false);
    TranslateLabel->SetBounds(228, 24, 430, 30);
    TranslateLabel->SetColor(SkinBackColor);
    TranslateLabel->SetLinkFontNormal(TFont("Tahoma", 8, fsUnderline, 14632960));
    TranslateLabel->SetLinkFontHover(TFont("Tahoma", 8, fsUnderline, 15766063));
    // The mail address itself is a language text, so each language can name its own; an error is
    // shown when it cannot be opened.
    TranslateLabel->OnLinkClicked = [this](QObject*, int, const std::string&) {
        if (!OpenMailAddress(LangText(1045)))
            Form.User.ShowError(LangText(1406));
    };
}

void TViewPage::ApplyLanguage() {
    DateGroup->SetCaption(GroupCaption(1602));
    DateFormatLabel->SetCaption(FieldCaption(1603));
    TimeFormatLabel->SetCaption(FieldCaption(1604));
    TimeZoneLabel->SetCaption(FieldCaption(1605));
    // Refilling loses the selection, so its index is kept; on the first call, with the box still
    // empty, it becomes 0. Signals are blocked meanwhile, as the user changed nothing.
    const int index = std::max(DateFormatComboBox->ItemIndex(), 0);
    DateFormatComboBox->blockSignals(true);
    DateFormatComboBox->clear();
    for (int text : {3103, 3104, 3105, 3106})
        DateFormatComboBox->AddItem(LangText(text));
    DateFormatComboBox->SetItemIndex(index);
    DateFormatComboBox->blockSignals(false);
    SommerzeitCB->SetCaption(LangText(2021));
    SummerTimeHintLabel->SetCaptionUTF8(LangText(2019));
    ColorGroup->SetCaption(GroupCaption(1620));
    ActivitiesLabel->SetCaption(LangText(1891));
    SonstigesLabel->SetCaption(LangText(3380));
    ShiftsLabel->SetCaption(LangText(3248));
    VehicleUsageLabel->SetCaption(LangText(2821));
    for (int i = 0; i < ColorCount; ++i) {
        const TColorEntry& entry = ColorEntries()[std::size_t(i)];
        ColorLabels[std::size_t(i)]->SetCaption(entry.Text ? LangText(entry.Text) : entry.Fixed);
    }
    RestoreColorsButton->SetCaption(LangText(1619));
    LanguageGroup->SetCaption(GroupCaption(1020));
    TranslateLabel->SetCaptionUTF8(LangText(3306));
    // Last, because the columns are measured by the captions just set.
    LayOutColorColumns();
}

// Each colour column starts where it always has, or further right when the column before it
// needs more room for its captions in the current language; when that is too wide for the group,
// the columns share its width.
void TViewPage::LayOutColorColumns() {
    TZeqLabel* headings[] = {ActivitiesLabel, SonstigesLabel, ShiftsLabel, VehicleUsageLabel};
    int widths[4] = {};
    for (int c = 0; c < 4; ++c)
        widths[c] = headings[c]->width();
    // The gradient box shares the last column, so that column is at least as wide as the box.
    widths[3] = std::max(widths[3], VehicleUsagePaintBox->width());
    for (int i = 0; i < ColorCount; ++i) {
        int& width = widths[ColorEntries()[std::size_t(i)].Column];
        width = std::max(width, SwatchRoom + ColorLabels[std::size_t(i)]->width());
    }
    int lefts[4] = {};
    int right = 0;
    for (int c = 0; c < 4; ++c) {
        // If column 0 is 180 wide, it ends at 192, so column 1 starts at 204 instead of 180.
        // Starting from ColumnLeft on each call lets the columns move back when a language with
        // shorter captions follows.
        lefts[c] = std::max(ColumnLeft[c], right + ColumnGap);
        right = lefts[c] + widths[c];
    }
    // Too wide for the group so: the columns close up, the room left shared out between them.
    if (right > ColorGroup->width() - ColumnLeft[0]) {
        const int used = widths[0] + widths[1] + widths[2] + widths[3];
        // Widths of 150, 160, 160 and 150 would end at 674, past the 658 a group 670 wide allows.
        // The 670 - 24 - 620 = 26 left over gives three gaps of 8, and the columns then end at
        // 656. The gap does not fall below 6, however wide the captions are.
        const int gap = std::max(ColumnGap / 2, (ColorGroup->width() - 2 * ColumnLeft[0] - used) / 3);
        for (int c = 1; c < 4; ++c)
            lefts[c] = lefts[c - 1] + widths[c - 1] + gap;
    }
    for (int c = 0; c < 4; ++c)
        headings[c]->move(lefts[c], headings[c]->y());
    // Only the horizontal places change; the rows keep the tops they got in CreateColorGroup.
    for (int i = 0; i < ColorCount; ++i) {
        const int left = lefts[ColorEntries()[std::size_t(i)].Column];
        Swatches[std::size_t(i)]->move(left, Swatches[std::size_t(i)]->y());
        ColorLabels[std::size_t(i)]->move(left + SwatchRoom, ColorLabels[std::size_t(i)]->y());
    }
    VehicleUsagePaintBox->move(lefts[3], VehicleUsagePaintBox->y());
}

// Sets the swatches from the globals, so colour edits not yet written are dropped.
void TViewPage::Fill() {
    const TZeqAppSettings& s = *Settings;
    DateFormatComboBox->SetItemIndex(s.DateFormat);
    TimeFormatComboBox->SetItemIndex(s.TimeFormat);
    TimeZoneComboBox->SetItemIndex(s.TimeZone);
    SommerzeitCB->SetChecked(s.UseSummerTime);
    for (int i = 0; i < ColorCount; ++i)
        Swatches[std::size_t(i)]->SetColor(*ColorEntries()[std::size_t(i)].Global);
    VehicleUsagePaintBox->update();
    FillLanguages();
    // Without a current language nothing is selected, and WriteLanguage then changes nothing.
    SelectLanguage(Languages ? Languages->Current : nullptr);
}

// Offers the colours in use, not edits still waiting in the swatches.
TCustomColors TViewPage::CustomColors() const {
    TCustomColors colors{};
    for (int i = 0; i < ColorCount; ++i)
        colors[std::size_t(i)] = *ColorEntries()[std::size_t(i)].Global;
    return colors;
}

void TViewPage::EditColor(int index) {
    TColor color = Swatches[std::size_t(index)]->Color();
    // The dialog starts from the swatch's colour and returns its choice in the same variable. On
    // cancel the swatch is left alone.
    if (!ExecuteColorDialog(&Form, color, CustomColors()))
        return;
    Swatches[std::size_t(index)]->SetColor(color);
    VehicleUsagePaintBox->update();
}

// Resets the swatches only; the globals keep their colours until WriteColors runs.
void TViewPage::RestoreColorsButtonClick() {
    for (int i = 0; i < ColorCount; ++i)
        Swatches[std::size_t(i)]->SetColor(ColorEntries()[std::size_t(i)].Default);
    VehicleUsagePaintBox->update();
}

// Entries and Images grow together, one of each per language, so an index means the same language
// in both. Both are cleared first, which lets the list be filled again without duplicates.
void TViewPage::FillLanguages() {
    LangComboBox->Entries.Clear();
    LangComboBox->Images.Clear();
    if (!Languages)
        return;
    // The callback is borrowed for this enumeration and put back afterwards, as another user may
    // have set it and the lambda holds a pointer to this page.
    auto previous = Languages->OnLanguage;
    Languages->OnLanguage = [this](TLibLanguage* language) {
        LangComboBox->Entries.AddObject(language->Name, language);
        TBitmap flag;
        BitmapFromPixels(flag, language->Flag.Pixels, language->Flag.Width, language->Flag.Height);
        // Fuchsia pixels of the flag become transparent.
        LangComboBox->Images.AddMasked(flag, clFuchsia);
    };
    Languages->EnumLanguages();
    Languages->OnLanguage = previous;
}

// Compares the language objects themselves, not their names; one that is not in the list clears
// the selection.
void TViewPage::SelectLanguage(const TLibLanguage* language) {
    int index = -1;
    for (int i = 0; i < LangComboBox->Entries.Count(); ++i)
        if (LangComboBox->Entries.Objects(i) == language)
            index = i;
    LangComboBox->SetItemIndex(index);
}

// Selects the default in the box only; Languages->Current changes when WriteLanguage runs.
void TViewPage::SetDefaultLanguage() {
    FillLanguages();
    SelectLanguage(Languages ? Languages->DefaultLanguage : nullptr);
}

void TViewPage::WriteLanguage() {
    const int index = LangComboBox->ItemIndex();
    // With no selection the current language stays. The cast is valid because FillLanguages stores
    // nothing but TLibLanguage pointers in Entries.
    if (Languages && index >= 0 && index < LangComboBox->Entries.Count())
        Languages->Current = static_cast<TLibLanguage*>(LangComboBox->Entries.Objects(index));
}

void TViewPage::WriteBack(TOptionsChanges& changes) {
    TZeqAppSettings& s = *Settings;
    // The formats are stored as item indexes, so the order in which the boxes are filled is part
    // of the saved setting.
    s.DateFormat = DateFormatComboBox->ItemIndex();
    s.TimeFormat = TimeFormatComboBox->ItemIndex();
    const bool summerTime = SommerzeitCB->GetChecked();
    const int zone = TimeZoneComboBox->ItemIndex();
    // Compared before the settings are overwritten, since afterwards no difference could be seen.
    // Switching summer time counts as a change of zone too.
    if (summerTime != s.UseSummerTime || zone != s.TimeZone) {
        s.UseSummerTime = summerTime;
        s.TimeZone = zone;
        Form.EvaluationChanged = true;
        changes.ZoneChanged = true;
    }
}

void TViewPage::WriteColors() {
    for (int i = 0; i < ColorCount; ++i)
        *ColorEntries()[std::size_t(i)].Global = Swatches[std::size_t(i)]->Color();
    // Derived from the break colour, so it has to follow the loop that writes that colour.
    LightBreakColor = ShadeColor(BreakColor);
    UpdateTextColors();
}

} // namespace qelm
