/*
 * Translates an attestation between its fields and the three-letter keys of its file. WriteLines
 * puts out a header and then the keyed values, and SetValue takes them back one at a time into an
 * object that starts with its default values. Both share the table of company and driver texts,
 * while dates are split into a line for the day and a line for the seconds. The defaults matter to
 * both sides, since flags are written only where they differ from them and dates are added up from
 * 0.
 */
#include "archive/attest_data.h"

#include "archive/record_file.h"
#include "platform/rtl/date_time.h"

#include <cmath>
#include <map>

namespace qelm {

namespace {

// The text fields by their file keys, in writing order.
using TTextField = std::string TAttestData::*;
struct TTextKey {
    const char* Key;
    TTextField Field;
};
// Reading and writing both go through this table, so a new row is enough to store another text.
// The order of the rows is the order in the file.
constexpr TTextKey CompanyAndDriverTexts[] = {
    {"cnm", &TAttestData::CompanyName},      {"cst", &TAttestData::CompanyStreet},
    {"cpl", &TAttestData::CompanyPostCode},  {"cct", &TAttestData::CompanyCity},
    {"ccc", &TAttestData::CompanyCountry},   {"ctl", &TAttestData::CompanyPhone},
    {"cfx", &TAttestData::CompanyFax},       {"cem", &TAttestData::CompanyEmail},
    {"cps", &TAttestData::SignerName},       {"cjb", &TAttestData::SignerPosition},
    {"dfn", &TAttestData::DriverFirstNames}, {"dsn", &TAttestData::DriverSurname},
};

TTextField TextField(std::string_view key) {
    for (const TTextKey& text : CompanyAndDriverTexts)
        if (key == text.Key)
            return text.Field;
    // These three are kept out of the table because WriteLines puts them at other places in the
    // block.
    if (key == "fid")
        return &TAttestData::Id;
    if (key == "dln")
        return &TAttestData::DriverLicenceNumber;
    if (key == "acd")
        return &TAttestData::ActivityText;
    return nullptr;
}

// Where a date's whole days (first) and seconds of the day (second) go.
double* DateField(TAttestData& data, std::string_view key, bool& seconds) {
    // The bool tells whether the key carries seconds of the day (true) or whole days (false); two
    // keys share one field.
    static const std::map<std::string_view, std::pair<double TAttestData::*, bool>> fields = {
        {"pd1", {&TAttestData::CreatedOn, false}},  {"pd2", {&TAttestData::CreatedOn, true}},
        {"afd", {&TAttestData::PeriodFrom, false}}, {"aft", {&TAttestData::PeriodFrom, true}},
        {"atd", {&TAttestData::PeriodTo, false}},   {"att", {&TAttestData::PeriodTo, true}},
    };
    const auto found = fields.find(key);
    if (found == fields.end())
        return nullptr;
    seconds = found->second.second;
    return &(data.*found->second.first);
}

void AddDateAndSeconds(std::vector<std::string>& lines, std::string_view dayKey, std::string_view secondKey,
                       double date) {
    // A date of 45000.5 becomes day 45000 and second 43200. A time just before midnight may round
    // to 86400, which SetValue adds as one whole day, so the moment is kept.
    const double day = std::trunc(date);
    AddValue(lines, dayKey, static_cast<std::int64_t>(day));
    AddValue(lines, secondKey, static_cast<std::int64_t>(std::nearbyint((date - day) * 86400)));
}

std::string NewId(const std::string& driverKey) {
    return driverKey + FormatDateTime("yymmddhhnnsszzz", Now());
}

} // namespace

// Id is declared before DriverKey and therefore initialised first, so NewId still reads the
// parameter before it is moved away. Swapping the two fields in the struct would build the id from
// a moved-from string.
TAttestData::TAttestData(std::string driverKey) : Id(NewId(driverKey)), DriverKey(std::move(driverKey)) {}

void TAttestData::Clear() {
    // Assigning a whole fresh object resets each field to its default in the struct, so a field
    // added later needs no line here. CreatedOn goes back to 0 as well.
    TAttestData fresh;
    fresh.Id = std::move(Id);
    fresh.DriverKey = std::move(DriverKey);
    *this = std::move(fresh);
}

void TAttestData::SetValue(std::string_view key, std::string_view value) {
    if (const TTextField text = TextField(key)) {
        this->*text = std::string(value);
        return;
    }
    // The flags are set by their key alone, whatever the value.
    if (key == "geu")
        EuForm = 0;
    else if (key == "gnr")
        FlagR = 0;
    else if (key == "gnf")
        CurrentLayout = 1;
    else if (key == "gut")
        FlagU = 1;
    if (key == "geu" || key == "gnr" || key == "gnf" || key == "gut")
        return;
    // The remaining keys are numeric; a malformed number leaves the field as it was.
    const std::optional<int> number = TryStrToInt(value);
    if (!number)
        return;
    bool seconds = false;
    // Adding lets the day and the seconds arrive in either order: 45000 and 43200 give 45000.5. It
    // relies on the field being 0 before the first of them.
    if (double* date = DateField(*this, key, seconds))
        *date += seconds ? *number / 86400.0 : *number;
    else if (key == "act")
        ActivityKind = *number;
    else if (key == "glg")
        Languages = static_cast<std::uint32_t>(*number);
    else if (key == "dbd")
        DriverBirthDate = *number;
    else if (key == "ded")
        DriverEntryDate = *number;
}

void TAttestData::WriteLines(std::vector<std::string>& lines) const {
    // TAttestsTable::LoadFromLines recognises a block by this prefix and takes the driver key from
    // behind it, so the two must change together.
    lines.push_back("<ZEQATT_" + DriverKey + ">");
    AddValue(lines, "fid", Id);
    AddDateAndSeconds(lines, "pd1", "pd2", CreatedOn);
    // The key alone carries the meaning. The 0 is still needed, as the loader drops a line with an
    // empty value.
    if (EuForm == 0)
        AddValue(lines, "geu", 0);
    if (FlagR == 0)
        AddValue(lines, "gnr", 0);
    AddOptional(lines, "gnf", CurrentLayout);
    AddOptional(lines, "glg", static_cast<std::int64_t>(Languages));
    AddOptional(lines, "gut", FlagU);
    for (const TTextKey& text : CompanyAndDriverTexts)
        AddOptional(lines, text.Key, this->*text.Field);
    AddOptionalDate(lines, "dbd", DriverBirthDate);
    AddOptional(lines, "dln", DriverLicenceNumber);
    AddOptionalDate(lines, "ded", DriverEntryDate);
    AddOptional(lines, "act", ActivityKind);
    AddOptional(lines, "acd", ActivityText);
    // A period that is not set leaves no lines, and reading then keeps the default 0.
    if (PeriodFrom != 0)
        AddDateAndSeconds(lines, "afd", "aft", PeriodFrom);
    if (PeriodTo != 0)
        AddDateAndSeconds(lines, "atd", "att", PeriodTo);
}

} // namespace qelm
