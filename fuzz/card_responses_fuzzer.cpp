// The card's answers as the card reading takes them: a driver card served from a card download
// (see served_card.h, whose fault script follows the download's records) through a PC/SC library
// of the fuzzer's own, read whole as the card archiving reads it, built into its download image and
// named, its download date written; then the same answers to the licence token's commands.
#include "acquisition/archive_file.h"
#include "acquisition/pcsc.h"
#include "acquisition/pcsc_card.h"
#include "fuzz/fuzz_folder.h"
#include "fuzz/scripted_pcsc.h"
#include "fuzz/served_card.h"
#include "platform/threads/call_queue.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace qelm;

// The manager and its one reader live for the whole run: their watcher threads start only once.
TPCSC& Manager() {
    static TCallQueue calls;
    static TPCSC* pcsc = [] {
        auto* manager = new TPCSC(calls, QELM_FUZZ_PCSC_LIBRARY);
        manager->Readers.push_back(
            std::make_unique<TPCSCReader>(manager->Raw(), calls, fuzz::ScriptedReaderName));
        return manager;
    }();
    return *pcsc;
}

void ReadAsArchived(TPCSCReader& reader, TPCSCCard& card) {
    TArchiveFile file(card);
    reader.BeginTransaction();
    reader.ResetCard();
    const bool read = file.ReadCardBasics() && file.ReadSizes() && file.ReadApplicationData();
    reader.EndTransaction();
    if (!read)
        return;
    std::vector<std::uint8_t> image(kCardImageBufferSize);
    std::size_t length = 0;
    if (!file.BuildImage(image, length))
        return;
    std::string key, name;
    file.DriverKey(key);
    file.HolderName(name);
    file.BuildFileName(name);
    file.WriteDownloadDate(45000.5);
}

void ReadAsToken(TPCSCCard& card) {
    std::string uid, driver;
    if (card.GetUid(uid) && card.IsGenuineToken())
        card.ReadTokenDriver(driver);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TPCSC& pcsc = Manager();
    TPCSCReader* reader = pcsc.FindReader(fuzz::ScriptedReaderName);
    auto served = std::make_shared<fuzz::TServedCard>(std::span(data, size));
    fuzz::SetCardAnswerer([served](std::span<const std::uint8_t> command, std::vector<std::uint8_t>& answer) {
        return served->Answer(command, answer);
    });
    if (reader && reader->Connect(SCARD_SHARE_SHARED)) {
        TPCSCCard card(pcsc, reader->Name);
        ReadAsArchived(*reader, card);
        ReadAsToken(card);
        reader->Disconnect(SCARD_LEAVE_CARD);
    }
    fuzz::SetCardAnswerer(nullptr);
    return 0;
}
