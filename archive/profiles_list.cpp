/*
 * Loads, checks, changes and saves the list of evaluation profiles. Loading turns the file's lines
 * into profiles, drops those with limits out of range, makes sure that id 1 exists and writes the
 * result back if that changed the list. Two flags link the steps: Modified lets Save write at all,
 * and FLoadedDamaged makes it copy the old file aside before replacing it. DeleteProfile saves at
 * once, while AddProfile and ResetToDefault only mark the list, so their change reaches the file
 * with the next Save.
 */
#include "archive/profiles_list.h"

#include "archive/catalogue_folder.h"
#include "archive/record_file.h"
#include "archive/save_failures.h"
#include "platform/rtl/strings.h"
#include "startup/damaged_files.h"
#include "startup/settings.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <set>

namespace qelm {

std::unique_ptr<TProfilesList> ProfilesList;

namespace {

// Multiples are counted from 0, not from low; this agrees here because each lower limit passed is
// itself a multiple of 30.
bool InSteps(int value, int low, int high, int step) {
    return value >= low && value <= high && value % step == 0;
}

// In clock terms: 7 to 12 hours of daily work, a night that starts from 20:00 to 24:00 and ends
// from 04:00 to 08:00. A MaxDailyWork of 615 lies in range but fails, as 615 % 30 is 15; a
// NightMinimum of 1 is the one value accepted off the half-hour steps.
bool IsValid(const TProfilesData& p) {
    return p.Id > 0 && !p.Name.empty() && p.AverageWeeks >= 16 && p.AverageWeeks <= 26 &&
           InSteps(p.MaxDailyWork, 420, 720, 30) && InSteps(p.NightFrom, 1200, 1440, 30) &&
           InSteps(p.NightTo, 240, 480, 30) && p.NightMinimum >= 0 && p.NightMinimum <= 240 &&
           (p.NightMinimum == 1 || p.NightMinimum % 30 == 0);
}

// Before the first profile, where readers skip it: the number of profiles the file was written
// with, so that a file cut between two profiles shows as cut.
constexpr std::string_view CountKey = "cnt";

// The keys every profile is written with; a file cut at a line end lacks some in its last.
std::set<std::string> WrittenKeys() {
    std::vector<std::string> lines;
    TProfilesData().WriteLines(lines);
    std::set<std::string> keys;
    for (std::size_t i = 1; i < lines.size(); ++i)
        keys.insert(lines[i].substr(0, 3));
    return keys;
}

} // namespace

void TProfilesList::Reload() {
    Profiles.clear();
    LoadFile();
}

void TProfilesList::LoadFile() {
    Profiles.clear();
    const std::string file = Settings->DataPath() + ProfileFileName;
    std::vector<std::string> lines;
    std::error_code error;
    // A missing file is not damage: nothing is reported and the list starts with the default
    // profile alone.
    const bool present = std::filesystem::exists(file, error);
    const bool read = present && ReadFileLines(file, lines);
    const bool whole = read && ReadLines(lines);
    FLoadedDamaged = present && !whole;
    if (FLoadedDamaged)
        ReportDamagedFile(file, TDamagedFileKind::ReadInPart);
    // Must come before Save, so that an added default reaches the file in the same write.
    EnsureDefault();
    Save();
}

bool TProfilesList::ReadLines(const std::vector<std::string>& lines) {
    TProfilesData* current = nullptr;
    std::size_t markers = 0;
    std::optional<int> written;
    std::set<std::string> keysOfLast;
    bool sound = true;
    for (const std::string& line : lines) {
        if (line.empty())
            continue;
        if (line == "<PROFILE>") {
            // A marker ends the profile before it, whose values are complete only now. At the
            // first marker the list is still empty and nothing happens.
            ValidateLast();
            Profiles.push_back(std::make_unique<TProfilesData>());
            current = Profiles.back().get();
            ++markers;
            keysOfLast.clear();
        } else if (line.size() >= 4 && line[3] == ':') {
            const std::string key = LowerCase(line.substr(0, 3));
            const std::string value = Trim(std::string_view(line).substr(4));
            // Noted before the value is looked at, so a key with an empty value still counts as
            // written.
            keysOfLast.insert(key);
            if (!current && key == CountKey)
                written = TryStrToInt(value);
            else if (current && !value.empty())
                current->SetValue(key, value);
        } else {
            // Maybe a damaged "<PROFILE>": what follows belongs to a profile that was lost, and
            // must not overwrite the one before.
            current = nullptr;
            sound = false;
        }
    }
    // No marker follows the last profile, so it is checked here.
    ValidateLast();
    static const std::set<std::string> allKeys = WrittenKeys();
    const bool lastWhole =
        std::includes(keysOfLast.begin(), keysOfLast.end(), allKeys.begin(), allKeys.end());
    // A file without a readable count passes. With "cnt:3" and only two markers the file was cut
    // between profiles and counts as damaged.
    const bool allThere = !written || *written == static_cast<int>(markers);
    return sound && markers > 0 && Profiles.size() == markers && lastWhole && allThere;
}

void TProfilesList::ValidateLast() {
    if (Profiles.empty())
        return;
    const TProfilesData& last = *Profiles.back();
    if (IsValid(last)) {
        LastId = std::max(LastId, last.Id);
        return;
    }
    // Ends the object that `last` refers to. Setting Modified makes the next Save write the list
    // without it.
    Profiles.pop_back();
    Modified = true;
}

void TProfilesList::Save() {
    if (!Modified)
        return;
    std::vector<std::string> lines;
    // The count has to precede the profiles, because ReadLines takes it only while no profile is
    // open.
    AddValue(lines, CountKey, static_cast<std::int64_t>(Profiles.size()));
    for (const auto& profile : Profiles)
        profile->WriteLines(lines);
    const std::string text = JoinCrLf(lines);
    const std::string file = DataFile(Settings->DataPath(), ProfileFileName);
    const std::string mirror =
        Settings->DoubleSave ? DataFile(Settings->DataPath2(), ProfileFileName) : std::string();
    // The copies come before the write that replaces their source. If one fails, the old file
    // stays and Modified remains set, so a later Save tries again.
    if (FLoadedDamaged && !KeepDamagedCopies({file, mirror})) {
        ReportSaveFailure(Settings->DataPath(), ProfileFileName, errno);
        return;
    }
    // Cleared once the copies exist: another round would replace them with whatever the file holds
    // by then.
    FLoadedDamaged = false;
    if (!WriteArchiveFile(Settings->DataPath(), ProfileFileName, text)) {
        ReportSaveFailure(Settings->DataPath(), ProfileFileName, errno);
        return;
    }
    // The first folder decides. A failure in the second is reported but does not cause another try
    // until the list changes again.
    Modified = false;
    if (Settings->DoubleSave && !WriteArchiveFile(Settings->DataPath2(), ProfileFileName, text))
        ReportSaveFailure(Settings->DataPath2(), ProfileFileName, errno);
}

TProfilesData* TProfilesList::FindById(int id) const {
    for (const auto& profile : Profiles)
        if (profile->Id == id)
            return profile.get();
    return nullptr;
}

TProfilesData* TProfilesList::FindByName(std::string_view name) const {
    const std::string sought = LowerCase(name);
    for (const auto& profile : Profiles)
        if (LowerCase(profile->Name) == sought)
            return profile.get();
    return nullptr;
}

TProfilesData& TProfilesList::DefaultProfile() {
    // Makes the dereference below valid even on a list that was never loaded.
    EnsureDefault();
    return *FindById(1);
}

TProfilesData* TProfilesList::AddProfile(std::string_view name) {
    // Names are compared without regard to case, so a name differing only in case is refused too.
    if (NameExists(name))
        return nullptr;
    auto profile = std::make_unique<TProfilesData>();
    profile->Id = NextId();
    profile->Name = std::string(name);
    Profiles.push_back(std::move(profile));
    Modified = true;
    return Profiles.back().get();
}

bool TProfilesList::DeleteProfile(int id) {
    if (id == 1)
        return false;
    const auto found =
        std::find_if(Profiles.begin(), Profiles.end(), [id](const auto& p) { return p->Id == id; });
    if (found == Profiles.end())
        return false;
    Profiles.erase(found);
    Modified = true;
    Save();
    return true;
}

bool TProfilesList::ResetToDefault() {
    // Ends all profiles, so pointers to them become invalid. LastId keeps its value, and ids given
    // out before are not given again.
    Profiles.clear();
    EnsureDefault();
    Modified = true;
    return true;
}

void TProfilesList::EnsureDefault() {
    if (FindById(1))
        return;
    auto profile = std::make_unique<TProfilesData>();
    profile->Id = 1;
    profile->Name = DefaultName;
    Profiles.insert(Profiles.begin(), std::move(profile));
    Modified = true;
}

void TProfilesList::FillNames(TStringList<TProfilesData>& names) const {
    names.Clear();
    // The list keeps ownership; an entry's pointer is valid only until its profile is deleted or
    // the list is reloaded or reset.
    for (const auto& profile : Profiles)
        names.AddObject(profile->Name, profile.get());
}

} // namespace qelm
