/*
 * Checks the rules behind the licence reminder on driver records built in memory, without an
 * archive or a form. One table pairs drivers with whether a check is due and with the text of the
 * days column, a second decides which licence number is shown, and the last test covers the
 * caption's wording.
 */
#include "archive/driver_data.h"
#include "reportforms/licence_reminder_rules.h"
#include "startup/languages.h"

#include <gtest/gtest.h>

#include <functional>

namespace qelm {
namespace {

// A fixed day keeps the cases independent of the clock.
constexpr int kToday = 46000;

TEST(LicenceReminderRules, DueDriversAndTheirDays) {
    // The limit itself is not yet due: with 180 days allowed, a check on day 45820 passes and one
    // on 45819 is due. A driver entered by hand counts only with a token or a typed number to
    // check.
    const struct {
        const char* name;
        std::function<void(TDriverData&)> fill;
        bool due;
        const char* days;
    } cases[] = {
        {"checked 180 days ago", [](TDriverData& d) { d.LicenceChecks = {kToday - 180}; }, false, "180"},
        {"checked 181 days ago", [](TDriverData& d) { d.LicenceChecks = {kToday - 181}; }, true, "181"},
        {"never checked", [](TDriverData&) {}, true, "not yet checked"},
        {"by hand, nothing to check", [](TDriverData& d) { d.Manual = 1; }, false, "not yet checked"},
        {"by hand with a token", [](TDriverData& d) { d.Manual = 1, d.LicenceTokenId = "04A1"; }, true,
         "not yet checked"},
        {"by hand with a typed number", [](TDriverData& d) { d.Manual = 1, d.ManualLicenceNumber = "X1"; },
         true, "not yet checked"},
        {"inactive", [](TDriverData& d) { d.SetActive(0); }, false, "not yet checked"},
        {"other branch", [](TDriverData& d) { d.SetCompany("B2"); }, false, "not yet checked"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TDriverData driver("013_DF000001234560");
        driver.SetCompany("B1");
        // Runs after the branch is set, so a case can replace it.
        c.fill(driver);
        EXPECT_EQ(LicenceCheckDue(driver, kToday, 180, "B1"), c.due);
        // The days text does not depend on being due: an inactive driver without a check still
        // reads "not yet checked".
        EXPECT_EQ(LicenceDaysCell(kToday - driver.LastLicenceCheck()), c.days);
    }
}

TEST(LicenceReminderRules, TheLicenceNumberShown) {
    // Without useTyped, the typed number steps in for an empty card number, trimmed of spaces.
    // With it, an empty typed number does not fall back to the card.
    const struct {
        const char* card;
        const char* typed;
        bool useTyped;
        const char* shown;
    } cases[] = {
        {"CARD1", "TYPED", false, "CARD1"}, {"CARD1", "TYPED", true, "TYPED"},
        {"", " TYPED ", false, "TYPED"},    {"", "", false, "(not set)"},
        {"CARD1", "", true, "(not set)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        TDriverData driver("013_DF000001234560");
        driver.CardLicenceNumber = c.card;
        driver.ManualLicenceNumber = c.typed;
        driver.UseManualLicence = c.useTyped;
        EXPECT_EQ(LicenceNumberCell(driver), c.shown);
    }
}

TEST(LicenceReminderRules, CaptionForOneAndMoreDays) {
    // One day is written out as a word, larger numbers as digits.
    EXPECT_EQ(LicenceReminderCaption(1), "The driving licenses of the following drivers were checked for the "
                                         "last time more than one day ago.");
    EXPECT_EQ(LicenceReminderCaption(180), "The driving licenses of the following drivers were checked for "
                                           "the last time more than 180 days ago.");
}

} // namespace
} // namespace qelm
