/*
 * Supplies what the shared file catalogue needs to know about vehicle unit files: their folder,
 * the form of a catalogue element, and how a file is decoded and handed to its vehicle. A summary
 * read back from the catalogue goes through ReadElement and HandToOwner, while a new or changed
 * file goes through DecodeImage, which also passes card holders to the drivers table and the file
 * to the vehicles table. Both tables are reached through their global pointers and are skipped
 * while they do not exist.
 */
#include "archive/mfile_table.h"

#include "acquisition/vu_file_summary.h"
#include "archive/drivers_table.h"
#include "archive/vehicles_table.h"
#include "startup/code_pages.h"
#include "startup/code_tables.h"
#include "startup/settings.h"

namespace qelm {

std::unique_ptr<TMFileTable> MFileTable;

namespace {

// Card holders found in a vehicle unit file go to the drivers table.
class TDriversTableSink : public TVuCardHolderSink {
public:
    void AddFromVehicleUnit(const std::string& driverKey, const TCardIWRecord& holder,
                            const std::string& vehicleKey, double inserted, double withdrawn) override {
        if (DriversTable)
            DriversTable->AddFromVehicleUnit(driverKey, holder, vehicleKey, inserted, withdrawn);
    }
};

} // namespace

// The paths are computed here and not in the base constructor, where the override of
// SettingsFolder could not be reached yet.
TMFileTable::TMFileTable() : TFileCatalogue("mfiles", "MF.zqdb") {
    ComputePaths();
}

std::string TMFileTable::SettingsFolder() const {
    return Settings ? Settings->MFilesPath() : std::string();
}

// The element names must match those in WriteElement. The vehicle key is not stored but derived
// again from nation, registration and code page, so these three have to be read before it.
void TMFileTable::ReadElement(const TCatalogueElement& element, TMFileData& summary) const {
    summary.FileSize = element.Int("fs");
    summary.FileDate = element.Date("fd");
    summary.FirstRecord = element.Date("fr");
    summary.LastRecord = element.Date("lr");
    summary.Registration = element.Text("rn");
    summary.RegistrationCodePage = static_cast<int>(element.Int("rc"));
    summary.RegistrationNation = static_cast<int>(element.Int("rs"));
    summary.CompanyName = element.Text("cn");
    summary.CompanyNameCodePage = static_cast<int>(element.Int("cc"));
    summary.DownloadTime = element.Date("ct");
    // The same key as the summary reader and the card files give.
    summary.VehicleKey = NationKeyNoSpaces(
        summary.RegistrationNation, TachoTextToUtf8(summary.Registration, summary.RegistrationCodePage));
}

TCatalogueElement TMFileTable::WriteElement(const TMFileData& summary) const {
    TCatalogueElement element;
    element.Add("fn", summary.FileName);
    element.Add("fs", summary.FileSize);
    element.AddDate("fd", summary.FileDate);
    element.Add("rn", summary.Registration);
    element.Add("rc", summary.RegistrationCodePage);
    element.Add("rs", summary.RegistrationNation);
    // From here on a field is written only when it holds something.
    if (summary.FirstRecord != 0)
        element.AddDate("fr", summary.FirstRecord);
    if (summary.LastRecord != 0)
        element.AddDate("lr", summary.LastRecord);
    if (!summary.CompanyName.empty())
        element.Add("cn", summary.CompanyName);
    if (summary.CompanyNameCodePage != 0)
        element.Add("cc", summary.CompanyNameCodePage);
    if (summary.DownloadTime != 0)
        element.AddDate("ct", summary.DownloadTime);
    return element;
}

bool TMFileTable::HandToOwner(const TMFileData& summary) {
    // Without a vehicles table the file counts as one of an unknown vehicle. The cast drops the
    // time of day and keeps the day number of the last record.
    return VehiclesTable && VehiclesTable->AddMFile(summary.VehicleKey, summary.FileName,
                                                    static_cast<int>(summary.LastRecord), summary.Drivers);
}

bool TMFileTable::DecodeImage(std::span<const std::uint8_t> image, TMFileData& summary) {
    TDriversTableSink drivers;
    // The vehicles table hears of the file only after the summary was read in full.
    if (!ReadVuFileSummary(image, summary, &drivers))
        return false;
    if (VehiclesTable)
        VehiclesTable->AddFromVehicleUnitFile(summary);
    return true;
}

// Adds to what the list already holds. The pointers refer to the catalogue's own summaries and
// hold only while these stay in it. A summary with a download time of 0 lies before every positive
// cut-off and is taken too.
void TMFileTable::CollectOutdated(std::vector<const TMFileData*>* list, double cutOff) const {
    if (list == nullptr)
        return;
    ForEach([&](const TMFileData& summary) {
        if (summary.LastRecord > 0 && summary.DownloadTime < cutOff)
            list->push_back(&summary);
    });
}

} // namespace qelm
