/*
 * Supplies the card-file side of the file catalogue: its folder, the conversion between a summary
 * and its XML element, and the decoding of a card image. A summary is filled either from a cached
 * element by ReadElement or from the file's bytes by DecodeImage. HandToOwner and DecodeImage both
 * pass it on to the drivers table, which may not exist.
 */
#include "archive/cfile_table.h"

#include "acquisition/card_decoder.h"
#include "archive/drivers_table.h"
#include "archive/vehicles_table.h"
#include "startup/code_tables.h"
#include "startup/file_tools.h"
#include "startup/settings.h"
#include "startup/tacho_time.h"

#include <cmath>

namespace qelm {

std::unique_ptr<TCFileTable> CFileTable;

TCFileTable::TCFileTable() : TFileCatalogue("cfiles", "CF.zqdb") {
    ComputePaths();
}

std::string TCFileTable::SettingsFolder() const {
    return Settings ? Settings->CFilesPath() : std::string();
}

void TCFileTable::ReadElement(const TCatalogueElement& element, TCFileData& summary) const {
    summary.FileSize = element.Int("fs");
    summary.FileDate = element.Date("fd");
    summary.FirstActivity = element.Date("fr");
    summary.LastActivity = element.Date("lr");
    summary.DownloadDate = element.Date("rd");
    summary.CardNumber = element.Text("cn");
    summary.CardNation = static_cast<int>(element.Int("cs"));
    summary.DriverKey = NationKey(summary.CardNation, summary.CardNumber);
    // FileName must be set before this point, as the first two fallbacks work from it. The date in
    // the name wins over the day of the file itself, and the last activity is used only when both
    // give 0.
    if (summary.DownloadDate == 0)
        summary.DownloadDate = DateFromArchiveFileName(summary.FileName);
    if (summary.DownloadDate == 0)
        summary.DownloadDate = std::floor(FileDateOf(FilePath(summary.FileName)));
    if (summary.DownloadDate == 0)
        summary.DownloadDate = summary.LastActivity;
}

TCatalogueElement TCFileTable::WriteElement(const TCFileData& summary) const {
    TCatalogueElement element;
    element.Add("fn", summary.FileName);
    element.Add("fs", summary.FileSize);
    element.AddDate("fd", summary.FileDate);
    element.Add("cn", summary.CardNumber);
    element.Add("cs", summary.CardNation);
    // A date of 0 is left out and reads back as 0, so the fallbacks in ReadElement work again
    // after a reload.
    if (summary.FirstActivity != 0)
        element.AddDate("fr", summary.FirstActivity);
    if (summary.LastActivity != 0)
        element.AddDate("lr", summary.LastActivity);
    if (summary.DownloadDate != 0)
        element.AddDate("rd", summary.DownloadDate);
    return element;
}

// The cast cuts the last activity to its day number, 45123.75 to 45123. False when there is no
// drivers table yet.
bool TCFileTable::HandToOwner(const TCFileData& summary) {
    return DriversTable &&
           DriversTable->AddCardFile(summary.DriverKey, summary.FileName,
                                     static_cast<int>(summary.LastActivity), summary.Vehicles);
}

bool TCFileTable::DecodeImage(std::span<const std::uint8_t> image, TCFileData& summary) {
    const double nameDate = DateFromArchiveFileName(summary.FileName);
    if (!ReadCardFileSummary(image, summary, nameDate, std::floor(summary.FileDate), VehiclesTable.get()))
        return false;
    // Reached only after a successful decode, so an unreadable image leaves the drivers untouched.
    if (DriversTable)
        DriversTable->AddFromCardFile(summary);
    return true;
}

void TCFileTable::CollectOutdated(std::vector<const TCFileData*>* list, double cutOff) const {
    if (list == nullptr)
        return;
    ForEach([&](const TCFileData& summary) {
        // A summary with neither date is never listed, and a date equal to the cut-off is not
        // outdated. The pointers refer to the visited summaries themselves, so they must not
        // outlive them.
        const double date = summary.DownloadDate != 0 ? summary.DownloadDate : summary.LastActivity;
        if (date != 0 && date < cutOff)
            list->push_back(&summary);
    });
}

} // namespace qelm
