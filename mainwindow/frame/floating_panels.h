#pragma once
// The two panels floating in the middle of the main window: the progress of file work and the
// hint why the right-hand side of the driver or vehicle page is empty.

#include "mainwindow/common/window_progress.h"
#include "mainwindow/frame/no_data_kind.h"

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace qelm {

struct TMainWindowControls;

class TFloatingPanels final : public TWindowProgress {
public:
    // What the no-data hint of the driver (false) or vehicle (true) page depends on; its details
    // tab is read here.
    using TListState = std::function<TNoDataListState(bool vehicles)>;
    // The main page on screen, or nothing while the lists are not yet loaded.
    using TPageOnScreen = std::function<std::optional<int>()>;

    // The panels are those of the controls, once built.
    TFloatingPanels(QWidget& form, const TMainWindowControls& controls, TListState listState,
                    TPageOnScreen pageOnScreen);

    void Center(QWidget* panel) const;
    // The progress panel at zero, sized to the caption.
    void ShowProgressPanel(const std::string& caption) override;
    void ShowWaitingPanel(int caption) override;
    bool ProgressPanelShown() override;
    void SetProgressCaption(const std::string& caption) override;
    void SetProgressText(const std::string& text) override;
    int ProgressPosition() override;
    void SetProgressMax(std::uint16_t max) override;
    void SetProgressPosition(std::uint16_t position) override;
    void HideProgressPanel() override;
    // Nothing while the progress panel shows; a kind without a text keeps the text shown last.
    void ShowNoData(int kind);
    bool NoDataPanelShown() override;
    void HideNoDataPanel() override;
    // The no-data panel of the main page on screen: hidden on the branch page, kept as it was on
    // the calendar page; nothing before the panels are built or the lists loaded.
    void UpdateNoDataPanel() override;
    void UpdateNoData(int mainPage);
    int NoDataKind() const { return FNoDataKind; }

private:
    int NoDataKindOfPage(int mainPage) const;

    QWidget& FForm;
    const TMainWindowControls& F;
    TListState FListState;
    TPageOnScreen FPageOnScreen;
    int FNoDataKind = 0;
};

} // namespace qelm
