// The options dialog on several pages, the reset question and the profile-name prompt.
#include "archive/profiles_list.h"
#include "controls/jaqo_edit.h"
#include "dialogs/optionen_form.h"
#include "dialogs/options_email_page.h"
#include "dialogs/options_ftp_page.h"
#include "dialogs/profile_name_form.h"
#include "dialogs/reset_question_form.h"
#include "dialogs/settings_list.h"
#include "startup/settings.h"
#include "tests/showcase/demo_archive.h"
#include "tests/showcase/showcase.h"
#include <QTimer>

namespace qelm::showcase {
namespace {

// Needs the demo archive to be set up first, because the folders are built from DataFolder1. The
// names are appended directly, so that path must already end in a separator. The profiles are
// reloaded last, after the changed settings have been saved.
void FixtureSettings() {
    Settings->ImportFolder = Settings->DataFolder1 + "Import/";
    Settings->MessageFolder = Settings->DataFolder1 + "Messages/";
    Settings->FTPServer = "ftp.fuhren.example";
    Settings->FTPUserName = "archive";
    Settings->FTPPassword = "example";
    Settings->EmailSMTPServer = "smtp.fuhren.example";
    Settings->EmailRecipient = "archive@fuhren.example";
    Settings->CSaveAfter = 7;
    Settings->Save();
    ProfilesList->Reload();
}

// The dialog on each of the categories, grabbed while it shows.
QImage RenderCategories(std::initializer_list<int> categories) {
    TDemoArchive archive;
    FixtureSettings();
    std::vector<QImage> pages;
    for (int category : categories) {
        // Each category gets a new form, so nothing set on one page carries over in the dialog to
        // the next. The empty warning handler keeps a message from interrupting the unattended
        // run.
        TOptionenForm form;
        form.User.ShowWarning = [](const std::string&) {};
        // The timer is queued before Execute and fires once the dialog's event loop runs. It takes
        // the picture first and then cancels, which lets Execute return and the loop go on to the
        // next category.
        QTimer::singleShot(0, &form, [&form, &pages] {
            pages.push_back(GrabWidget(form));
            form.AbbruchKnopfClick();
        });
        TOptionsChanges changes;
        form.Execute(nullptr, std::uint8_t(category), changes);
    }
    return StackImages(pages);
}

// The list order is the order of the stacked pictures: category 2 comes first and 8 last, with
// each number from 1 to 11 used once.
QImage RenderOptions() {
    return RenderCategories({2, 1, 4, 5, 6, 10, 7, 3, 9, 11, 8});
}

// The view page with its colours and the usage gradient, in German.
QImage RenderGermanViewOptions() {
    return RenderInLanguage(7, [] { return RenderCategories({1}); });
}

QImage RenderResetQuestion() {
    TDemoArchive archive;
    // The form is created inside the callback, so it lives just as long as its modal call.
    return GrabModal([] {
        TResetQuestionForm question;
        question.Execute(nullptr);
    });
}

QImage RenderProfilePrompt() {
    TDemoArchive archive;
    return GrabModal([] {
        TProfileNameForm prompt;
        std::string name;
        // The timer fires while Execute is processing events, so the name goes into the running
        // prompt and not into the form before it opens.
        QTimer::singleShot(0, [&prompt] { prompt.NameEdit->SetTextUTF8("Night shifts"); });
        prompt.Execute(nullptr, name);
    });
}

QELM_SHOWCASE_ENTRY("options", RenderOptions);
QELM_SHOWCASE_ENTRY("options-view-german", RenderGermanViewOptions);
QELM_SHOWCASE_ENTRY("options_reset_question", RenderResetQuestion);
QELM_SHOWCASE_ENTRY("options_profile_prompt", RenderProfilePrompt);

} // namespace
} // namespace qelm::showcase
