// The window's side of archiving an inserted driver card: the card archiver reads and stores it
// through its window's progress panel and boxes; the window then shows the driver.
#include "archive/data_provider.h"
#include "archive/drivers_table.h"
#include "chrome/driver_details_caption_bar.h"
#include "chrome/kuvo_list_view.h"
#include "evaluation/driver_details_list.h"
#include "mainwindow/card_archive_window.h"
#include "mainwindow/device_controller.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/import_controller.h"
#include "mainwindow/main_form_parts.h"

namespace qelm {

TCardArchiveResult THobixMainForm_2934::TParts::ArchiveInsertedCard(const std::string& reader) {
    if (!FDevices)
        return {};
    const TCardArchiveResult result = FDevices->ArchiveCard(reader, *FCardArchiveWindow);
    Form.UpdateNoDataPanel();
    if (result.Accepted)
        RefreshCardDriver(result);
    return result;
}

// The archive takes the card in one step that raises one add or one change of the driver; its
// row is then selected and its page refills once.
void THobixMainForm_2934::TParts::RefreshCardDriver(const TCardArchiveResult& card) {
    const std::string& key = card.DriverKey;
    const bool shown = FDriverCaptionBar->GetDriverKey() == key;
    TDriverData* known = card.KnownDriver ? DriversTable->Find(key) : nullptr;
    if (!card.SavedPath.empty())
        FImports->ScanCardFiles();
    else if (known)
        known->SetCardImage(card.Image);
    else
        TDriverData::CreateFromCard(key, card.Image, TDriverData::CardSource, card.ReadTime, false);
    if (known)
        DriverDetailsList->Remove(key);
    Masters().ActiveDrivers->Resort();
    if (shown) {
        FLoop->CancelDriverReload();
        Form.ShowDriverDetails(key, true);
    }
    Form.GoToDriver(key);
    Form.UpdateStatusBarCounts();
}

void THobixMainForm_2934::ShowCardReadProgress(int position) {
    FParts->FCardArchiveWindow->ReadProgress(position);
}

} // namespace qelm
