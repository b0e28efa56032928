/*
 * Turns a driver or vehicle record into the flat list of headings and value rows that the form
 * shows. The small helpers format one value each and share a convention: a missing value becomes
 * an empty string. DriverMasterRows and VehicleMasterRows then lay out the rows in display order,
 * settling on the way whether a card or unit value or the manually entered one is shown. Rows with
 * empty values stay in the list, so its length and order are the same for every record of a kind.
 */
#include "chrome/master_data_rows.h"
#include "archive/driver_data.h"
#include "archive/vehicle_data.h"
#include "chrome/master_data_texts.h"
#include "platform/rtl/date_time.h"
#include "startup/code_tables.h"
#include "startup/languages.h"
#include "startup/look_values.h"

namespace qelm {

namespace {

// Zero and negative dates count as not set and give an empty text.
std::string DateText(double date) {
    return date > 0 ? FormatDateTime(DateFormatText, date) : std::string();
}

// Zero counts as not entered, so it gives an empty text and no unit: 400 with " cm" becomes "400
// cm", 0 becomes "". A field where zero is a real value can't go through here.
std::string Number(int value, const char* unit = "") {
    return value > 0 ? std::to_string(value) + unit : std::string();
}

std::string Either(const std::string& first, const std::string& fallback) {
    return first.empty() ? fallback : first;
}

std::string Country(int code) {
    return code != 0 ? CountryName(code) : std::string();
}

// Shows the first eight characters as stored, then a space and the text CardSerialText makes of
// the whole serial. A serial shorter than eight characters is taken whole, as substr stops at the
// end.
std::string SerialText(const std::string& serial) {
    return serial.empty() ? std::string() : serial.substr(0, 8) + " " + CardSerialText(serial);
}

// Joins the date and the workshop so that no stray comma, space or pair of brackets appears when a
// part is missing. Name "A" and address "B" give "<date> (A, B)"; the name alone gives "<date>
// (A)"; without a date only "(A, B)" is left, and without a workshop only the date.
std::string CalibrationText(const TVehicleData& v) {
    const bool both = !v.WorkshopName.empty() && !v.WorkshopAddress.empty();
    const std::string workshop = v.WorkshopName + (both ? ", " : "") + v.WorkshopAddress;
    const std::string paren = workshop.empty() ? std::string() : "(" + workshop + ")";
    const std::string date = DateText(v.LastCalibration);
    // At least one part is empty here, so plain joining returns the other one, or nothing.
    if (date.empty() || paren.empty())
        return date + paren;
    return date + " " + paren;
}

// AnalogueTachograph counts only when Manual is set; otherwise text 2641 is shown whatever it
// holds.
std::string TachographText(const TVehicleData& v) {
    if (!v.Manual)
        return LangText(2641);
    return LangText(v.AnalogueTachograph ? 2640 : 2639);
}

// The condition groups as (card number empty or UseManualLicence). The manual number is then
// returned even if it is empty itself, so with the flag set a card number is not used as a
// fallback.
std::string LicenceNumber(const TDriverData& d) {
    return d.CardLicenceNumber.empty() || d.UseManualLicence ? d.ManualLicenceNumber : d.CardLicenceNumber;
}

// Without a loaded language table the bare code is shown.
std::string LanguageText(const std::string& code) {
    return Languages ? Languages->LanguageName(code) : code;
}

// Code 0 is what marks a row as a heading, so no value row may use it.
TMasterRow Heading(int text) {
    return {0, text, {}};
}

} // namespace

// Codes identify fields and are independent of position: 35 and 36 stand between 23 and 24, and 33
// comes before 27. A row can be moved freely, but its code must stay unique and unchanged. Country
// is looked up by abbreviation for the address, yet by number for the licence and card. The last
// licence check needs a value of at least 1, so 0.5 stays blank here although DateText alone would
// format it.
std::vector<TMasterRow> DriverMasterRows(const TDriverData& d) {
    return {
        Heading(1960),
        {1, 1958, LangText(d.Title != 0 ? 1966 : 1965)},
        {2, 1080, d.FirstNames},
        {3, 1081, d.Surname},
        {4, 1083, DateText(d.BirthDate())},
        {5, 1079, LanguageText(d.Language)},
        Heading(1959),
        {6, 1962, d.PersonnelNumber},
        {7, 1963, DateText(d.EntryDate())},
        {8, 1964, DateText(d.ExitDate())},
        {9, 1650, d.Position},
        {10, 2664, d.Division},
        {11, 2663, EmploymentKindText(d.Status)},
        {12, 2662, Number(d.VacationDays)},
        Heading(1645),
        {13, 1642, d.Street},
        {14, 1643, d.PostCode},
        {15, 1644, d.City},
        {16, 1108, d.Country.empty() ? std::string() : NationNameByAbbreviation(d.Country)},
        {17, 1647, d.Phone},
        {18, 1961, d.Mobile},
        {DriverEmailCode, 1646, d.Email},
        Heading(1116),
        {20, 1071, LicenceNumber(d)},
        {21, 1072, Country(d.CardLicenceNation != 0 ? d.CardLicenceNation : d.ManualLicenceCountry)},
        {22, 1073, Either(d.CardLicenceAuthority, d.ManualLicenceAuthority)},
        {23, 1074, DateText(d.LicenceExpiry())},
        {35, 2924, d.LastLicenceCheck() >= 1 ? DateText(d.LastLicenceCheck()) : std::string()},
        {36, 2925, LangText(d.LicenceTokenId.empty() ? 1016 : 1015)},
        Heading(2476),
        {24, 1071, d.AdrNumber},
        {25, 1074, DateText(d.AdrExpiry())},
        {26, 2482, d.AdrClasses},
        Heading(3528),
        {40, 1071, d.CpcNumber},
        {41, 1074, DateText(d.CpcExpiry())},
        Heading(1114),
        {33, 1071, d.CardNumber},
        {27, 1072, Country(d.CardNation)},
        {28, 1073, d.CardAuthority},
        {29, 1076, DateText(d.CardIssueDate)},
        {30, 1075, DateText(d.CardValidFrom)},
        {31, 1074, DateText(d.CardExpiry())},
        Heading(2480),
        {DriverRemarkCode, 0, d.Remark},
    };
}

// The two insurance groups use the same label numbers, so only the codes, 26 to 29 and 30 to 33,
// tell their rows apart. The purchase odometer bypasses Number because -1 is its mark for "not
// entered": a reading of 0 is shown as "0".
std::vector<TMasterRow> VehicleMasterRows(const TVehicleData& v) {
    // The authorised speed wins unless it is 0. With 0 authorised and 90 manual the row reads "90
    // km/h"; with both 0 it is blank.
    const int speed = v.AuthorisedSpeed != 0 ? v.AuthorisedSpeed : v.ManualMaxSpeed;
    // The manual date steps in only when the other one is not set; if neither is, DateText leaves
    // the row blank.
    const double calibration = v.NextCalibration() > 0 ? v.NextCalibration() : v.ManualNextCalibration();
    return {
        Heading(1109),
        {1, 1356, v.Registration},
        {2, 1108, Country(v.Nation)},
        {3, 2607, v.Brand},
        {4, 2608, VehicleKindText(v.VehicleType)},
        {5, 2609, DateText(v.FirstRegistration)},
        Heading(2600),
        {6, 2612, v.InternalNumber},
        {7, 2613, v.CostCentre},
        {8, 2128, DateText(v.PurchaseDate)},
        {9, 2614, v.PurchaseOdometer == -1 ? std::string() : std::to_string(v.PurchaseOdometer)},
        Heading(2599),
        {10, 1503, Either(v.ChassisNumber, v.ManualChassisNumber)},
        {11, 2610, v.EngineNumber},
        {12, 2611, TachographText(v)},
        {13, 2615, Number(v.OuterHeight, " cm")},
        {14, 2616, Number(v.InnerHeight, " cm")},
        {15, 2617, Number(v.Length, " cm")},
        {16, 2618, Number(v.Width, " cm")},
        {17, 2619, Number(v.PalletPlaces)},
        {18, 2620, Number(v.EmptyWeight, " kg")},
        {19, 2621, Number(v.Payload, " kg")},
        {20, 2622, Either(v.TyreSizeFront, v.ManualTyreSizeFront)},
        {21, 2623, Either(v.TyreSizeRear, v.ManualTyreSizeRear)},
        {22, 2624, Number(speed, " km/h")},
        Heading(1487),
        {35, 1488, v.UnitMaker},
        {36, 1489, v.UnitMakerAddress},
        {41, 1494, DateText(v.UnitManufactureDate)},
        {37, 1490, v.UnitPartNumber},
        {38, 1491, SerialText(v.UnitSerialNumber)},
        {42, 1495, v.UnitApprovalNumber},
        {39, 1492, v.SoftwareVersion},
        {40, 1493, DateText(v.SoftwareInstallDate)},
        Heading(1496),
        {43, 1491, SerialText(v.SensorSerialNumber)},
        {46, 1495, v.SensorApprovalNumber},
        {44, 1497, DateText(v.SensorPairingDate)},
        Heading(2601),
        {23, 2625, DateText(v.NextInspection())},
        {24, 2626, DateText(v.NextSafetyCheck())},
        {25, 2627, DateText(calibration)},
        {45, 1498, CalibrationText(v)},
        Heading(2628),
        {26, 2630, v.Insurer[0]},
        {27, 2631, v.Policy[0]},
        {28, 2632, v.InsuranceCost[0]},
        {29, 2480, v.InsuranceRemark[0]},
        Heading(2629),
        {30, 2630, v.Insurer[1]},
        {31, 2631, v.Policy[1]},
        {32, 2632, v.InsuranceCost[1]},
        {33, 2480, v.InsuranceRemark[1]},
        Heading(2480),
        {VehicleRemarkCode, 0, v.Remark},
    };
}

} // namespace qelm
