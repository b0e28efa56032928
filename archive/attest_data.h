#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qelm {

// One archived attestation of activities. Dates are date-times, 0 meaning not set.
struct TAttestData {
    TAttestData() = default;
    // A new attestation of the driver, its id made of the key and the current time.
    explicit TAttestData(std::string driverKey);

    // All fields back to the values of a new attestation; the driver key and the id stay.
    void Clear();
    // One value of the attestation file; unknown keys and malformed numbers are ignored.
    void SetValue(std::string_view key, std::string_view value);
    // Appends the attestation's block, its header line first.
    void WriteLines(std::vector<std::string>& lines) const;

    std::string Id; // driver key and creation time "yymmddhhnnsszzz"
    std::string DriverKey;
    double CreatedOn = 0;
    std::uint8_t EuForm = 1;
    std::uint8_t CurrentLayout = 0;
    std::string CompanyName;
    std::string CompanyStreet;
    std::string CompanyPostCode;
    std::string CompanyCity;
    std::string CompanyCountry;
    std::string CompanyPhone;
    std::string CompanyFax;
    std::string CompanyEmail;
    std::string SignerName;
    std::string SignerPosition;
    std::string DriverFirstNames;
    std::string DriverSurname;
    double DriverBirthDate = 0;
    std::string DriverLicenceNumber;
    double DriverEntryDate = 0;
    // 0 sick leave, 1 vacation, 2 vehicle exempted, 3 other activities, 4 holiday or rest, 5 availability.
    std::int32_t ActivityKind = 0;
    std::string ActivityText;
    double PeriodFrom = 0;
    double PeriodTo = 0;
    std::uint8_t FlagR = 1;
    std::uint32_t Languages = 0; // bit i for the i-th printing language
    std::uint8_t FlagU = 0;
};

} // namespace qelm
