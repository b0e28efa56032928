#pragma once
// The wizards' loading page: a panel while the records load, the current record's name with its
// progress bar, a total bar for several records, then one of three result panels and, where the
// caller has one, the page-count warning. It stays at least 300 ms so its state can be read.
#include "reportforms/report_loading.h"
#include <QElapsedTimer>
#include <QWidget>
#include <map>
#include <vector>

namespace qelm {

class TZeqLabel;
class TZeqProgressBar;

struct TLoadingPageTexts {
    std::vector<int> Loading; // the panel while loading
    int Reading = 1819;       // before the record's name
    std::vector<int> Loaded;
    std::vector<int> PartlyLoadedEnd; // below the note
    std::vector<int> NoData;
    bool PageWarning = false;
};

class TLoadingPage : public QWidget {
public:
    static constexpr int MinimumMilliseconds = 300;
    enum class TOutcome { Loaded, PartlyLoaded, NoData };

    TLoadingPage(QWidget* page, TLoadingPageTexts texts);

    void ApplyLanguage();
    // Every panel, bar and label hidden.
    void Reset();
    void BeginLoading(int count);
    // Shows each record and its progress, pumping messages.
    TLoadObserver Observer(std::function<bool()> cancelled);
    // Full bars, waits out the minimum time, hides the loading widgets; call it before ShowOutcome,
    // so that the loading and the result panels never show together.
    void EndLoading();
    void ShowOutcome(TOutcome outcome, const std::string& partlyNote = {});
    void ShowWarning(const std::string& text);

    QWidget* LoadPanel;
    TZeqLabel* ProgressLabel;
    TZeqLabel* NameLabel;
    TZeqProgressBar* ProgressBar;
    TZeqLabel* TotalProgressLabel;
    TZeqProgressBar* TotalProgressBar;
    QWidget* LoadedPanel;
    QWidget* PartlyLoadedPanel;
    TZeqLabel* PartlyNoteLabel;
    QWidget* NoDataPanel;
    QWidget* WarningPanel = nullptr;
    TZeqLabel* WarningLabel1 = nullptr;
    TZeqLabel* WarningLabel2 = nullptr;

private:
    QWidget* NewPanel(int top, int lines);
    void FillPanel(QWidget* panel, const std::vector<int>& texts, std::size_t firstLine = 0);

    TLoadingPageTexts FTexts;
    std::map<const QWidget*, std::vector<TZeqLabel*>> FLines;
    QElapsedTimer FClock;
};

} // namespace qelm
