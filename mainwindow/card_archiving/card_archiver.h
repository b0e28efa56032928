#pragma once
// Archiving an inserted driver card on a reader already connected: the read into a download image
// under the progress panel, the archive decision, the signature check, the file in the card-file
// folders, the download time written back to the card and the send and print questions. It
// touches neither the main loop nor the lists: the result says what the window applies.

#include "mainwindow/card_archiving/card_archive_result.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace qelm {

class TArchiveFile;
class TCardArchiveUi;
class TDriverData;
class TDriversTable;
class TPCSC;
class TPCSCReader;
class TZeqAppSettings;

class TCardArchiver {
public:
    // `drivers` may be null before the master data are loaded; `now` is the read time's clock.
    TCardArchiver(TPCSC& pcsc, TZeqAppSettings& settings, std::function<TDriversTable*()> drivers,
                  std::function<double()> now);

    // Powers the card down at the end, also when a step raised.
    TCardArchiveResult Archive(TPCSCReader& reader, TCardArchiveUi& ui);
    // From the read's end to the last question: pulling the card cancels the open question.
    bool Busy() const { return FBusy; }

private:
    bool Read(TPCSCReader& reader, TArchiveFile& file, TCardArchiveUi& ui);
    void Store(TPCSCReader& reader, TArchiveFile& file, TCardArchiveUi& ui, TCardArchiveResult& result);
    bool SignaturesAccepted(std::span<const std::uint8_t> image, TCardArchiveUi& ui);
    std::string SaveImage(const TArchiveFile& file, TDriverData* driver, TCardArchiveUi& ui);
    void WriteDownloadTime(TPCSCReader& reader, TArchiveFile& file, double readTime);

    TPCSC& FPCSC;
    TZeqAppSettings& FSettings;
    std::function<TDriversTable*()> FDrivers;
    std::function<double()> FNow;
    bool FBusy = false;
};

} // namespace qelm
