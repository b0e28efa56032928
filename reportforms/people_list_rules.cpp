/*
 * Turns driver and company records into the texts that lists of people display, and checks which
 * listed drivers can be mailed. The functions keep no state of their own; they read the language
 * texts, the company table and the settings, and the last two may be absent.
 */
#include "reportforms/people_list_rules.h"
#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "platform/rtl/strings.h"
#include "startup/languages.h"
#include "startup/markup_literal.h"
#include "startup/settings.h"

namespace qelm {

namespace {

// Gives the text without brackets, for use inside a sentence; TelephoneCell adds brackets for a
// table cell.
std::string OrNotSet(const std::string& value) {
    return value.empty() ? LangText(2276) : value;
}

} // namespace

std::string TelephoneCell(const std::string& mobile, const std::string& phone) {
    // The order of the pair decides the preference. Trimming comes before the test, so a mobile
    // number of blanks falls through to the telephone.
    for (const std::string& number : {Trim(mobile), Trim(phone)})
        if (!number.empty())
            return number;
    return "(" + LangText(2276) + ")";
}

std::string PersonName(const TDriverData& driver) {
    return driver.Surname + ", " + driver.FirstNames;
}

std::string BranchName(const std::string& companyId) {
    // A missing table, an empty id and an id without a match end alike, in an empty name.
    const TCompanyData* branch = CompanyTable && !companyId.empty() ? CompanyTable->Find(companyId) : nullptr;
    return branch ? branch->Name : std::string();
}

std::string ContactLine(const TDriverData* driver) {
    if (!driver)
        return {};
    const std::string mail =
        driver->Email.empty() ? LangText(2276) : "<a>" + RichLiteral(driver->Email) + "</a>";
    return LangText(1647) + ": " + OrNotSet(RichLiteral(driver->Phone)) + ";  " + LangText(1961) + ": " +
           OrNotSet(RichLiteral(driver->Mobile)) + ";  " + LangText(1646) + ": " + mail;
}

TMailListCheck CheckMailList(const std::vector<const TDriverData*>& drivers) {
    TMailListCheck check;
    if (drivers.empty()) {
        check.Message = LangText(3302) + "|" + LangText(3303);
        return check;
    }
    // A null driver adds no address but still counts in drivers.size(). Three addresses from five
    // entries therefore give mlSomeAddresses, with 3 and 5 put into the question. Duplicate
    // addresses are kept, as the comparison below counts them.
    for (const TDriverData* driver : drivers)
        if (driver && !driver->Email.empty())
            check.Addresses.push_back(driver->Email);
    if (check.Addresses.empty()) {
        check.Kind = mlNoAddresses;
        check.Message = LangText(3026) + "|" + LangText(3027);
    } else if (check.Addresses.size() < drivers.size()) {
        check.Kind = mlSomeAddresses;
        check.Message = Format(LangText(3028), int(check.Addresses.size()), int(drivers.size())) + "|" +
                        LangText(3029) + "||<b>" + LangText(3030);
    } else {
        check.Kind = mlAllAddresses;
    }
    return check;
}

// Without settings the body text is used, as if the default were on.
std::string ReminderSubject(const std::string& bodyText) {
    return !Settings || Settings->UseDefaultEmailSubject ? bodyText : Settings->ReminderEmailSubject;
}

} // namespace qelm
