#pragma once
// The cells and the contact line that the lists of people share, and what a reminder mail to the
// listed drivers may do.
#include <string>
#include <vector>

namespace qelm {

class TDriverData;

// The mobile number trimmed, else the telephone number trimmed, else "(not set)".
std::string TelephoneCell(const std::string& mobile, const std::string& phone);
// "Surname, First names".
std::string PersonName(const TDriverData& driver);
// The branch's name; empty when the branch is unknown.
std::string BranchName(const std::string& companyId);
// Telephone, mobile and e-mail of the driver, the address as a link; empty without a driver.
std::string ContactLine(const TDriverData* driver);

enum TMailListKind { mlNoRows, mlNoAddresses, mlSomeAddresses, mlAllAddresses };

struct TMailListCheck {
    TMailListKind Kind = mlNoRows;
    // The non-empty addresses, in row order.
    std::vector<std::string> Addresses;
    // The error or the question to show; empty when every driver has an address.
    std::string Message;
};

TMailListCheck CheckMailList(const std::vector<const TDriverData*>& drivers);

// The subject of a reminder mail: the body text, or the user's own subject when the default is off.
std::string ReminderSubject(const std::string& bodyText);

} // namespace qelm
