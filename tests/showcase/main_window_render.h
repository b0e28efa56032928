#pragma once
// The main window of the showcase entries: configured, on screen size, its lists loaded by the
// main loop over whatever archive the caller laid down; `stage` then picks what it shows through
// the window's pages and controllers.

#include <QImage>
#include <functional>
#include <string>

class QWidget;

namespace qelm {
class TBranchPage;
class TDeviceController;
class TDriverActivityPage;
class THobixMainForm_2934;
struct TMainWindowControls;
class TMasterListsPage;
class TRecordPhotos;
class TVehicleActivityPage;
} // namespace qelm

namespace qelm::showcase {

// What an entry reaches of the main window: the widget for positions on it, its controls, its
// pages and controllers, and the few commands of the window itself.
class TMainWindowStage {
public:
    explicit TMainWindowStage(THobixMainForm_2934& form) : FForm(form) {}

    QWidget& Widget() const;
    TMasterListsPage& MasterLists() const;
    TBranchPage& BranchPage() const;
    TDriverActivityPage& DriverPage() const;
    TVehicleActivityPage& VehiclePage() const;
    TDeviceController& Devices() const;
    TRecordPhotos& Photos() const;
    // The window's own controls, as it laid them down.
    const TMainWindowControls& Controls() const;
    // The progress panel with its caption, and the card read's bar on it.
    void ShowProgressPanel(const std::string& caption) const;
    void ShowCardReadProgress(int position) const;
    void HideNoDataPanel() const;
    // The activity hint at X and Y of the view's scroll box.
    void ShowActivityHint(QWidget* scrollBox, int x, int y, const std::string& hint) const;
    void ApplyLanguage() const;

private:
    THobixMainForm_2934& FForm;
};

QImage RenderMainWindow(const std::function<void(TMainWindowStage& window)>& stage, int ticks = 4);

} // namespace qelm::showcase
