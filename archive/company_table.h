#pragma once

// The branches of the user's company, kept in the XML file "Cmp.zqdb" of the data folder and
// indexed by their ids ("FM" and six digits).

#include "archive/owned_tree.h"
#include "platform/rtl/string_list.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace qelm {

class TProfilesData;

// The values of a branch that its file holds.
struct TCompanyValues {
    std::string Id;
    int ProfileId = 1;
    std::string Name;
    std::string ShortName;
    std::string Street;
    std::string City;
    std::string PostCode;
    std::string Region;
    std::string Phone;
    std::string Fax;
    std::string Email;
    std::string ContactPerson;
    std::string ContactPosition;
    std::string Country;
    bool IsMain = false;
};

class TCompanyData : public TCompanyValues {
public:
    explicit TCompanyData(std::string id) { Id = std::move(id); }

    // The default profile for ids below 2, else the profile of that id or none.
    TProfilesData* Profile() const;
    int DriverCount() const { return DriverKeys.Count(); }
    int VehicleCount() const { return VehicleKeys.Count(); }

    // Filled by the drivers' and vehicles' branch setters; no node data.
    TAVLStringTree DriverKeys;
    TAVLStringTree VehicleKeys;
};

class TCompanyTable {
public:
    static constexpr const char* CompanyFileName = "Cmp.zqdb";

    TCompanyTable();

    void Reload();
    void Clear();
    TCompanyData* Find(std::string_view id) const { return Companies.Find(id); }
    int Count() const { return Companies.Count(); }
    // An id for a new branch that no branch holds, above the highest in use by the table, its
    // kept damaged copies and the drivers' and vehicles' records: the counter file may have been
    // lost or started again, and a damaged file may have lost branches.
    std::string NewCompanyId() const;
    // The table takes the record; a record the id held before is freed. Does not save.
    void Add(std::unique_ptr<TCompanyData> company);
    // Takes the id's record out of the table and hands it to the caller; nothing is saved.
    std::unique_ptr<TCompanyData> Delete(std::string_view id);
    bool Save() { return SaveAll(); }
    void ForEach();
    void FillNames(TStringList<TCompanyData>& names) const;
    TCompanyData* MainCompany();
    std::string MainCompanyName();
    std::string MainCompanyCountry();
    int CountWithProfile(int profileId) const;
    // Moves a driver's or vehicle's key from one branch's list to another's; an id the table does
    // not hold is passed over.
    void MoveMember(TAVLStringTree TCompanyData::*keys, const std::string& key, std::string_view oldId,
                    std::string_view newId) const;

    std::string CmpFile;
    std::string CmpFile2;
    std::int64_t CmpFileSize = 0;
    TOwnedStringTree<TCompanyData> Companies;
    TCompanyData* MainBranch = nullptr;

    std::function<void(TCompanyData&)> OnCompanyAdded;
    std::function<void(int percent, std::int64_t position)> OnLoadProgress;
    std::function<void(TCompanyData&, void* param)> OnEnumerate;

private:
    void ComputePaths();
    void LoadFile();
    // False when the XML is broken or a branch in it had to be skipped.
    bool ParseXml(const std::string& xml);
    bool SaveAll();
    std::string ToXml() const;
    int HighestIdInUse() const;
    bool WriteXmlFile(const std::string& xml);

    // The last load read the file only in part: the first save keeps the old file.
    bool FLoadedDamaged = false;
    std::string FLoadedFile;
};

// The one table, created by the data provider.
extern std::unique_ptr<TCompanyTable> CompanyTable;

// The profile a driver or vehicle works under: 1 the default, above 1 that profile, below 1 its
// branch's profile (the default where it has no branch).
TProfilesData* MemberProfile(int profileId, std::string_view companyId);

} // namespace qelm
