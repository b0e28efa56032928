#pragma once

#include "acquisition/card_activity.h"
#include "acquisition/file_records.h"

#include <cstdint>
#include <span>
#include <string>

namespace qelm {

// Receives each vehicles-used record of a card read by the summary; the vehicles
// table takes them in. The registration is in the card's code page.
class TCardVehicleSink {
public:
    virtual ~TCardVehicleSink() = default;
    virtual void AddFromCard(const std::string& vehicleKey, int nation, int codePage,
                             const std::string& registration, const std::string& driverKey, double firstUse,
                             double lastUse) = 0;
};

// Copies every known EF of a card image into a new `details`. True, and
// `details.Valid`, when the image is well formed and holds EFs 0501, 0520, 0502,
// 0503, 0504 and 0505.
bool DecodeCardFile(std::span<const std::uint8_t> image, TCFileDetailsRaw& details);

// The same, but stops after EF 0504; true when that EF was reached.
bool DecodeCardActivityFile(std::span<const std::uint8_t> image, TCFileDetailsRaw& details);

// Fills the catalogue summary of a card image. `nameDate` is the download date
// from the archive file name, `fileDate` the file's day; either may be 0. True
// when the driver key has 18 characters. `vehicles` may be absent.
bool ReadCardFileSummary(std::span<const std::uint8_t> image, TCFileData& data, double nameDate,
                         double fileDate, TCardVehicleSink* vehicles = nullptr);

// Fills `data.Vehicles` and `data.VehicleUses` from EFs 0501 and 0505 and hands
// every used vehicle to `vehicles` when given.
void ReadCardVehiclesUsed(TCFileData& data, std::span<const std::uint8_t> applicationIdentification,
                          std::span<const std::uint8_t> vehiclesUsed, TCardVehicleSink* vehicles = nullptr);

} // namespace qelm
