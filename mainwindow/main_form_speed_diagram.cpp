// The main window's side of the speed diagram: the readout over it, the
// vertical zoom menu that follows its zoom, the toolbar's zoom, fit and print
// entries, and its width when the box resizes.
#include "chrome/entry_s.h"
#include "controls/fovu_panel.h"
#include "controls/menu_item.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "vehicleviews/xelt_speed_list.h"

#include "platform/ui/scroll_box.h"
#include <QEvent>
#include <QLabel>
#include <QScrollArea>
#include <array>

namespace qelm {

namespace {

// The vertical zoom steps 0 to 8, factors 1 to 5 in halves.
constexpr std::array<const char*, 9> VertZoomItems = {"VZoomMenu1x",  "VZoomMenu15x", "VZoomMenu2x",
                                                      "VZoomMenu25x", "VZoomMenu3x",  "VZoomMenu35x",
                                                      "VZoomMenu4x",  "VZoomMenu45x", "VZoomMenu5x"};

constexpr int ReadoutLeft = 5;

// Runs a handler after every resize of the watched widget.
class TResizeHook : public QObject {
public:
    TResizeHook(QWidget* watched, std::function<void()> handler)
        : QObject(watched), FHandler(std::move(handler)) {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            FHandler();
        return false;
    }

private:
    std::function<void()> FHandler;
};

} // namespace

void THobixMainForm_2934::WireSpeedDiagram() {
    FSpeedList->OnShowHint = [this](const std::string& text, int x, int y) { ShowSpeedReadout(text, x, y); };
    FSpeedList->OnHideHint = [this] { HideSpeedReadout(); };
    FSpeedList->OnZoomChanged = [this](int step) { SpeedZoomChanged(step); };
    FSpeedZoomInEntry->OnClick = [this](TEntryS*) { SpeedZoomInClick(); };
    FSpeedZoomOutEntry->OnClick = [this](TEntryS*) { SpeedZoomOutClick(); };
    FSpeedFitEntry->OnClick = [this](TEntryS*) { SpeedFitClick(); };
    // The viewport, not the box: the box hears its resize before it lays out its viewport.
    new TResizeHook(FScrollBoxes.VehicleSpeed->viewport(), [this] { VehicleSpeedScrollBoxResize(); });
}

void THobixMainForm_2934::ShowSpeedReadout(const std::string& text, int x, int y) {
    FSpeedHintLabel->move(ReadoutLeft, FSpeedHintLabel->y());
    FSpeedHintLabel->setText(QString::fromStdString(text));
    FSpeedHintLabel->adjustSize();
    FSpeedHintPanel->resize(FSpeedHintLabel->width() + 10, FSpeedHintLabel->height() + 4);
    FSpeedHintPanel->move(x, y);
    FSpeedHintPanel->show();
    FSpeedHintPanel->raise();
}

void THobixMainForm_2934::HideSpeedReadout() {
    FSpeedHintLabel->clear();
    FSpeedHintPanel->hide();
}

void THobixMainForm_2934::SpeedZoomChanged(int step) {
    if (step < 0 || step >= static_cast<int>(VertZoomItems.size()))
        return;
    for (std::size_t i = 0; i < VertZoomItems.size(); ++i)
        MenuItem(VertZoomItems[i])->Checked = static_cast<int>(i) == step;
}

void THobixMainForm_2934::SpeedZoomInClick() {
    if (FSpeedList)
        FSpeedList->ZoomInAt(-1);
}

void THobixMainForm_2934::SpeedZoomOutClick() {
    if (FSpeedList)
        FSpeedList->ZoomOutAt(-1);
}

void THobixMainForm_2934::SpeedFitClick() {
    if (FSpeedList)
        FSpeedList->ResetZoom();
}

void THobixMainForm_2934::VehicleSpeedScrollBoxResize() {
    if (!FSpeedList)
        return;
    // A diagram filled while its tab was hidden was fitted to no room; it fits once it has some.
    const bool fittedWithoutRoom = FSpeedList->DayWidth() < MinSpeedDayWidth;
    FSpeedList->resize(FScrollBoxes.VehicleSpeed->viewport()->width(), FSpeedList->height());
    if (fittedWithoutRoom)
        FSpeedList->ResetZoom();
    else
        FSpeedList->SetDayWidth(FSpeedList->DayWidth());
}

} // namespace qelm
