#pragma once

// The archived attestations of activities: one list per driver, kept in one file per driver in
// the attestations folder, and all lists by driver key.

#include "archive/attest_data.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qelm {

class TAttestList {
public:
    explicit TAttestList(std::string driverKey) : DriverKey(std::move(driverKey)) {}

    void Add(std::unique_ptr<TAttestData> attestation);
    // Takes the attestation out of the list and hands it back; none when it was not there.
    std::unique_ptr<TAttestData> Remove(const TAttestData* attestation);
    // Puts an attestation back where it was taken out.
    void Insert(std::size_t index, std::unique_ptr<TAttestData> attestation);
    TAttestData* FindById(std::string_view id) const;
    // The first attestation whose period touches or overlaps from..to.
    TAttestData* FindOverlapping(double from, double to) const;
    // Writes the driver's file when modified; an empty list leaves no file. False when the main
    // file could not be written.
    bool Save();

    const std::vector<std::unique_ptr<TAttestData>>& Attestations() const { return FAttestations; }

    std::string DriverKey;
    bool Modified = false;

private:
    std::vector<std::unique_ptr<TAttestData>> FAttestations;
};

class TAttestsTable {
public:
    void Reload();
    void Clear();
    TAttestList* FindList(std::string_view driverKey) const;
    int CountFor(std::string_view driverKey) const;
    // The driver's list takes the attestation and is saved.
    void Add(const std::string& driverKey, std::unique_ptr<TAttestData> attestation);
    // Takes the attestation out of the driver's list, saves the list and hands the attestation back;
    // none when the driver has no list or the list did not hold it. When the list cannot be saved,
    // the attestation stays in the list and none is handed back, for the next start would bring it
    // back anyway.
    std::unique_ptr<TAttestData> Delete(std::string_view driverKey, const TAttestData* attestation);
    TAttestData* Find(std::string_view driverKey, std::string_view id) const;
    // Every attestation file of the attestations folder; progress in percent, 100 last.
    void LoadAll();
    // The blocks of one file; each goes to the list of its header's driver.
    void LoadFromLines(const std::vector<std::string>& lines);

    std::function<void(int percent)> OnLoadProgress;

private:
    TAttestList& ListOf(const std::string& driverKey);

    std::map<std::string, std::unique_ptr<TAttestList>, std::less<>> FLists;
};

// The one table, created by the data provider.
extern std::unique_ptr<TAttestsTable> AttestsTable;

} // namespace qelm
