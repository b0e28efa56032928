/*
 * Holds the company's branches, keyed by their eight-character ids, and reads and writes them as
 * one XML file with an optional mirror. Reload clears the table, works out the paths and parses
 * the first file it finds, falling back to the second. MainBranch points into the table, so
 * whatever removes or replaces an entry must keep it in step. Add and Delete change memory only;
 * SaveAll writes the file. A file read only in part is copied aside before the first write, and
 * its ids stay reserved.
 */
#include "archive/company_table.h"

#include "archive/drivers_table.h"
#include "archive/profiles_list.h"
#include "archive/record_file.h"
#include "archive/save_failures.h"
#include "archive/vehicles_table.h"
#include "platform/rtl/strings.h"
#include "startup/damaged_files.h"
#include "startup/file_tools.h"
#include "startup/settings.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace qelm {

std::unique_ptr<TCompanyTable> CompanyTable;

namespace {

constexpr std::string_view XmlDeclaration = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n";
// The first 19 characters of XmlDeclaration. The two must change together, or StartsAsXml rejects
// every file written.
constexpr std::string_view XmlStart = "<?xml version=\"1.0\"";
constexpr int WriteAttempts = 3;

// Only the first letter counts: "True" and "yes" are true, "1" and an empty text are false.
bool ReadsAsBoolean(std::string_view value) {
    return !value.empty() && (value[0] == 'T' || value[0] == 't' || value[0] == 'Y' || value[0] == 'y');
}

// A missing attribute gives an empty text, the same as an empty one.
std::string AttributeText(const pugi::xml_node& node, const char* name) {
    return Trim(node.attribute(name).as_string());
}

void SetAttribute(pugi::xml_node& node, const char* name, const std::string& value) {
    node.append_attribute(name).set_value(value.c_str());
}

// Leaving out an empty value loses nothing, since AttributeText reads a missing attribute as
// empty.
void SetOptional(pugi::xml_node& node, const char* name, const std::string& value) {
    if (!value.empty())
        SetAttribute(node, name, value);
}

// The number of an id "FM" and six digits; -1 for any other.
int BranchNumber(std::string_view id) {
    // "FM000123" gives 123; "FM123" is too short and "fm000123" has the wrong case, so both give
    // -1.
    if (id.size() != 8 || !id.starts_with("FM") ||
        id.find_first_not_of("0123456789", 2) != std::string_view::npos)
        return -1;
    return StrToIntDef(std::string(id.substr(2)), -1);
}

// The highest branch number an attribute id="FM…" of the file names, however little of it parses.
int HighestNamedIn(const std::string& file) {
    std::string text;
    if (file.empty() || !ReadFileText(file, text))
        return -1;
    // Searches the raw text instead of parsing it, so ids behind a break in the XML are found too.
    // Other attributes whose names end in "id" also match, but BranchNumber turns away values of
    // another form.
    constexpr std::string_view Attribute = "id=\"";
    int highest = -1;
    for (std::size_t at = text.find(Attribute); at != std::string::npos; at = text.find(Attribute, at + 1))
        highest = std::max(highest, BranchNumber(std::string_view(text).substr(at + Attribute.size(), 8)));
    return highest;
}

bool StartsAsXml(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::string head(XmlStart.size(), '\0');
    // A file shorter than the expected start makes the read fail and so counts as not XML.
    return in.read(head.data(), static_cast<std::streamsize>(head.size())) && head == XmlStart;
}

} // namespace

TProfilesData* TCompanyData::Profile() const {
    if (!ProfilesList)
        return nullptr;
    // 0 and 1 both mean the default profile for a branch. For a member they differ, see
    // MemberProfile.
    return ProfileId < 2 ? &ProfilesList->DefaultProfile() : ProfilesList->FindById(ProfileId);
}

