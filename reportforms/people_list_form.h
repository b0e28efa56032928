#pragma once
// What the list windows of drivers and vehicles share: the 81-pixel title panel with the caption
// and the branch filter, the list with the contact line of the selected driver below it, the wait
// notice while an e-mail is handed over, the printed list, and the keys.
#include "chrome/sizable_dialog.h"
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qelm {

class TDriverData;
class TJaqoLabel;
class TKuvoListView;
class TListViewItem;
class TPrintPreview;
class TZeqBluePanel;
class TZeqButton;
class TZeqCheckBox;
class TZeqComboBox;
class TZeqLabel;

using TSendMailEvent =
    std::function<void(const std::vector<std::string>& recipients, const std::string& subject,
                       const std::vector<std::string>& bodyLines)>;

struct TPeopleListSpec {
    std::uint8_t ListKind = 0; // 0 plain rows, 1 driver rows, 2 vehicle rows
    int ButtonStripHeight = 45;
    bool ShowMaximize = true;
    std::string HelpTopic;
    // Registry values of the size and, when not empty, of the photo switch.
    std::string WidthValue, HeightValue, PicturesValue;
    int PicturesText = 0;
    int MinClientWidth = 700;
};

class TPeopleListForm : public TSizableDialog {
public:
    static constexpr int MinWidth = 700, MinHeight = 400;
    static constexpr int TitleHeight = 81, ContactHeight = 18;
    // How long the wait notice stays after the mail was handed over.
    static constexpr int MailWaitMilliseconds = 1000;

    void CloseButtonClick();
    // The branch combo's choice: refills the list for that branch, or all for item 0.
    void CompanyComboChange();
    // The branch id the list is filtered by; empty for all branches.
    const std::string& BranchFilter() const { return FBranchFilter; }
    const std::string& HelpTopic() const { return FSpec.HelpTopic; }

    TSendMailEvent OnSendMail;
    std::function<void(QWidget* owner, const std::string& topic)> OnShowHelp;

    TZeqLabel* CaptionLabel;
    TZeqLabel* BranchLabel;
    TZeqComboBox* CompanyCombo;
    QWidget* ListViewPanel;
    TKuvoListView* ListView;
    QWidget* ContactPanel;
    TJaqoLabel* ContactLabel;
    TZeqCheckBox* ShowPicturesCheckBox = nullptr;
    TZeqButton* CloseButton;
    TZeqBluePanel* WaitPanel;
    TZeqLabel* WaitLabel1;
    TZeqLabel* WaitLabel2;

protected:
    explicit TPeopleListForm(TPeopleListSpec spec);

    // The frame of Execute: size and switches from the registry, texts, branches, the list and the
    // initial contact line, then modal; the size is stored afterwards. True when closed through
    // CloseButtonClick.
    bool RunList(QWidget* owner, const std::string& initialContact);
    // The texts of the window; the derived window adds its own and calls this.
    virtual void ApplyLanguage();
    virtual void FillList() = 0;
    // The contact line of a row, or of no row when `item` is null.
    virtual std::string ContactText(const TListViewItem* item) const;
    // A click on the contact line's address; only while OnSendMail is set.
    virtual void MailToContact(const std::string& address) = 0;
    virtual void LayOutButtons();

    // Asks as the reminder mail to every listed driver asks, then hands the mail over.
    void MailListedDrivers(const std::vector<const TDriverData*>& drivers, const std::string& body);
    // Hands the mail to OnSendMail with the wait notice shown and the window disabled; both are
    // undone at least MailWaitMilliseconds later, also when the mail composition throws.
    void SendMailWaiting(const std::vector<std::string>& recipients, const std::string& subject,
                         const std::vector<std::string>& bodyLines);
    // Runs the work with the wait notice ("Please wait." below `line1`) shown and the window
    // disabled, both undone at least MailWaitMilliseconds later.
    void RunWaiting(const std::string& line1, const std::function<void()>& work);
    void ShowWaitPanel(const std::string& line1, const std::string& line2);
    void HideWaitPanel();
    // The print preview of BuildPrintPages, or the no-entries error without rows.
    void PrintList();
    virtual void BuildPrintPages(TPrintPreview& preview);
    // The error box of an empty list; false when the list has rows.
    bool ReportEmptyList();
    // The rows are added outside an update bracket, whose end would sort them: they keep the
    // order they were added in until the user sorts by a column, whose order a refill then keeps.
    void SortAsChosen();

    bool FormShortCut(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // A wheel turn that reaches the window over the list (its header, say) scrolls the list.
    void wheelEvent(QWheelEvent* event) override;
    TZeqButton* NewButton(std::function<void()> click);

private:
    void BuildTitlePanel();
    void BuildListPanel();
    void BuildWaitPanel();
    void FillBranches();
    void ShowContactOf(const TListViewItem* item);
    void LayOut();

    TPeopleListSpec FSpec;
    std::string FBranchFilter;
    bool FClosed = false;
};

} // namespace qelm
