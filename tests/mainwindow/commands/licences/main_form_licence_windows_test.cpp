/*
 * Runs licence commands of a loaded main window over a sandbox archive: moving a token between
 * drivers, starting the creation of a token and opening the licence history. Each test begins with
 * Loaded(), which writes the archive before the form is loaded, so the token is already on record
 * by then. The windows and questions hold up the call that opens them, so whatever answers them is
 * set up before that call. Results are read from the drivers table, the check files in the message
 * folder, or the window while it shows.
 */
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "chrome/driver_details_caption_bar.h"
#include "chrome/entry_s.h"
#include "chrome/kuvo_list_view.h"
#include "controls/jaqo_label.h"
#include "controls/xelt_question.h"
#include "controls/zeq_button.h"
#include "controls/zeq_label.h"
#include "driverviews/zeq_notebook.h"
#include "platform/rtl/date_time.h"
#include "reportforms/create_token_form.h"
#include "reportforms/licence_checks_form.h"
#include "tests/mainwindow/frame/main_form_sandbox.h"
#include "tests/mainwindow/lists/list_archive.h"
#include "tests/support/modal_steps.h"
#include <QApplication>
#include <QTimer>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace qelm {
namespace {

namespace fs = std::filesystem;

// Licence checks are compared as whole day numbers, hence the floor: a value of 45000.75 would
// give 45000.
int Today() {
    return int(std::floor(Date()));
}

// The list archive's first driver holds token "04A1B2C3", the second none.
class MainFormLicenceWindows : public test::TMainFormSandbox {
protected:
    // The base goes first because FRoot and Settings are used right after it. The message folder
    // gets a trailing slash and is the one CheckFileText reads from. The licence reminder is
    // switched off so that it adds no window of its own to those the tests wait for.
    void SetUp() override {
        TMainFormSandbox::SetUp();
        fs::create_directories(FRoot.Path() / "messages");
        Settings->MessageFolder = (FRoot.Path() / "messages").string() + "/";
        Settings->LShowReminder = false;
    }
    THobixMainForm_2934& Loaded() {
        // One branch, three drivers and no vehicles. The token is saved from inside the callback,
        // while the archive is being written and before the form loads it.
        test::WriteListArchive(1, 3, 0, [this] {
            TDriverData& k = *DriversTable->Find(K);
            k.LicenceTokenId = "04A1B2C3";
            k.Save();
        });
        return LoadedForm(4);
    }
    // Every top-level window of that kind while `act` runs; each is looked at, then closed.
    template <class TWindow>
    static std::vector<std::string> Opened(const std::function<void()>& act,
                                           const std::function<void(TWindow&)>& look = {}) {
        // A window still visible on the next tick would be noted a second time, so a result of
        // size one also says that the first close worked.
        std::vector<std::string> seen;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            // topLevelWidgets() returns its list by value, so closing a window does not disturb
            // this loop.
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* window = dynamic_cast<TWindow*>(widget); window && window->isVisible()) {
                    seen.push_back(window->objectName().toStdString());
                    if (look)
                        look(*window);
                    window->CloseButtonClick();
                }
        });
        // Started before `act`, which returns after the window has closed; the timer fires from
        // the event loop that runs inside it.
        watch.start(0);
        act();
        return seen;
    }
    std::string CheckFileText(const std::string& key) const {
        // A file that is not there reads as an empty string, so a search for a tag in it gives
        // npos.
        std::ifstream in(FRoot.Path() / "messages" / key / (key + ".vkdrv"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    const std::string K = test::ListDriverKey(0);
    const std::string J = test::ListDriverKey(1);
};

TEST_F(MainFormLicenceWindows, TheTokenOfADriverMovesToTheNextOneAssigned) {
    THobixMainForm_2934& form = Loaded();
    EXPECT_TRUE(form.IsDriversToken(K, "04A1B2C3"));
    EXPECT_FALSE(form.IsDriversToken(K, "04A1B2C4"));
    // Key and token both have to match: an empty key owns no token, and an unknown key cannot be
    // given one.
    EXPECT_FALSE(form.IsDriversToken("", "04A1B2C3"));
    EXPECT_FALSE(form.AssignTokenToDriver("999_GONE", "04A1B2C3"));
    ASSERT_TRUE(form.AssignTokenToDriver(J, "04A1B2C3"));
    // The records are looked up afresh after the reload, so the checks below read the reloaded
    // table.
    DriversTable->Reload();
    EXPECT_EQ(DriversTable->Find(J)->LicenceTokenId, "04A1B2C3");
    // Assigning a token counts as a licence check made today.
    EXPECT_EQ(DriversTable->Find(J)->LastLicenceCheck(), Today());
    // The previous holder loses the tag, in its record and in its check file.
    EXPECT_EQ(DriversTable->Find(K)->LicenceTokenId, "");
    EXPECT_EQ(CheckFileText(K).find("lti:"), std::string::npos);
    EXPECT_NE(CheckFileText(J).find("lti:04A1B2C3"), std::string::npos);
}

TEST_F(MainFormLicenceWindows, CreateTokenAsksForADriverWithATokenAndOpensTheWindow) {
    THobixMainForm_2934& form = Loaded();
    TKuvoListView* list = test::ListView(form, "FActiveDriverListView");
    // Index -1 means no row is selected, and then the command ends without a window.
    list->SetItemIndex(-1);
    EXPECT_TRUE(Opened<TCreateTokenForm>([&] { form.CreateToken(); }).empty());
    // The row is found by key, as the list's order need not be the archive's; -1 remains if the
    // driver is not listed, and the assertion then ends the test.
    int row = -1;
    for (int i = 0; i < list->GetItemCount(); ++i)
        if (list->GetItem(i)->Key == K)
            row = i;
    ASSERT_GE(row, 0);
    list->SetItemIndex(row);
    std::string asked;
    // Has to be called before CreateToken(), which waits on the question. `yes` is captured by
    // value because the step runs after this lambda has returned.
    const auto answer = [&](bool yes) {
        test::WhenReady([] { return QuestionBox.Form != nullptr; },
                        [&, yes] {
                            asked = QuestionBox.Form->LineLabels[0]->Caption();
                            (yes ? QuestionBox.Form->JaKnopf : QuestionBox.Form->NeinKnopf)->OnClick();
                        });
    };
    answer(false);
    EXPECT_TRUE(Opened<TCreateTokenForm>([&] { form.CreateToken(); }).empty());
    EXPECT_EQ(asked, "A token has already been created for this driver.");
    answer(true);
    std::string driver;
    // The driver's id is read through the look callback, while the window is still open.
    EXPECT_EQ(Opened<TCreateTokenForm>([&] { form.CreateToken(); },
                                       [&](TCreateTokenForm& window) { driver = window.GetDriverId(); })
                  .size(),
              1u);
    EXPECT_EQ(driver, K);
}

TEST_F(MainFormLicenceWindows, TheCaptionBarsLicenceTextOpensTheHistory) {
    THobixMainForm_2934& form = Loaded();
    auto* bar = form.findChild<TDriverDetailsCaptionBar*>("FDriverCaptionBar");
    TDriverData* driver = DriversTable->Find(J);
    bar->SetDriver(driver);
    std::string shown;
    QTimer watch;
    // Marks the licence as checked and confirms, so the history gains an entry for today. The
    // caption is read first, while the window still shows.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = dynamic_cast<TLicenseChecksForm*>(widget); window && window->isVisible()) {
                shown = window->DriverLabel->Caption();
                window->CheckedButtonClick();
                window->OKButtonClick();
            }
    });
    watch.start(0);
    // Calls the bar's handler directly with the bar's own driver, in place of a click on the text.
    bar->OnLicenceCheckClick(bar->Driver());
    EXPECT_EQ(shown, driver->FirstNames + " " + driver->Surname);
    EXPECT_EQ(driver->LastLicenceCheck(), Today());
}

} // namespace
} // namespace qelm
