#pragma once
// The two panels floating in the middle of the main window: the progress of file work and the
// hint why the right-hand side of the driver or vehicle page is empty.

#include "mainwindow/no_data_kind.h"

#include <functional>
#include <string>

class QWidget;

namespace qelm {

struct TMainWindowControls;

class TFloatingPanels {
public:
    // What the no-data hint of the driver (false) or vehicle (true) page depends on; its details
    // tab is read here.
    using TListState = std::function<TNoDataListState(bool vehicles)>;

    // The panels are those of the controls, once built.
    TFloatingPanels(QWidget& form, const TMainWindowControls& controls, TListState listState);

    void Center(QWidget* panel) const;
    // The progress panel at zero, sized to the caption.
    void ShowProgress(const std::string& caption);
    // The progress panel with the caption of that number and "Please wait.".
    void ShowWaiting(int caption);
    void HideProgress();
    // Nothing while the progress panel shows; a kind without a text keeps the text shown last.
    void ShowNoData(int kind);
    void HideNoData();
    // The no-data panel of the main page on screen: hidden on the branch page, kept as it was on
    // the calendar page; nothing before the panels are built.
    void UpdateNoData(int mainPage);
    int NoDataKind() const { return FNoDataKind; }

private:
    int NoDataKindOfPage(int mainPage) const;

    QWidget& FForm;
    const TMainWindowControls& F;
    TListState FListState;
    int FNoDataKind = 0;
};

} // namespace qelm
