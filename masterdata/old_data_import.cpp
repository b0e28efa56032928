/*
 * Carries drivers, attestations and comments from the old version's XML file into the current
 * tables. ImportOldData reads the file as bytes, parses it and runs three steps in order; the
 * driver step must come first, because it gives manually entered drivers new keys, and NewKeyOf
 * needs that map to attach their reports and comments. Element and attribute names are matched
 * without regard to case, and missing ones read as empty text, so gaps end as 0 or blank values.
 */
#include "masterdata/old_data_import.h"

#include "archive/attests_table.h"
#include "archive/comments.h"
#include "archive/driver_data.h"
#include "archive/jubel_table.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "startup/code_pages.h"
#include "startup/file_tools.h"
#include "startup/languages.h"
#include "startup/settings.h"
#include "startup/text_tools.h"

#include <pugixml.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <thread>

namespace qelm {

namespace {

// In a card key, characters 0 to 2 are the nation's digits and characters 4 to 17 the card number,
// counted from 0; a manual key has MANUAL from character 4 on.
constexpr std::size_t KeyLength = 18;
constexpr const char* ManualBranchId = "FM000000";

std::string DataFolderOf(const std::string& folder) {
    return IncludeTrailingPathDelimiter(folder) + "Data/";
}

bool IsFile(const std::string& path) {
    // With the error code, a path that cannot be examined counts as no file; the other overload
    // would throw.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

pugi::xml_node Child(pugi::xml_node node, std::string_view name) {
    for (pugi::xml_node child : node.children())
        if (child.type() == pugi::node_element && SameText(child.name(), name))
            return child;
    // The null node can be used like any other: pugixml gives it no children and an empty text, so
    // Child and Value can be chained without tests.
    return {};
}

std::string Attribute(pugi::xml_node node, std::string_view name) {
    for (pugi::xml_attribute attribute : node.attributes())
        if (SameText(attribute.name(), name))
            return attribute.value();
    return {};
}

std::string Value(pugi::xml_node node, std::string_view name) {
    return Child(node, name).text().get();
}

int IntValue(std::string_view text) {
    return StrToIntDef(Trim(text), 0);
}

bool Flag(std::string_view text) {
    // Only the first letter decides, in either case; "1" and an empty text are false.
    return !text.empty() && (UpperCase(text.substr(0, 1)) == "T" || UpperCase(text.substr(0, 1)) == "Y");
}

// "yyyymmdd"; 0 when a part is no number or the parts form no date.
double CompactDate(std::string_view text) {
    // Copy counts from 1: "20110503" is split into 2011, 05 and 03. The default -1 makes the
    // encoding fail for a part that is no number.
    const int year = StrToIntDef(Copy(text, 1, 4), -1);
    const int month = StrToIntDef(Copy(text, 5, 2), -1);
    const int day = StrToIntDef(Copy(text, 7, 2), -1);
    double date = 0;
    return TryEncodeDate(year, month, day, date) ? date : 0;
}

// "yyyy-mm-dd", with "Thh:nn:ss.zzz" when longer than 16 characters; 0 when unreadable.
double XmlDateTime(std::string_view text) {
    auto part = [&](int index, int count) { return StrToIntDef(Copy(text, index, count), -1); };
    double date = 0;
    if (!TryEncodeDate(part(1, 4), part(6, 2), part(9, 2), date))
        return 0;
    if (text.size() <= 16)
        return date;
    double time = 0;
    // "2011-05-03T08:15:30.250" has 23 characters, so positions 12, 15, 18 and 21 give 8, 15, 30
    // and 250. A shorter text counts as 0 milliseconds. A bad time discards the date as well.
    if (!TryEncodeTime(part(12, 2), part(15, 2), part(18, 2), text.size() >= 23 ? part(21, 3) : 0, time))
        return 0;
    return date + time;
}

std::string NameText(std::string_view text, int codePage) {
    // The name is capitalised in its 8-bit form and converted afterwards; swapping the two would
    // hand CapitalizeName UTF-8 bytes.
    return AnsiToUtf8CP(CapitalizeName(text), codePage);
}

// For texts that come without a code page of their own: the current language's is assumed, or 1252
// when no languages are loaded.
std::string UiText(std::string_view text) {
    return AnsiToUtf8CP(text, Languages ? Languages->CodePage() : 1252);
}

bool IsManualKey(std::string_view key) {
    // The key needs at least 4 characters, or substr throws; both callers check the full length
    // first.
    return key.substr(4, 6) == "MANUAL";
}

bool IsDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

class TOldDataImport {
public:
    explicit TOldDataImport(const pugi::xml_node root) : FRoot(root) {}

    void ImportManualDrivers();
    void ImportReports();
    void ImportComments();

private:
    void ImportManualDriver(pugi::xml_node element);
    static void FillDriver(TDriverData& driver, pugi::xml_node element);
    // The key of the file's 18-character driver key in this version; empty when it has none.
    std::string NewKeyOf(const std::string& oldKey) const;

    // Only a handle into the parsed document, which therefore has to outlive this object.
    pugi::xml_node FRoot;
    // From a manual key in the file to the key issued for it here, filled by ImportManualDriver.
    std::map<std::string, std::string> FManualKeys;
};

std::string TOldDataImport::NewKeyOf(const std::string& oldKey) const {
    if (oldKey.size() != KeyLength)
        return {};
    if (!IsManualKey(oldKey))
        return oldKey;
    // A manual number without its driver may belong to another driver of this version by now.
    const auto found = FManualKeys.find(oldKey);
    return found == FManualKeys.end() ? std::string() : found->second;
}

void TOldDataImport::ImportManualDrivers() {
    const pugi::xml_node drivers = Child(FRoot, "manualdrivers");
    for (pugi::xml_node element : drivers.children())
        if (SameText(element.name(), "driver"))
            ImportManualDriver(element);
    if (JubelTable)
        JubelTable->Clear();
}

void TOldDataImport::ImportManualDriver(pugi::xml_node element) {
    const std::string oldKey = Attribute(element, "id").substr(0, KeyLength);
    if (oldKey.size() != KeyLength)
        return;
    // A manual driver gets a newly issued key and nation 0. Another key is kept and must start
    // with three digits, which become the nation: "013" gives 13.
    const bool manual = IsManualKey(oldKey);
    if (!manual && !IsDigits(oldKey.substr(0, 3)))
        return;
    const int nation = manual ? 0 : StrToIntDef(oldKey.substr(0, 3), 0);
    const std::string key = manual ? Settings->NewManualKey(0) : oldKey;
    if (manual)
        FManualKeys[oldKey] = key;

    TDriverData driver(key);
    driver.SetIdentity(
        NameText(Value(element, "surname"), CharsetToCodePage(IntValue(Value(element, "surnamecp")))),
        NameText(Value(element, "firstnames"), CharsetToCodePage(IntValue(Value(element, "firstnamescp")))),
        CompactDate(Value(element, "birthdate")), Value(element, "language"));
    driver.CardNumber = key.substr(4);
    driver.CardNation = static_cast<std::uint8_t>(nation);
    driver.Manual = manual ? 1 : 0;
    if (manual)
        driver.SetCompany(ManualBranchId);
    FillDriver(driver, element);
    driver.Modified = true;
    driver.Save();
}

void TOldDataImport::FillDriver(TDriverData& driver, pugi::xml_node element) {
    driver.Title = IntValue(Value(element, "title"));
    driver.Street = UiText(Value(element, "street"));
    driver.PostCode = Value(element, "plz");
    driver.City = UiText(Value(element, "city"));
    driver.Phone = Value(element, "tel");
    driver.Mobile = Value(element, "cell");
    driver.Email = Value(element, "email");
    driver.Country = Value(element, "country");
    driver.PersonnelNumber = Value(element, "persno");
    driver.ManualLicenceAuthority =
        AnsiToUtf8CP(Trim(Value(element, "licaut")), CharsetToCodePage(IntValue(Value(element, "licautcp"))));
    driver.ManualLicenceNumber = Value(element, "licno");
    driver.ManualLicenceCountry = IntValue(Value(element, "liccountry"));
    driver.AdrNumber = Value(element, "adrno");
    driver.AdrClasses = Value(element, "adrclasses");
    driver.Remark = Value(element, "remark");
    // A missing or unreadable date is not set at all, so the driver keeps the value it already
    // has.
    if (const double date = CompactDate(Value(element, "exitdate")); date > 0)
        driver.SetExitDate(date);
    if (const double date = CompactDate(Value(element, "entrydate")); date > 0)
        driver.SetEntryDate(date);
    if (const double date = CompactDate(Value(element, "adrvalidto")); date > 0)
        driver.SetAdrExpiry(date);
}

// The creation time makes the id; two reports of one driver within a millisecond would share it.
std::unique_ptr<TAttestData> NewAttestation(const std::string& key) {
    auto attestation = std::make_unique<TAttestData>(key);
    // The check sees earlier reports because ImportReports adds each one to the table before
    // asking for the next. After the pause a new object is made, to take a new creation time.
    while (AttestsTable->Find(key, attestation->Id)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        attestation = std::make_unique<TAttestData>(key);
    }
    return attestation;
}

void FillAttestation(TAttestData& attestation, pugi::xml_node element) {
    // The print time replaces the creation time after the id has been made, so the id still stems
    // from the moment of the import.
    attestation.CreatedOn = XmlDateTime(Value(element, "printtime"));
    attestation.EuForm = Flag(Value(element, "eureport")) ? 1 : 0;
    attestation.CurrentLayout = Flag(Value(element, "newform")) ? 1 : 0;
    attestation.FlagU = Flag(Value(element, "utc")) ? 1 : 0;
    attestation.FlagR = 0;
    attestation.CompanyName = Value(element, "cname");
    attestation.CompanyStreet = Value(element, "cstreet");
    attestation.CompanyPostCode = Value(element, "cplz");
    attestation.CompanyCity = Value(element, "ccity");
    attestation.CompanyCountry = Value(element, "cccode");
    attestation.CompanyPhone = Value(element, "ctel");
    attestation.CompanyFax = Value(element, "cfax");
    attestation.CompanyEmail = Value(element, "cemail");
    attestation.SignerName = Value(element, "cperson");
    attestation.SignerPosition = Value(element, "cjob");
    // This number is used directly as a code page, with 1252 for a missing or zero one, whereas
    // the driver's name fields hold a charset that is translated first.
    const int codePage = IntValue(Value(element, "namecs"));
    attestation.DriverFirstNames = NameText(Value(element, "firstnames"), codePage ? codePage : 1252);
    attestation.DriverSurname = NameText(Value(element, "surname"), codePage ? codePage : 1252);
    attestation.DriverBirthDate = XmlDateTime(Value(element, "birthdate"));
    attestation.DriverLicenceNumber = Value(element, "license");
    attestation.ActivityKind = IntValue(Value(element, "act"));
    attestation.PeriodFrom = XmlDateTime(Value(element, "actfrom"));
    attestation.PeriodTo = XmlDateTime(Value(element, "actto"));
    attestation.Languages = static_cast<std::uint32_t>(IntValue(Value(element, "lang")));
}

void TOldDataImport::ImportReports() {
    for (pugi::xml_node element : Child(FRoot, "reports").children()) {
        if (!SameText(element.name(), "report"))
            continue;
        const std::string key = NewKeyOf(Attribute(element, "id"));
        // A report of a manual driver that was not imported gets no key and is left out.
        if (key.empty())
            continue;
        std::unique_ptr<TAttestData> attestation = NewAttestation(key);
        FillAttestation(*attestation, element);
        AttestsTable->Add(key, std::move(attestation));
    }
    AttestsTable->Clear();
}

void TOldDataImport::ImportComments() {
    for (pugi::xml_node element : Child(FRoot, "comments").children()) {
        if (!SameText(element.name(), "driver"))
            continue;
        const std::string key = NewKeyOf(Attribute(element, "id"));
        if (key.empty())
            continue;
        TCommentList comments(key);
        // Comments already kept for the driver are loaded first, so the file's are added to them;
        // one save per driver follows.
        comments.Load();
        for (pugi::xml_node comment : element.children()) {
            if (!SameText(comment.name(), "comment"))
                continue;
            // The whole day number, 0 for an unreadable date. The test below skips such an entry,
            // as it does one without a positive time or a caption.
            const int day = static_cast<int>(CompactDate(Attribute(comment, "date")));
            const int minute = IntValue(Attribute(comment, "time"));
            const std::string caption = UiText(Value(comment, "caption"));
            if (day > 0 && minute > 0 && !caption.empty())
                comments.Add("0", day, minute, caption);
        }
        comments.Save();
    }
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty string, which the parser then rejects.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

bool HasOldData(const std::string& folder) {
    return !folder.empty() && IsFile(DataFolderOf(folder) + "Zeq.db");
}

bool HasNewData(const std::string& folder) {
    if (folder.empty())
        return false;
    const std::string data = DataFolderOf(folder);
    // One of the three files is enough.
    return IsFile(data + "CF.zqdb") || IsFile(data + "MF.zqdb") || IsFile(data + "Cmp.zqdb");
}

bool ImportOldData(const std::string& folder) {
    const std::string path = DataFolderOf(folder) + "Zeq.db";
    // No old file means nothing to do and counts as success; false is kept for a file that does
    // not parse or an import that broke off.
    if (!IsFile(path))
        return true;
    const std::string bytes = ReadBytes(path);
    pugi::xml_document document;
    // The values are the old version's 8-bit texts: read them as bytes, converted field by field.
    if (!document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_utf8))
        return false;
    TOldDataImport import(document.document_element());
    try {
        import.ImportManualDrivers();
        import.ImportReports();
        import.ImportComments();
    } catch (const std::exception&) {
        // A full disk part-way: what was written stays, the wizard goes on.
        if (JubelTable)
            JubelTable->Clear();
        // The driver and report steps clear their table at the end, which an exception can skip.
        AttestsTable->Clear();
        return false;
    }
    return true;
}

} // namespace qelm