TProfilesData* MemberProfile(int profileId, std::string_view companyId) {
    if (!ProfilesList)
        return nullptr;
    if (profileId == 1)
        return &ProfilesList->DefaultProfile();
    if (profileId > 1)
        return ProfilesList->FindById(profileId);
    // A member with profile 0 takes the profile of its branch, so in a branch with profile 5 it
    // gets 5, while a member with profile 1 gets the default. An unknown branch also leads to the
    // default.
    const TCompanyData* branch = CompanyTable ? CompanyTable->Find(companyId) : nullptr;
    return branch ? branch->Profile() : &ProfilesList->DefaultProfile();
}

TCompanyTable::TCompanyTable() {
    // Only the paths are set here; the table stays empty until Reload. Settings must already
    // exist.
    ComputePaths();
}

void TCompanyTable::ComputePaths() {
    // An empty path stands for a folder that is not set, and the code below tests for it before
    // using the file.
    CmpFile = Settings->DataPath().empty() ? std::string() : Settings->DataPath() + CompanyFileName;
    CmpFile2 = Settings->DataPath2().empty() ? std::string() : Settings->DataPath2() + CompanyFileName;
}

void TCompanyTable::Reload() {
    Clear();
    ComputePaths();
    LoadFile();
}

void TCompanyTable::Clear() {
    Companies.Clear();
    // The branch it points to has just gone with the table.
    MainBranch = nullptr;
    CmpFileSize = 0;
}

void TCompanyTable::LoadFile() {
    std::string xml;
    const std::string* chosen = nullptr;
    std::error_code error;
    // The mirror is used only when the main file does not exist. A main file that is there but
    // damaged is still the one read and reported.
    if (!CmpFile.empty() && std::filesystem::is_regular_file(CmpFile, error))
        chosen = &CmpFile;
    else if (!CmpFile2.empty() && std::filesystem::is_regular_file(CmpFile2, error))
        chosen = &CmpFile2;
    const bool read = chosen && ReadFileText(*chosen, xml);
    if (read) {
        CmpFileSize = static_cast<std::int64_t>(xml.size());
        if (OnLoadProgress)
            OnLoadProgress(100, CmpFileSize);
    } else {
        xml.clear();
        CmpFileSize = 0;
    }
    // Parsing runs even without any text, so the table is emptied in every case. Empty text is not
    // whole XML, but without a chosen file that does not count as damage.
    const bool whole = ParseXml(xml);
    FLoadedDamaged = chosen && (!read || !whole);
    FLoadedFile = chosen ? *chosen : std::string();
    if (FLoadedDamaged)
        ReportDamagedFile(*chosen, TDamagedFileKind::ReadInPart);
}

bool TCompanyTable::ParseXml(const std::string& xml) {
    Companies.Clear();
    MainBranch = nullptr;
    pugi::xml_document document;
    // The declaration names windows-1252, but the values are the UTF-8 bytes the program held.
    bool whole = document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    TCompanyData* first = nullptr;
    for (pugi::xml_node node : document.document_element().children()) {
        if (!SameText(node.name(), "Company"))
            continue;
        std::string id = AttributeText(node, "id");
        // Of two branches with the same id the first stays. The skipped one makes the file count
        // as damaged, so a copy is kept before a save would lose it.
        if (id.size() != 8 || Companies.Contains(id)) {
            whole = false;
            continue;
        }
        auto company = std::make_unique<TCompanyData>(id);
        company->ProfileId = StrToIntDef(AttributeText(node, "pi"), 0);
        company->Name = AttributeText(node, "cn");
        company->ShortName = AttributeText(node, "ck");
        company->Street = AttributeText(node, "st");
        company->City = AttributeText(node, "ct");
        company->PostCode = AttributeText(node, "zp");
        company->Region = AttributeText(node, "rg");
        company->Phone = AttributeText(node, "tl");
        company->Fax = AttributeText(node, "fx");
        company->Email = AttributeText(node, "em");
        company->ContactPerson = AttributeText(node, "pn");
        company->ContactPosition = AttributeText(node, "ps");
        company->Country = AttributeText(node, "cy");
        // Only the first branch marked as main is accepted; later marks are ignored.
        company->IsMain = !MainBranch && ReadsAsBoolean(AttributeText(node, "pb"));
        TCompanyData* added = Companies.Insert(id, std::move(company));
        if (added->IsMain)
            MainBranch = added;
        if (!first)
            first = added;
        if (OnCompanyAdded)
            OnCompanyAdded(*added);
    }
    // Without a mark the first branch of the document becomes the main one, and the next save
    // marks it.
    if (!MainBranch)
        MainBranch = first;
    return whole;
}

