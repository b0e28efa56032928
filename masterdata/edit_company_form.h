#pragma once

// The branch editor: name, short name, address, nation, contact data, representative and the
// evaluation profile of one branch. A new branch gets its id on OK; adding it to the branch table
// is the caller's.

#include "platform/ui/form.h"

#include <functional>
#include <memory>
#include <string>

namespace qelm {

class TCanvas;
class TCompanyData;
class TCompanyFields;
class TZeqBottomPanel;
class TZeqButton;
class TZeqComboBox;
class TZeqGroupBox;
class TZeqLabel;
class TZeqSimpleTitlePanel;
struct TRect;

class TEditCompanyForm : public TForm {
public:
    static constexpr const char* ClassName = "TEditCompanyForm";
    static constexpr const char* HelpTopic = "63_usage_companies.htm";

    TEditCompanyForm();
    ~TEditCompanyForm() override;

    // True after OK: the given record is written, or a new one with the next branch id is left in
    // NewCompany for the caller to add. Registered among the open dialogs while it runs.
    bool Execute(QWidget* owner, TCompanyData* company, bool prefillFromSettings);
    void AbbruchKnopfClick();
    void OKKnopfClick();

    // Opens a help page; the program's help unless replaced.
    std::function<void(QWidget* owner, const std::string& topic)> OnShowHelp;

    TZeqSimpleTitlePanel* TitleBar;
    TZeqLabel *HintLabel1, *HintLabel2, *HintLabel, *HintLabel3, *ProfileLabel;
    std::unique_ptr<TCompanyFields> Fields;
    TZeqGroupBox* CProfileGroupBox;
    TZeqComboBox* ProfileCombo;
    TZeqBottomPanel* ButtonPanel;
    TZeqButton *OKKnopf, *AbbruchKnopf;
    bool Accepted = false;
    std::unique_ptr<TCompanyData> NewCompany;

protected:
    bool FormShortCut(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent*) override;

private:
    void ApplyLanguage();
    void PrefillFromSettings();
    void FillProfiles(int profileId);
    int SelectedProfileId() const;
    void CCountryComboChange();
    void ProfileComboDrawItem(int index, TCanvas& canvas, const TRect& rect, bool selected) const;
    // Shows the text and gives the control the focus.
    void Refuse(int text, QWidget* control);

    bool FPrefillFromSettings = false;
    bool FFirstActivation = false;
};

// The branch editor over `branch`, or over a new one when it is nullptr, which comes back in
// `created` for the caller to add; `prefill` takes the own firm's data. True when confirmed.
bool ExecuteEditCompany(QWidget* owner, TCompanyData* branch, bool prefill,
                        std::unique_ptr<TCompanyData>& created);
// Tests answer the window in its place while set.
extern std::function<decltype(ExecuteEditCompany)> ExecuteEditCompanyRunner;

} // namespace qelm
