#pragma once
// The options dialog's view page: date and time formats, time zone and summer time, the sixteen
// activity colours with the usage gradient, and the language.
#include "dialogs/options_page.h"
#include "platform/shell/color_dialog.h"
#include <array>

namespace qelm {

class TColorSwatch;
class TLibLanguage;
class TZeqLangCombo;

// The 101 pixels of the usage gradient: 0 % to 50 % and 50 % to 100 % blended.
std::array<TColor, 101> UsageGradient(TColor usage0, TColor usage50, TColor usage100);

class TViewPage : public TOptionsPage {
public:
    // The swatches in the order of the colour dialog's custom colours.
    enum TColorIndex {
        ciDrive,
        ciWork,
        ciAvail,
        ciBreak,
        ciUnknown,
        ciHoliday,
        ciSick,
        ciUsage0,
        ciUsage50,
        ciUsage100,
        ciShift,
        ciFullWRZ,
        ciRedWRZ,
        ciFullTRZ,
        ciRedTRZ,
        ciComp,
        ColorCount
    };

    explicit TViewPage(TOptionenForm& form);

    void ApplyLanguage() override;
    void Fill() override;
    // Formats and time zone; the zone sets EvaluationChanged and ZoneChanged when it changed.
    void WriteBack(TOptionsChanges& changes) override;
    void WriteLanguage();
    void WriteColors();
    void RestoreColorsButtonClick();
    void EditColor(int index);
    void FillLanguages();
    void SetDefaultLanguage();
    TCustomColors CustomColors() const;

    TZeqGroupBox* DateGroup;
    TZeqLabel* DateFormatLabel;
    TZeqComboBox* DateFormatComboBox;
    TZeqLabel* TimeFormatLabel;
    TZeqComboBox* TimeFormatComboBox;
    TZeqLabel* TimeZoneLabel;
    TZeqComboBox* TimeZoneComboBox;
    TZeqCheckBox* SommerzeitCB;
    TJaqoLabel* SummerTimeHintLabel;
    TZeqGroupBox* ColorGroup;
    std::array<TColorSwatch*, ColorCount> Swatches{};
    std::array<TZeqLabel*, ColorCount> ColorLabels{};
    TZeqLabel* ActivitiesLabel;
    TZeqLabel* SonstigesLabel;
    TZeqLabel* ShiftsLabel;
    TZeqLabel* VehicleUsageLabel;
    TZeqButton* RestoreColorsButton;
    QWidget* VehicleUsagePaintBox;
    TZeqGroupBox* LanguageGroup;
    TZeqLangCombo* LangComboBox;
    TJaqoLabel* TranslateLabel;

private:
    void CreateDateGroup();
    void CreateColorGroup();
    void LayOutColorColumns();
    void CreateLanguageGroup();
    void SelectLanguage(const TLibLanguage* language);
};

} // namespace qelm
