#pragma once
// The options dialog's terminal page: the server that collects the terminals' card downloads,
// and a test whether it answers.
#include "dialogs/options_page.h"

namespace qelm {

// A port edit's text when left: a number from 1 to 65535 stays, anything else becomes "80".
std::string VantorPortWhenLeft(const std::string& text);

class TVantorPage : public TOptionsPage {
public:
    explicit TVantorPage(TOptionenForm& form);

    void ApplyLanguage() override;
    void Fill() override;
    void WriteBack(TOptionsChanges& changes) override;
    void VantorServerPortEditExit();
    void VantorTestButtonClick();

    // The terminal library the test loads; beside the program unless a test points elsewhere.
    std::string LibraryFile;

    TZeqGroupBox* VantorGroup;
    TJaqoLabel* VantorInfoLabel;
    TZeqLabel* ServerNameLabel;
    TJaqoEdit* VantorServerNameEdit;
    TZeqLabel* ServerPortLabel;
    TJaqoEdit* VantorServerPortEdit;
    TZeqButton* VantorTestButton;
};

} // namespace qelm
