/*
 * Gives controller tests one object in place of the main window's boxes, progress and pages. Calls
 * that do something add a line to a shared list, so a test can compare their order across the
 * three interfaces. Simple queries answer from public fields and leave no line. A test sets the
 * fields and queues answers first, passes Services() to a controller and compares Calls
 * afterwards.
 */
#pragma once
// The main window as the controllers' window sides see it, scripted: every box, panel and page
// call is noted in order, questions are answered from a list (No once it runs out), and the
// panels and pages answer from fields.

#include "mainwindow/common/main_window_services.h"

#include <QWidget>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace qelm::test {

class TFakeMainWindow : public TWindowBoxes, public TWindowProgress, public TWindowPages {
public:
    // The three parts all refer to this same object, so it must outlive whatever holds the
    // services.
    TMainWindowServices Services() { return {*this, *this, *this}; }

    QWidget* Owner() override { return &Window; }
    // The prefix records which button had the focus, so a test can tell a cautious question from
    // an ordinary one.
    bool AskYesNo(const std::string& text, bool defaultNo) override {
        return Answer((defaultNo ? "ask, No focused: " : "ask: ") + text);
    }
    bool Confirm(const std::string& text) override { return Answer("confirm: " + text); }
    void ShowError(const std::string& text) override { Note("error: " + text); }
    void ShowWarning(const std::string& text) override { Note("warning: " + text); }
    void ShowInfo(const std::string& text) override { Note("info: " + text); }
    bool AnyDialogOpen() override { return DialogOpen; }
    bool WindowEnabled() override { return Enabled; }
    // Changes the field as well as noting the call, so WindowEnabled() answers like a real window
    // afterwards.
    void SetWindowEnabled(bool enabled) override {
        Enabled = enabled;
        Note(enabled ? "enable" : "disable");
    }
    void ProcessMessages() override { Note("process"); }
    void Reactivate() override { Note("reactivate"); }

    void ShowProgressPanel(const std::string& caption) override {
        PanelShown = true;
        Note("panel: " + caption);
    }
    // Notes the caption's number, not its text, which keeps the expected lines independent of the
    // language.
    void ShowWaitingPanel(int caption) override {
        PanelShown = true;
        Note("waiting panel " + std::to_string(caption));
    }
    bool ProgressPanelShown() override { return PanelShown; }
    void SetProgressCaption(const std::string& caption) override { Note("caption: " + caption); }
    void SetProgressText(const std::string& text) override { Note("text: " + text); }
    int ProgressPosition() override { return Position; }
    void SetProgressMax(std::uint16_t max) override { Note("max " + std::to_string(max)); }
    // The position is kept for ProgressPosition(), while the maximum is only noted. Hiding the
    // panel does not reset it.
    void SetProgressPosition(std::uint16_t position) override {
        Position = position;
        Note("position " + std::to_string(position));
    }
    void HideProgressPanel() override {
        PanelShown = false;
        Note("hide panel");
    }
    bool NoDataPanelShown() override { return NoDataShown; }
    void HideNoDataPanel() override {
        NoDataShown = false;
        Note("hide no-data");
    }
    void UpdateNoDataPanel() override { Note("update no-data"); }

    int MainPage() override { return Page; }
    std::string ShownDriverKey() override { return ShownDriver; }
    std::string ShownVehicleKey() override { return ShownVehicle; }
    // Details and go-to calls are only noted: they change neither Page nor the shown keys, which a
    // test must set itself.
    void ShowDriverDetails(const std::string& key) override { Note("driver details " + key); }
    void ShowVehicleDetails(const std::string& key) override { Note("vehicle details " + key); }
    void ShowBranchDetails(const std::string& id) override { Note("branch details " + id); }
    void GoToDriver(const std::string& key) override { Note("go to driver " + key); }
    void GoToVehicle(const std::string& key) override { Note("go to vehicle " + key); }
    void RefreshListPages() override { Note("refresh list pages"); }
    void UpdateStatusBarCounts() override { Note("status bar counts"); }

    void Note(const std::string& call) { Calls.push_back(call); }
    // A callback that notes its name among the window's calls.
    std::function<void()> Noting(const std::string& call) {
        // Copies the name but keeps a plain pointer to this window, so the callback must not run
        // after the window is gone.
        return [this, call] { Note(call); };
    }
    // The question is noted even when no answer is left. With Answers {true}, the first question
    // gets yes and the second gets no.
    bool Answer(const std::string& question) {
        Note(question);
        if (Answers.empty())
            return false;
        const bool yes = Answers.front();
        Answers.pop_front();
        return yes;
    }

    QWidget Window;
    std::vector<std::string> Calls;
    std::deque<bool> Answers;
    bool DialogOpen = false;
    bool Enabled = true;
    bool PanelShown = false;
    bool NoDataShown = false;
    int Position = 0;
    int Page = 0;
    std::string ShownDriver;
    std::string ShownVehicle;
};

} // namespace qelm::test
