#pragma once

// The program information: name, version and build day, the publisher with its web address, and
// the support text whose link starts a mail to the support address.

#include "chrome/dialog_form.h"
#include "startup/versions.h"

#include <cstdint>
#include <functional>
#include <string>

namespace qelm {

class TFovuLabel;
class TZeqBottomPanel;
class TZeqButton;
class TZeqLabel;
class TZeqPanel;
class TZeqSimpleTitlePanel;

class TAboutForm : public TDialogForm {
public:
    static constexpr const char* ClassName = "TAboutForm";

    TAboutForm();
    ~TAboutForm() override;

    void Execute(QWidget* owner, const TFileVersion& version, std::int64_t buildTime);
    void ArrangeLabels();
    void ApplyTexts();
    void OpenLink(const std::string& text);
    void OKKnopfClick();

    // Opens a target: a mail address for a new mail, else a web address; false when it failed.
    std::function<bool(const std::string& target, bool mail)> Opener;

    TZeqSimpleTitlePanel* TitlePanel;
    TZeqPanel* TopPanel;
    TZeqLabel* NameLabel;
    TZeqLabel* VersionsLabel;
    TZeqLabel* Label1;
    TZeqLabel* HerausgeberCaptionLabel;
    TZeqLabel* CompanyLabel;
    TZeqLabel* StreetLabel;
    TZeqLabel* CityLabel;
    TFovuLabel* WebLink;
    TFovuLabel* SecondLink = nullptr;
    TZeqLabel* SupportCaptionLabel;
    TFovuLabel* SupportText;
    TZeqBottomPanel* ButtonPanel;
    TZeqButton* OKKnopf;

protected:
    bool FormShortCut(QKeyEvent* event) override;

private:
    // A link that opens the text of that number.
    TFovuLabel* NewLink(int number);

    std::int64_t FBuildTime = 0;
    bool FLinkRunning = false;
};

// The box for one call, nothing while one is open; WM_ACTIVATE is posted to the owner after it.
void ExecuteAboutForm(QWidget* owner, const TFileVersion& version, std::int64_t buildTime);

} // namespace qelm
