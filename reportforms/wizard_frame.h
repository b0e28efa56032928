#pragma once
// The frame the wizards share: title panel with a bold caption and a sub-caption, a notebook of
// pages, and the Back / Next / Cancel strip. Enter, Escape and F1 are answered here; what a page
// does on Next and Back is the wizard's.
#include "chrome/dialog_form.h"
#include <functional>
#include <string>

class QStackedWidget;

namespace qelm {

class TZeqBottomPanel;
class TZeqButton;
class TZeqLabel;
class TZeqSimpleTitlePanel;

class TWizardFrame : public TDialogForm {
public:
    static constexpr int ClientWidth = 694;
    static constexpr int ClientHeight = 535;
    static constexpr int TitleHeight = 74;
    static constexpr int StripHeight = 45;

    TWizardFrame(QWidget* owner, int pageCount);

    QWidget* Page(int index) const;
    int PageIndex() const;
    void SetPageIndex(int index);
    void SetCaptions(const std::string& caption, const std::string& subCaption);
    // Back off or on, Next off or on, Next's caption.
    void SetButtons(bool back, bool next, const std::string& nextCaption);

    TZeqSimpleTitlePanel* TitlePanel;
    TZeqLabel* CapLabel;
    TZeqLabel* SubCapLabel;
    QStackedWidget* Notebook;
    TZeqBottomPanel* ButtonPanel;
    TZeqButton* ZurueckKnopf;
    TZeqButton* WeiterKnopf;
    TZeqButton* AbbruchKnopf;

    std::function<void(const std::string& topic)> OnShowHelp;

protected:
    virtual void WeiterKnopfClick() = 0;
    virtual void ZurueckKnopfClick() = 0;
    virtual void AbbruchKnopfClick() = 0;
    virtual void PageChanged(int index) = 0;
    virtual std::string HelpTopic() const = 0;
    // Ctrl+A and Ctrl+I on the current page; false when the page has no list.
    virtual bool SelectAllRows(bool invert) = 0;
    // Enter on a page that answers it itself; false lets the frame go on.
    virtual bool PageEnter() { return false; }

    bool FormShortCut(QKeyEvent* event) override;
    void ApplyFrameLanguage(const std::string& title);
};

} // namespace qelm
