/*
 * Frames a dialog with a title panel above and a button strip with the size grip below, and
 * switches it between normal and maximised bounds. The buttons and the double click all end in
 * Maximize and Restore, which share FMaximized and FRestoreBounds. The dialog tracks this state
 * itself instead of using Qt's window state, and saving the size depends on it too.
 */
#include "chrome/sizable_dialog.h"
#include "chrome/xelt_size_grip.h"
#include "controls/zeq_bottom_panel.h"
#include "controls/zeq_simple_title_panel.h"
#include "platform/ui/align.h"
#include "startup/registry_store.h"
#include <QEvent>

namespace qelm {

TSizableDialog::TSizableDialog(int minWidth, int minHeight) : FMinWidth(minWidth), FMinHeight(minHeight) {
    setMinimumSize(minWidth, minHeight);
    TitlePanel = new TZeqSimpleTitlePanel(this);
    TitlePanel->SetShowMaximize(true);
    SetAlign(TitlePanel, alTop);
    TitlePanel->OnMaximizeClicked = [this] { Maximize(); };
    TitlePanel->OnRestoreClicked = [this] { Restore(); };
    // Mouse events on the panel go to the panel, so the dialog needs a filter to see the double
    // click.
    TitlePanel->installEventFilter(this);
    BottomPanel = new TZeqBottomPanel(this);
    SetAlign(BottomPanel, alBottom);
    SizeGrip = new TXeltSizeGrip(BottomPanel);
}

bool TSizableDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TitlePanel && event->type() == QEvent::MouseButtonDblClick) {
        if (FMaximized)
            Restore();
        else
            Maximize();
        // Stops the event here, so the panel does not handle the same double click as well.
        return true;
    }
    return TDialogForm::eventFilter(watched, event);
}

void TSizableDialog::Maximize() {
    if (FMaximized)
        return;
    // Has to be read before setGeometry replaces it; the early return above keeps a second call
    // from storing the maximised bounds.
    FRestoreBounds = geometry();
    FMaximized = true;
    setGeometry(MaximizedBounds(*this));
    TitlePanel->SetMaximized(true);
    SizeGrip->SetVisible(false);
    SizeGrip->SetEnabled(false);
}

void TSizableDialog::Restore() {
    if (!FMaximized)
        return;
    FMaximized = false;
    setGeometry(FRestoreBounds);
    TitlePanel->SetMaximized(false);
    SizeGrip->SetVisible(true);
    SizeGrip->SetEnabled(true);
}

void TSizableDialog::LoadSize(const std::string& widthValue, const std::string& heightValue, int defaultWidth,
                              int defaultHeight, int maxWidth, int maxHeight) {
    // The inner max keeps the upper limit from falling below the lower, which std::clamp does not
    // allow: a minimum of 600 with a maxWidth of 500 gives exactly 600.
    const int width =
        std::clamp(RegReadInteger(widthValue, defaultWidth), FMinWidth, std::max(FMinWidth, maxWidth));
    const int height =
        std::clamp(RegReadInteger(heightValue, defaultHeight), FMinHeight, std::max(FMinHeight, maxHeight));
    SetClientSize(width, height);
}

int TSizableDialog::ReadColumnWidth(const std::string& value, int current, bool firstColumn) {
    const int width = RegReadInteger(value, current);
    if (width < 0)
        return 75;
    if (firstColumn)
        return std::min(width, 1000);
    // A stored 600 gives 75 here but stays 600 for the first column.
    return width > 500 ? 75 : width;
}

void TSizableDialog::SaveSize(const std::string& widthValue, const std::string& heightValue) const {
    // A maximised dialog saves its normal size, so the next LoadSize does not open it at screen
    // size.
    const QRect bounds = FMaximized ? FRestoreBounds : geometry();
    RegWriteInteger(widthValue, bounds.width());
    RegWriteInteger(heightValue, bounds.height());
}

} // namespace qelm
