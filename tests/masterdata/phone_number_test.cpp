/*
 * Checks how typed phone numbers are brought into international form, and whether the tables of
 * prefixes and codes are sound. A case puts the number and its defaults into a TPhoneData;
 * NormalizePhoneNumber returns the formatted text and leaves the parts it found in the same
 * record, and the tests compare both. The table tests read the lists directly, since a missing or
 * doubled row there would change what a prefix is matched to.
 */
#include "masterdata/phone_data.h"
#include "masterdata/tel_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace qelm {
namespace {

struct TPhoneCase {
    const char* Number;
    // Used when the number names no country: 0043 turns 089 1234567 into +43 89 1234567. An empty
    // default gives +49.
    const char* DefaultCountry;
    // Goes before a number without a leading zero, short numbers such as 110 excepted. With 0,
    // 1234567 is read as 01234567 and splits into 12 and 34567; with 089 it becomes +49 89
    // 1234567.
    const char* DefaultArea;
    const char* Result;
};

TEST(NormalizePhoneNumber, GivesTheInternationalForm) {
    // The longer country prefix wins, so +1 242 gives +1242 and not +1. Letters turn into keypad
    // digits, FLOWERS into 3569377. A typed group is split where the code ends, 02129 into 212 and
    // 9.
    const TPhoneCase cases[] = {
        {"", "0049", "0", ""},
        {"+", "0049", "0", ""},
        {"ÄÖÜ", "0049", "0", ""},
        {"089 123 45 67", "0049", "0", "+49 89 123 45 67"},
        {"+49 (0)89/1234567", "0049", "0", "+49 89 1234567"},
        {"0043 1 234 567", "0049", "0", "+43 1 234 567"},
        {"+1 242 555 0100", "0049", "0", "+1242 555 0100"},
        {"0800-FLOWERS", "0049", "0", "+49 800 3569377"},
        {"0151 1234567", "0049", "0", "+49 151 1234567"},
        {"110", "0049", "0", "110"},
        {"110 123", "0049", "0", "110"},
        {"11833", "0049", "0", "11833"},
        {"1234567", "0049", "0", "+49 12 34567"},
        {"1234567", "0049", "089", "+49 89 1234567"},
        {"089 1234567", "0043", "0", "+43 89 1234567"},
        {"089 1234567", "", "", "+49 89 1234567"},
        {"02129 1234", "0049", "0", "+49 212 9 1234"},
        {"00999 123", "0049", "0", "+99 9 123"},
        {" +49 89 123", "0049", "0", "+49 49 89 123"},
        {"00800 1234 5678", "0049", "0", "+800 1234 5678"},
        {"0208 12345", "0049", "0", "+49 208 12345"},
    };
    TPhoneData data;
    for (const TPhoneCase& c : cases) {
        data.Number = c.Number;
        data.DefaultCountry = c.DefaultCountry;
        data.DefaultArea = c.DefaultArea;
        EXPECT_EQ(NormalizePhoneNumber(data), c.Result) << c.Number;
    }
}

struct TAnalysisCase {
    const char* Number;
    const char* CountryCode;
    const char* CountryName;
    // Keeps its leading zero, unlike the formatted number. It stays empty for foreign and short
    // numbers.
    const char* AreaCode;
    const char* PlaceName;
    // True for service, mobile and short numbers; an ordinary place such as München leaves it
    // false.
    bool Recognised;
    const char* Subscriber;
};

// One record for all cases, so that an output kept from the call before shows.
TEST(NormalizePhoneNumber, FillsEveryOutputAnew) {
    // The order matters: the empty number follows a full München record, and 110 follows a mobile
    // number, so country and area must be cleared again.
    const TAnalysisCase cases[] = {
        {"089 123 45 67", "0049", "Deutschland", "089", "München", false, "123 45 67"},
        {"", "", "", "", "", false, ""},
        {"0043 1 234 567", "0043", "Österreich", "", "", false, "1 234 567"},
        {"0800-FLOWERS", "0049", "Deutschland", "0800", "Freephone (kostenlos)", true, "3569377"},
        {"0151 1234567", "0049", "Deutschland", "0151", "T-Mobile", true, "1234567"},
        {"110 123", "", "", "", "Polizei", true, "110"},
        {"11833", "", "", "", "Auskunft", true, "11833"},
        {"00999 123", "0099", "", "", "", false, "9 123"},
        {"0208 12345", "0049", "Deutschland", "0208", "Mülheim a. d. Ruhr", false, "12345"},
        {"0199 1", "0049", "Deutschland", "0199", "Routingnummer", true, "1"},
        {"0100 55", "0049", "Deutschland", "010", "Call by call", true, "0 55"},
    };
    TPhoneData data;
    data.DefaultCountry = "0049";
    data.DefaultArea = "0";
    for (const TAnalysisCase& c : cases) {
        data.Number = c.Number;
        NormalizePhoneNumber(data);
        EXPECT_EQ(data.CountryCode, c.CountryCode) << c.Number;
        EXPECT_EQ(data.CountryName, c.CountryName) << c.Number;
        EXPECT_EQ(data.AreaCode, c.AreaCode) << c.Number;
        EXPECT_EQ(data.PlaceName, c.PlaceName) << c.Number;
        EXPECT_EQ(data.Recognised, c.Recognised) << c.Number;
        EXPECT_EQ(data.Subscriber, c.Subscriber) << c.Number;
    }
}

// Needs the exact prefix in its 00 form. An empty result means no row, because the table test
// below forbids empty names.
std::string CountryOf(std::string_view prefix) {
    for (const TCountryEntry& entry : CountryList())
        if (entry.Prefix == prefix)
            return std::string(entry.Name);
    return {};
}

std::string PlaceOf(int code) {
    // The area lists are split by the first digit of the code without its zero: 208 is looked up
    // in list 2.
    const int digit = std::stoi(std::to_string(code).substr(0, 1));
    for (const TNumberedEntry& entry : AreaList(digit))
        if (entry.Number == code)
            return std::string(entry.Name);
    return {};
}

TEST(TelData, HoldsTheTellingRows) {
    EXPECT_EQ(CountryOf("001"), "USA und Kanada");
    EXPECT_EQ(CountryOf("001242"), "Bahamas");
    EXPECT_EQ(CountryOf("007"), "GUS (Russische Föderation)");
    EXPECT_EQ(CountryOf("00800"), "Kostenlos international");
    EXPECT_EQ(CountryOf("0067210"), "Davis (Antarktis)");
    // No such row exists, which is why 00999 123 above is cut after 0099 and the last 9 goes to
    // the subscriber.
    EXPECT_EQ(CountryOf("00999"), "");
    EXPECT_EQ(PlaceOf(89), "München");
    EXPECT_EQ(PlaceOf(69), "Frankfurt a.Main");
    EXPECT_EQ(PlaceOf(208), "Mülheim a. d. Ruhr");
    EXPECT_EQ(AreaList(2).front().Number, 201);
    EXPECT_EQ(AreaList(2).front().Name, "Essen");
    EXPECT_EQ(AreaList(3).front().Number, 30);
    EXPECT_EQ(AreaList(3).front().Name, "Berlin");
    EXPECT_EQ(EmergencyList().back().Number, 116116);
    EXPECT_EQ(EmergencyList().back().Name, "Sperrnotruf");
    EXPECT_EQ(EnquiryList().front().Number, 118);
    EXPECT_EQ(ServiceList().size(), 77u);
    EXPECT_TRUE(AreaList(1).empty());
}

TEST(TelData, AreaListsHoldCodesOfTheirDigitOnly) {
    for (int digit = 2; digit <= 9; ++digit) {
        // An empty list would let the loop below pass without checking anything.
        ASSERT_FALSE(AreaList(digit).empty());
        for (const TNumberedEntry& entry : AreaList(digit)) {
            const std::string code = std::to_string(entry.Number);
            EXPECT_EQ(code[0], '0' + digit) << code;
            EXPECT_TRUE(code.size() >= 2 && code.size() <= 5) << code;
        }
    }
}

TEST(TelData, CountryPrefixesAreUniqueInternationalPrefixes) {
    std::set<std::string_view> seen;
    for (const TCountryEntry& entry : CountryList()) {
        EXPECT_TRUE(entry.Prefix.starts_with("00")) << entry.Prefix;
        EXPECT_TRUE(entry.Prefix.size() >= 3 && entry.Prefix.size() <= 7) << entry.Prefix;
        // The insert reports false for a prefix already seen. A double would stay hidden from
        // CountryOf, which stops at the first match.
        EXPECT_TRUE(seen.insert(entry.Prefix).second) << entry.Prefix;
        EXPECT_FALSE(entry.Name.empty()) << entry.Prefix;
    }
}

} // namespace
} // namespace qelm
