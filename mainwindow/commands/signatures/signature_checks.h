#pragma once
// The signature checks of the archived files of the master records and of files chosen on disk,
// each file under the window's progress panel, then the result. Names are catalogue names of the
// card or vehicle unit folder, paths are full. The window shows the progress and mails files
// through TSignatureChecksUi; the error list is a hook of the main window.

#include "acquisition/signature_check.h"
#include "archive/archived_file.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

class QWidget;

namespace qelm {

class TKuvoListView;
class TMenuEntryS;
class TMenuItem;
class TXPExActionMenu;

// What the checks need of the window they run over.
class TSignatureChecksUi {
public:
    virtual ~TSignatureChecksUi() = default;
    // The window, disabled while a check runs.
    virtual QWidget* Owner() = 0;
    virtual void ShowProgressPanel(const std::string& caption) = 0;
    virtual void HideProgressPanel() = 0;
    virtual void SetProgressMax(int max) = 0;
    virtual void SetProgressPosition(int position) = 0;
    virtual void SetProgressText(const std::string& text) = 0;
    virtual void MailCardFiles(const std::vector<std::string>& paths) = 0;
};

// The tool entries and menu items that start the checks; an entry's drop-down is its menu.
struct TSignatureCommands {
    TMenuEntryS* Drivers;
    TXPExActionMenu* DriverMenu;
    TMenuEntryS* Vehicles;
    TXPExActionMenu* VehicleMenu;
    TMenuItem* SelectedDriver;
    TMenuItem* AllDrivers;
    TMenuItem* DriverAnyFile;
    TMenuItem* SelectedVehicle;
    TMenuItem* AllVehicles;
    TMenuItem* VehicleAnyFile;
};

class TSignatureChecks {
public:
    TSignatureChecks(TSignatureChecksUi& ui, TKuvoListView& drivers, TKuvoListView& vehicles)
        : FUi(ui), FDrivers(drivers), FVehicles(vehicles) {}

    void WireCommands(const TSignatureCommands& commands);
    // The files of every row of the active list, or of the selected one.
    void CheckDriverSignatures(bool all);
    void CheckVehicleSignatures(bool all);
    void CheckCardFileSignatures(const std::vector<std::string>& names);
    void CheckVuFileSignatures(const std::vector<std::string>& names);
    void CheckFileSignatures(const std::vector<std::string>& paths);
    // The file dialog for any download files, started in the folder chosen last, then their check.
    void CheckChosenFileSignatures();
    void ShowSignatureResult(const TErrorList& problems, int fileCount);

    // The root key the checks trust; tests set a test root.
    std::vector<std::uint8_t> SignatureRootKey = EuropeanRootKey();
    // Reads a checked file whole; a file that cannot be read gives no bytes.
    std::function<std::vector<std::uint8_t>(const std::string& path)> ReadCheckedFile;

private:
    using TCheck = std::function<void(std::span<const std::uint8_t> image, const std::string& path,
                                      TErrorList& problems)>;
    // The check of each file under the progress panel, then the result.
    void CheckSignaturesOf(const std::vector<std::string>& paths, const TCheck& check);
    void CheckEachFile(const std::vector<std::string>& paths, const TCheck& check, TErrorList& problems);
    // The catalogued files of the rows: all rows, or the selected one.
    template <class TRecord>
    std::vector<std::string> RecordFiles(TKuvoListView& list, bool all, int noSelectionText,
                                         const std::function<TRecord*(const std::string& key)>& find,
                                         std::vector<TArchivedFile> TRecord::*files);

    TSignatureChecksUi& FUi;
    TKuvoListView& FDrivers;
    TKuvoListView& FVehicles;
};

} // namespace qelm
