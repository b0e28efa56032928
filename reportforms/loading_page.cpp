/*
 * Builds all labels, bars and panels of the page once, hidden, and then switches their visibility
 * as a load proceeds. A load runs through BeginLoading, the callbacks made by Observer, EndLoading
 * and ShowOutcome, while ApplyLanguage supplies the fixed texts. FLines maps each panel to its
 * line labels, so texts are filled in by line number. The loading steps pump the event queue to
 * get repainted, so other handlers can run in the middle of a load.
 */
#include "reportforms/loading_page.h"
#include "controls/zeq_label.h"
#include "controls/zeq_progress_bar.h"
#include "reportforms/page_labels.h"
#include "startup/languages.h"
#include "startup/markup_literal.h"
#include <QCoreApplication>
#include <QThread>

namespace qelm {

namespace {

constexpr int Left = 32;
constexpr int LineHeight = 18;

TZeqProgressBar* NewBar(QWidget* parent, int top) {
    auto* bar = new TZeqProgressBar(parent);
    bar->setGeometry(Left, top, 626, 17);
    return bar;
}

void Pump() {
    QCoreApplication::processEvents();
}

} // namespace

TLoadingPage::TLoadingPage(QWidget* page, TLoadingPageTexts texts) : QWidget(page), FTexts(std::move(texts)) {
    setGeometry(page->rect());
    // Left serves as the top here too: the loading and the result panels all lie at (32, 32), so
    // only one of them may show at a time.
    LoadPanel = NewPanel(Left, int(FTexts.Loading.size()));
    ProgressLabel = NewPageLabel(this, Left, 104);
    NameLabel = NewPageLabel(this, Left, 104);
    ProgressBar = NewBar(this, 120);
    TotalProgressLabel = NewPageLabel(this, Left, 144);
    TotalProgressBar = NewBar(this, 160);
    LoadedPanel = NewPanel(Left, int(FTexts.Loaded.size()));
    PartlyLoadedPanel = NewPanel(Left, 2 + int(FTexts.PartlyLoadedEnd.size()));
    PartlyNoteLabel = FLines[PartlyLoadedPanel][1];
    NoDataPanel = NewPanel(Left, int(FTexts.NoData.size()));
    if (FTexts.PageWarning) {
        WarningPanel = NewPanel(108, 2);
        WarningLabel1 = FLines[WarningPanel][0];
        WarningLabel2 = FLines[WarningPanel][1];
    }
    Reset();
}

QWidget* TLoadingPage::NewPanel(int top, int lines) {
    auto* panel = new QWidget(this);
    // A panel without texts still gets the height of one line, 18 pixels, but no label.
    panel->setGeometry(Left, top, 626, std::max(1, lines) * LineHeight);
    for (int i = 0; i < lines; ++i)
        FLines[panel].push_back(NewPageLabel(panel, 0, i * LineHeight));
    return panel;
}

void TLoadingPage::FillPanel(QWidget* panel, const std::vector<int>& texts, std::size_t firstLine) {
    // For a panel without lines this adds an empty entry, and the loop below then does nothing.
    const std::vector<TZeqLabel*>& labels = FLines[panel];
    for (std::size_t i = 0; i < texts.size() && firstLine + i < labels.size(); ++i)
        SetLabelText(labels[firstLine + i], LangText(texts[i]));
}

void TLoadingPage::ApplyLanguage() {
    FillPanel(LoadPanel, FTexts.Loading);
    FillPanel(LoadedPanel, FTexts.Loaded);
    FillPanel(PartlyLoadedPanel, {1759});
    FillPanel(PartlyLoadedPanel, FTexts.PartlyLoadedEnd, 2);
    FillPanel(NoDataPanel, FTexts.NoData);
    SetLabelText(ProgressLabel, LangText(FTexts.Reading) + " ");
    // The name stands right behind the reading text, whose width varies with the language, so this
    // has to follow the SetLabelText that resizes it.
    NameLabel->move(ProgressLabel->x() + ProgressLabel->width(), ProgressLabel->y());
    SetLabelText(TotalProgressLabel, LangText(1820) + ":");
    if (WarningLabel2)
        SetLabelText(WarningLabel2, LangText(1822));
}

void TLoadingPage::Reset() {
    // WarningPanel is null unless the texts ask for a page warning, hence the test in the loop.
    for (QWidget* w : std::initializer_list<QWidget*>{LoadPanel, ProgressLabel, NameLabel, ProgressBar,
                                                      TotalProgressLabel, TotalProgressBar, LoadedPanel,
                                                      PartlyLoadedPanel, NoDataPanel, WarningPanel})
        if (w)
            w->hide();
}

void TLoadingPage::BeginLoading(int count) {
    Reset();
    FClock.start();
    ProgressBar->SetMax(100);
    ProgressBar->SetPosition(0);
    // Clamped before the cast to 16 bits: a count of 0 becomes 1 and 70000 becomes 65535, where
    // the bare cast would give 4464.
    TotalProgressBar->SetMax(std::uint16_t(std::clamp(count, 1, 65535)));
    TotalProgressBar->SetPosition(0);
    for (QWidget* w : std::initializer_list<QWidget*>{LoadPanel, ProgressLabel, NameLabel, ProgressBar})
        w->show();
    // With a single record the total bar would tell nothing more than the record's own bar.
    TotalProgressLabel->setVisible(count > 1);
    TotalProgressBar->setVisible(count > 1);
    Pump();
}

// The callbacks hold a plain pointer to this page, so the page must outlive the observer.
TLoadObserver TLoadingPage::Observer(std::function<bool()> cancelled) {
    TLoadObserver observer;
    observer.OnRecordStart = [this](int index, int, const std::string& name) {
        ProgressBar->SetPosition(0);
        TotalProgressBar->SetPosition(std::uint16_t(std::clamp(index, 0, 65535)));
        SetLabelText(NameLabel, LabelLiteral(name));
        Pump();
    };
    observer.OnRecordProgress = [this](int percent) {
        ProgressBar->SetPosition(std::uint16_t(std::clamp(percent, 0, 100)));
        Pump();
    };
    observer.Cancelled = std::move(cancelled);
    return observer;
}

void TLoadingPage::EndLoading() {
    ProgressBar->SetPosition(ProgressBar->Max());
    TotalProgressBar->SetPosition(TotalProgressBar->Max());
    Pump();
    // Only the rest of the minimum is waited: after a load of 120 ms about 180 ms more, after one
    // of 300 ms or longer nothing. Events keep running meanwhile, and without a started clock the
    // loop is skipped.
    while (FClock.isValid() && FClock.elapsed() < MinimumMilliseconds) {
        Pump();
        QThread::msleep(5);
    }
    FClock.invalidate(); // a second call only hides
    for (QWidget* w : std::initializer_list<QWidget*>{LoadPanel, ProgressLabel, NameLabel, ProgressBar,
                                                      TotalProgressLabel, TotalProgressBar})
        w->hide();
}

void TLoadingPage::ShowOutcome(TOutcome outcome, const std::string& partlyNote) {
    // All three panels are set on each call, so an earlier outcome disappears.
    LoadedPanel->setVisible(outcome == TOutcome::Loaded);
    PartlyLoadedPanel->setVisible(outcome == TOutcome::PartlyLoaded);
    NoDataPanel->setVisible(outcome == TOutcome::NoData);
    if (outcome == TOutcome::PartlyLoaded)
        SetLabelText(PartlyNoteLabel, partlyNote);
}

void TLoadingPage::ShowWarning(const std::string& text) {
    if (!WarningPanel)
        return;
    SetLabelText(WarningLabel1, text);
    // An empty text hides the whole panel, including its fixed second line.
    WarningPanel->setVisible(!text.empty());
}

} // namespace qelm
