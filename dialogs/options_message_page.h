#pragma once
// The options dialog's messages page: which hints and questions the program shows.
#include "dialogs/options_page.h"

namespace qelm {

class TMessagePage : public TOptionsPage {
public:
    explicit TMessagePage(TOptionenForm& form);

    void ApplyLanguage() override;
    void Fill() override;
    void WriteBack(TOptionsChanges& changes) override;

    TZeqGroupBox* MessageGroup;
    TZeqCheckBox* ShowAskAssignCheckBox;
    TZeqCheckBox* ShowSelectActivityHintCheckBox;
    TZeqCheckBox* ShowLicenseTokenCheckBox;
    TZeqCheckBox* ShowOstrandCheckBox;
};

} // namespace qelm
