#pragma once
// Licence checks exchanged with the terminal through the message folder, the token check at a
// reader of this program, and messages left for drivers without the composer. Nothing happens
// without a message folder. The window refreshes the driver's messages and times the reading of
// results through TLicenceChecksUi.

#include <string>

class QWidget;

namespace qelm {

class TDriverData;
class TDriverDetailsCaptionBar;
class TKuvoListView;
class TXeltStatusBar;

// What the checks need of the window they are on.
class TLicenceChecksUi {
public:
    virtual ~TLicenceChecksUi() = default;
    virtual QWidget* Owner() = 0;
    virtual std::string BranchName(const std::string& id) = 0;
    // The message list of that driver reads its folder again.
    virtual void DriverMessagesChanged(const std::string& driverKey) = 0;
    // The results of the terminal are read soon.
    virtual void ResultsWanted() = 0;
};

// The views that show a driver's check state.
struct TLicenceCheckViews {
    TKuvoListView* BranchDrivers;
    TDriverDetailsCaptionBar* DriverBar;
    // Counts the checks due.
    TXeltStatusBar* StatusBar;
};

class TLicenceChecks {
public:
    TLicenceChecks(TLicenceChecksUi& ui, const TLicenceCheckViews& views) : FUi(ui), FViews(views) {}

    void WriteDriverCheckFile(const std::string& driverId);
    // An empty id writes the files of all active drivers holding a token.
    void WriteDriverCheckFiles(const std::string& driverId);
    void ReadLicenseCheckResults();
    // True when the driver exists; a check day later than the last one is recorded.
    bool ApplyLicenseCheckResult(const std::string& driverId, double checkTime);
    // The token's check of today; true when the tag is the driver's.
    bool RecordTokenLicenseCheck(const std::string& driverId, const std::string& tokenTag);
    // Leaves the driver a message in its folder without any box; true when it was written.
    bool SendDriverMessage(const std::string& driverKey, const std::string& recipientName,
                           const std::string& subject, const std::string& body);
    // The licence half of a changed message folder: check files for all drivers, results read soon.
    void FolderChanged();
    // The rows and the caption bar that show the driver take its new state, the status bar the
    // checks due.
    void RefreshLicenceCheckViews(TDriverData& driver);

private:

    TLicenceChecksUi& FUi;
    TLicenceCheckViews FViews;
};

} // namespace qelm
