// The window's side of archiving an inserted driver card: the card archiver reads and stores it
// through its window's progress panel and boxes; the window then shows the driver.
#include "mainwindow/card_archiving/card_archive_window.h"
#include "mainwindow/card_archiving/card_driver_refresh.h"
#include "mainwindow/devices/device_controller.h"
#include "mainwindow/frame/hobix_main_form_2934.h"
#include "mainwindow/frame/main_form_parts.h"

namespace qelm {

TCardArchiveResult THobixMainForm_2934::TParts::ArchiveInsertedCard(const std::string& reader) {
    if (!FDevices)
        return {};
    const TCardArchiveResult result = FDevices->ArchiveCard(reader, *FCardArchiveWindow);
    Form.UpdateNoDataPanel();
    if (result.Accepted)
        FCardDriverRefresh->Apply(result);
    return result;
}

void THobixMainForm_2934::ShowCardReadProgress(int position) {
    FParts->FCardArchiveWindow->ReadProgress(position);
}

} // namespace qelm
