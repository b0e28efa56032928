#pragma once

// Reads the tachograph application of a first-generation driver card through a PC/SC reader,
// has the card sign each signed EF, and turns what it read into a card download file under its
// archive file name. Lives for one card read on the main thread, inside the reader's transaction.

#include "acquisition/pcsc_card.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace qelm {

// The capacity of the buffer that the image is built into.
inline constexpr std::size_t kCardImageBufferSize = 60001;

class TArchiveFile : public TCardFile {
public:
    explicit TArchiveFile(TPCSCCard& card);

    void InitSizes();
    bool ReadCardBasics();
    bool ReadSizes();
    bool ReadApplicationData();
    // Writes the moment of the download (a local date-time) into EF 050E. It marks the card as
    // downloaded, so the caller writes it only once the image has been checked and saved.
    void WriteDownloadDate(double localDateTime);

    bool ReadIcc();
    bool ReadIc();
    bool ReadCardCertificate();
    bool ReadCaCertificate();
    bool ReadApplicationIdentification();
    bool ReadIdentification();
    bool ReadDrivingLicenceInfo();
    bool ReadEventsData();
    bool ReadFaultsData();
    bool ReadDriverActivityData();
    bool ReadVehiclesUsed();
    bool ReadPlaces();
    bool ReadControlActivityData();
    bool ReadSpecificConditions();

    void DriverKey(std::string& key) const;
    void HolderName(std::string& name) const;
    // The archive name by the setting FileExtension at the present moment.
    void BuildFileName(std::string& name) const;
    // The archive name by a given scheme ("C1B", "TGD" or any other extension) and moment.
    std::string BuildFileName(const std::string& extension, double moment) const;
    // False (nothing written) without room for at least 30000 bytes; `length` gives the bytes written.
    bool BuildImage(std::span<std::uint8_t> buffer, std::size_t& length) const;
    // Replaces any file of that name in the folder; false when the name would leave the folder or
    // the file cannot be written whole.
    bool SaveToFile(const std::string& folder, const std::string& fileName) const;

    std::size_t Size(std::uint16_t fid) const;
    bool Present(std::uint16_t fid) const;
    std::span<const std::uint8_t> Data(std::uint16_t fid) const;

    std::size_t SignedTotal = 0;
    std::size_t BytesDone = 0;
    // Bytes done, size of the EF about to be read, signed total.
    std::function<void(std::size_t done, std::size_t size, std::size_t total)> OnFileProgress;

private:
    struct TEf {
        std::uint16_t Fid;
        std::size_t Size;
        std::vector<std::uint8_t> Buffer; // zero-filled to its capacity
        bool Signed;
        bool Present = false;
        std::array<std::uint8_t, 128> Signature{};
    };

    TEf& Ef(std::uint16_t fid);
    const TEf* FindEf(std::uint16_t fid) const;
    bool ReadUnsigned(std::uint16_t fid, const std::string& dfName);
    bool ReadSigned(std::uint16_t fid);
    void ReportDone(std::size_t size, const std::function<void(int)>& handler);
    std::string Text(std::size_t from, std::size_t length) const;

    std::vector<TEf> FEfs;
};

} // namespace qelm
