#pragma once
// The status window while a licence token is prepared for one driver. It sends no card commands:
// the main window's card handlers drive it through ShowTokenState, CheckReaders,
// ConfirmReassign and GetDriverId.
#include "chrome/dialog_form.h"
#include <string>
#include <vector>

namespace qelm {

class TDriverData;
class TJaqoLabel;
class TZeqBevel;
class TZeqBottomPanel;
class TZeqButton;
class TZeqLabel;
class TZeqPanel;
class TZeqSimpleTitlePanel;

class TCreateTokenForm : public TDialogForm {
public:
    static constexpr int FormWidth = 550, FormHeight = 236;

    TCreateTokenForm();

    void Execute(QWidget* owner, TDriverData& driver, const std::vector<std::string>& readerNames);
    // States 0-10; `driverId` names the token's owner for state 4. State 9 ends the window after
    // its box, state 10 leaves it open after the error box.
    void ShowTokenState(int state, const std::string& driverId = {});
    void CheckReaders(const std::vector<std::string>& readerNames);
    // True at once for no or an unknown owner; otherwise the user's answer, No focused.
    bool ConfirmReassign(const std::string& ownerDriverId);
    // The driver the token is prepared for; empty without one.
    std::string GetDriverId() const;
    void CloseButtonClick();

    // A reader for tokens: its name holds "contactless".
    static bool IsTokenReader(const std::string& readerName);

    TZeqSimpleTitlePanel* TitlePanel;
    TZeqPanel* Panel1;
    TZeqLabel* CreateTokenLabel1;
    TZeqLabel* CreateTokenDriverLabel;
    TZeqBevel* Bevel;
    TJaqoLabel* Label5;
    TJaqoLabel* Label6;
    TZeqLabel* AttentionLabel1;
    TZeqLabel* AttentionLabel2;
    TZeqLabel* AttentionLabel3;
    TZeqBottomPanel* ButtonPanel;
    TZeqButton* CloseButton;

protected:
    bool FormShortCut(QKeyEvent* event) override;

private:
    void ApplyLanguage();
    void ShowLines(const std::string& first, const std::string& second);

    TDriverData* FDriver = nullptr;
};

// The window for `driver` once at a time; `shown` gets it while it runs, null after.
void RunCreateTokenWindow(QWidget* owner, TDriverData& driver, const std::vector<std::string>& readerNames,
                          TCreateTokenForm*& shown);

} // namespace qelm
