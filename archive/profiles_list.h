#pragma once

// All evaluation profiles, in the order of the profile file "prf.zqdb" of the data folder. The
// profile with id 1, "[DEFAULT]", always exists once the list was loaded.

#include "archive/profiles_data.h"
#include "platform/rtl/string_list.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qelm {

class TProfilesList {
public:
    static constexpr const char* ProfileFileName = "prf.zqdb";
    static constexpr const char* DefaultName = "[DEFAULT]";

    void Reload();
    void LoadFile();
    // Writes the file of the first data folder, and of the second when DoubleSave is on, when
    // something changed.
    void Save();

    TProfilesData* FindById(int id) const;
    TProfilesData* FindByName(std::string_view name) const;
    TProfilesData& DefaultProfile();
    TProfilesData* AddProfile(std::string_view name);
    bool DeleteProfile(int id);
    bool ResetToDefault();
    bool NameExists(std::string_view name) const { return FindByName(name) != nullptr; }
    bool IdExists(int id) const { return FindById(id) != nullptr; }
    int NextId() { return ++LastId; }
    void EnsureDefault();
    void FillNames(TStringList<TProfilesData>& names) const;
    // Drops the last profile of the list unless its id, name and limits are valid.
    void ValidateLast();

    std::vector<std::unique_ptr<TProfilesData>> Profiles;
    bool Modified = false;
    int LastId = 1;

private:
    // Appends the profiles of the file's lines; false when a line is damaged, a profile was
    // dropped, there is none, or the file ends before its last profile or its count of them.
    bool ReadLines(const std::vector<std::string>& lines);
    // The last load dropped profiles of the file: the first save keeps the old file.
    bool FLoadedDamaged = false;
};

// The one list, created by the data provider.
extern std::unique_ptr<TProfilesList> ProfilesList;

} // namespace qelm