// A branch the file lost may live on in its kept copy and in its drivers' and vehicles' records:
// its id must not be handed out again, or its staff would join the new branch.
int TCompanyTable::HighestIdInUse() const {
    // -1 stands for no numbered branch at all, which makes NewCompanyId start from 0.
    int highest = -1;
    Companies.ForEach(
        [&](const std::string& id, const TCompanyData&) { highest = std::max(highest, BranchNumber(id)); });
    if (DriversTable)
        DriversTable->ForEach([&](const TDriverData& driver) {
            highest = std::max(highest, BranchNumber(driver.CompanyId()));
        });
    if (VehiclesTable)
        VehiclesTable->ForEach([&](const TVehicleData& vehicle) {
            highest = std::max(highest, BranchNumber(vehicle.CompanyId()));
        });
    // These are the copies kept before a damaged file was overwritten.
    for (const std::string& file : {CmpFile, CmpFile2})
        if (!file.empty())
            highest = std::max(highest, HighestNamedIn(file + ".damaged"));
    // Until the first save there may be no copy yet, so the damaged file itself is searched.
    if (FLoadedDamaged)
        highest = std::max(highest, HighestNamedIn(FLoadedFile));
    return highest;
}

std::string TCompanyTable::NewCompanyId() const {
    // If FM000007 is the highest id anywhere, 8 is passed on. The loop then asks for further ids
    // as long as the table already has the one returned.
    const int highest = HighestIdInUse();
    std::string id = Settings->NewCompanyId(highest + 1);
    while (Find(id))
        id = Settings->NewCompanyId();
    return id;
}

void TCompanyTable::Add(std::unique_ptr<TCompanyData> company) {
    if (!company)
        return;
    // The id is copied first because the company is moved away below.
    const std::string id = company->Id;
    TCompanyData* previous = Companies.Find(id);
    // The entry about to be replaced may be the main branch, and the pointer must not outlive it.
    // The newcomer is not made main here; MainCompany does that later if its IsMain is set.
    if (previous == MainBranch && previous != company.get())
        MainBranch = nullptr;
    TCompanyData* added = Companies.Replace(id, std::move(company));
    if (OnCompanyAdded)
        OnCompanyAdded(*added);
}

std::string TCompanyTable::ToXml() const {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("Company");
    Companies.ForEach([&](const std::string&, const TCompanyData& c) {
        pugi::xml_node node = root.append_child("Company");
        // The attributes set without a test are written even when empty; the others appear only
        // with a value.
        SetAttribute(node, "pi", IntToStr(c.ProfileId));
        SetAttribute(node, "id", c.Id);
        SetAttribute(node, "cn", c.Name);
        SetOptional(node, "ck", c.ShortName);
        SetOptional(node, "st", c.Street);
        SetAttribute(node, "ct", c.City);
        SetOptional(node, "zp", c.PostCode);
        SetOptional(node, "rg", c.Region);
        SetOptional(node, "tl", c.Phone);
        SetOptional(node, "fx", c.Fax);
        SetOptional(node, "em", c.Email);
        SetOptional(node, "pn", c.ContactPerson);
        SetOptional(node, "ps", c.ContactPosition);
        SetAttribute(node, "cy", c.Country);
        // The mark follows the MainBranch pointer and not IsMain, so at most one branch is written
        // as main.
        SetAttribute(node, "pb", &c == MainBranch ? "True" : "False");
    });
    std::ostringstream out;
    out << XmlDeclaration;
    // The declaration is already in the stream, so pugixml must not add its own.
    document.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return out.str();
}

bool TCompanyTable::SaveAll() {
    return WriteXmlFile(ToXml());
}

// The caller becomes the owner of the branch removed. Its drivers and vehicles are not touched
// here.
std::unique_ptr<TCompanyData> TCompanyTable::Delete(std::string_view id) {
    std::unique_ptr<TCompanyData> taken = Companies.Take(id);
    if (taken && taken.get() == MainBranch)
        MainBranch = nullptr;
    return taken;
}

bool TCompanyTable::WriteXmlFile(const std::string& xml) {
    const bool mirrored = Settings->DoubleSave && !CmpFile2.empty();
    const std::string folder = ExtractFilePath(CmpFile);
    // The copies must exist before anything is overwritten. If they cannot be made, nothing is
    // written and the flag stays, so the next save tries again.
    if (FLoadedDamaged && !KeepDamagedCopies({CmpFile, mirrored ? CmpFile2 : std::string()})) {
        ReportSaveFailure(folder, CompanyFileName, errno);
        return false;
    }
    FLoadedDamaged = false;
    bool written = false;
    // Each attempt has its start checked by StartsAsXml. Without a data folder nothing is written
    // and the result is false.
    for (int attempt = 0; attempt < WriteAttempts && !written && !folder.empty(); ++attempt)
        written = WriteArchiveFile(folder, CompanyFileName, xml, StartsAsXml);
    if (!written && !folder.empty())
        ReportSaveFailure(folder, CompanyFileName, errno);
    std::error_code error;
    const std::string folder2 = ExtractFilePath(CmpFile2);
    // The mirror gets one attempt, and only if its folder exists. Its failure is reported but does
    // not change the result.
    if (mirrored && std::filesystem::is_directory(folder2, error) &&
        !WriteArchiveFile(folder2, CompanyFileName, xml))
        ReportSaveFailure(folder2, CompanyFileName, errno);
    return written;
}

void TCompanyTable::ForEach() {
    if (!OnEnumerate)
        return;
    Companies.ForEach([this](const std::string&, TCompanyData& c) { OnEnumerate(c, nullptr); });
}

void TCompanyTable::FillNames(TStringList<TCompanyData>& names) const {
    names.Clear();
    // An entry reads like "North, Hamburg" and carries the table's own branch, so the names must
    // be filled again after a branch is deleted or the table reloaded.
    Companies.ForEach(
        [&](const std::string&, TCompanyData& c) { names.AddObject(c.Name + ", " + c.City, &c); });
}

TCompanyData* TCompanyTable::MainCompany() {
    TCompanyData* lowest = nullptr;
    // With no main branch set, the first one visited with IsMain becomes it for good. If none has
    // the mark, the first visited is returned but not recorded; an empty table gives null.
    Companies.ForEach([&](const std::string&, TCompanyData& c) {
        if (!lowest)
            lowest = &c;
        if (!MainBranch && c.IsMain)
            MainBranch = &c;
    });
    return MainBranch ? MainBranch : lowest;
}

std::string TCompanyTable::MainCompanyName() {
    const TCompanyData* main = MainCompany();
    return main ? main->Name : std::string();
}

std::string TCompanyTable::MainCompanyCountry() {
    const TCompanyData* main = MainCompany();
    return main ? main->Country : std::string();
}

int TCompanyTable::CountWithProfile(int profileId) const {
    int count = 0;
    // Compares the stored number, so a count for profile 1 leaves out branches with 0, although
    // both use the default profile.
    Companies.ForEach([&](const std::string&, const TCompanyData& c) { count += c.ProfileId == profileId; });
    return count;
}

void TCompanyTable::MoveMember(TAVLStringTree TCompanyData::*keys, const std::string& key, std::string_view oldId,
                               std::string_view newId) const {
    // The member pointer chooses which of the branch's key trees is changed. An unknown old or new
    // id skips its half, so a key can also be only added or only removed.
    if (TCompanyData* old = Find(oldId))
        (old->*keys).Delete(key);
    if (TCompanyData* branch = Find(newId)) {
        bool inserted = false;
        (branch->*keys).Add(key, inserted);
    }
}

} // namespace qelm
