// The import window after a mixed run, the outdated-files window, the archiving questions, the
// missing-data-folder dialog and a corner notice.
#include "controls/zeq_label.h"
#include "dialogs/ask_deactivate_form.h"
#include "dialogs/ask_del_form.h"
#include "dialogs/ask_save_form.h"
#include "dialogs/import_form.h"
#include "dialogs/notify_message.h"
#include "dialogs/notify_message_form.h"
#include "dialogs/outdated_form.h"
#include "dialogs/sel_base_folder_form.h"
#include "platform/registry/registry.h"
#include "startup/settings.h"
#include "tests/fixtures/card_image_builder.h"
#include "tests/fixtures/test_pki.h"
#include "tests/fixtures/vu_image_builder.h"
#include "tests/showcase/showcase.h"
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>
#include <fstream>

namespace qelm::showcase {
namespace {

namespace fs = std::filesystem;
using test::TCardImageBuilder;

// Renders the import window and several smaller dialogs against settings, registry and data
// folders that live in a temporary directory. Each renderer that needs settings creates a
// TShowcaseSettings first, so the global Settings exists before a form uses it and outlasts that
// form. SixSourceFiles supplies the import with one file for each outcome to be shown. Plain
// dialogs go through GrabModal, while the import, the unfolded save question and the notice need
// their own timing or handling. Write creates no folders, so its target folder must exist.
void Write(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Settings and registry in a temporary folder, so that rendering touches nothing of the user's.
class TShowcaseSettings {
public:
    TShowcaseSettings() {
        // Redirected before the settings object is created, so whatever that reads from the
        // registry comes from the temporary folder.
        SetRegistryFolder(TRegScope::CurrentUser, Root().string() + "/registry");
        Settings = std::make_unique<TZeqAppSettings>();
        Settings->DataFolder1 = Root().string() + "/d1/";
        Settings->DefaultDataFolder = "/home/anna/Documents/Qelm/Tovanu/";
        // SixSourceFiles writes into C_Files and src and relies on both existing.
        for (const char* folder : {"d1/C_Files", "d1/M_Files", "src"})
            fs::create_directories(Root() / folder);
    }
    ~TShowcaseSettings() {
        // The settings go while the registry still points to the temporary folder. The folder
        // itself is removed last, since members are destroyed after this body.
        Settings.reset();
        SetRegistryFolder(TRegScope::CurrentUser, "");
    }
    fs::path Root() const { return FDir.path().toStdString(); }

private:
    QTemporaryDir FDir;
};

// Writes the files to import into src and returns their paths in the order of the table below.
// Before that it puts C_known.DDD into the archive folder, so the import meets one file that is
// already there.
std::vector<std::string> SixSourceFiles(const fs::path& root) {
    TCardImageBuilder card;
    card.Contents = TCardImageBuilder::TypicalContents();
    TCardImageBuilder ext = card;
    ext.Contents.WithCardDownload = true;
    test::TCardImage bad = card.BuildImage();
    // Flips one bit in the 21st data byte of record 0x0504. This happens after the image was
    // built, so the length stays the same but nothing computed over the data is brought up to
    // date.
    bad.Bytes[bad.Record(0x0504).DataOffset() + 20] ^= 0x40;
    test::TVuImageBuilder unit;
    unit.Contents = test::TVuImageBuilder::TypicalContents();
    Write(root / "d1/C_Files/C_known.DDD", card.Build());
    const std::pair<const char*, std::vector<std::uint8_t>> files[] = {
        {"C_new.DDD", card.Build()},
        {"C_known.DDD", card.Build()},
        {"x.DDD", std::vector<std::uint8_t>(400, 0x55)},
        {"C_bad.DDD", bad.Bytes},
        {"C_ext.DDD", ext.Build()},
        {"M_vu.DDD", unit.Build()},
    };
    std::vector<std::string> paths;
    for (const auto& [name, bytes] : files) {
        Write(root / "src" / name, bytes);
        paths.push_back((root / "src" / name).string());
    }
    return paths;
}

QImage RenderImport() {
    TShowcaseSettings settings;
    const std::vector<std::string> files = SixSourceFiles(settings.Root());
    TImportForm form;
    // The generated files belong to the test key set, so the form is given the matching root key.
    form.RootKey = test::TestPki().RootKey;
    QImage picture;
    // The import takes an unknown time, so the form is polled every 20 ms until it is visible,
    // idle and on notebook page 1. Were that state never reached, Execute would not return.
    QTimer grabber;
    grabber.setInterval(20);
    QObject::connect(&grabber, &QTimer::timeout, [&] {
        if (!form.isVisible() || form.Busy() || form.Notebook->currentIndex() != 1)
            return;
        // Stopped first so that no later tick takes a second picture or closes the form again.
        grabber.stop();
        picture = GrabShown(form);
        form.CloseButtonClick();
    });
    grabber.start();
    form.Execute(nullptr, files);
    return picture;
}

QImage RenderOutdated() {
    TShowcaseSettings settings;
    // The numbers are day counts that match the dates in the names: 41274 is 31 December 2012. The
    // last row has 0, which shows an entry without a date.
    const std::vector<TOutdatedEntry> entries = {
        {"C_20121231_1200_NOVAK_DF00000123456001.DDD", true, 41274, ""},
        {"C_20121130_0915_BERGER_DF00000765432001.DDD", true, 41243, ""},
        {"M_20121220_1410_B-XY123.DDD", false, 41263, ""},
        {"M_20121105_0800_W-AB987.DDD", false, 0, ""},
    };
    return GrabModal([&] { TOutdatedForm().Execute(nullptr, entries); });
}

// Shows the question twice, folded and with its advanced part open. Two separate forms are used
// because GrabModal closes the one it pictures.
QImage RenderAskSave() {
    TShowcaseSettings settings;
    Settings->CSaveAfter = 7;
    Settings->AskSaveArchive = true;
    QImage collapsed = GrabModal([] { TAskSaveForm().Execute(nullptr, 7); });
    TAskSaveForm form;
    QImage expanded;
    QTimer::singleShot(0, [&] {
        form.AdvancedLabelLinkClicked();
        // Waits 400 ms after the link is clicked, giving the form time to unfold before the grab;
        // the close call then ends Execute.
        QTimer::singleShot(400, [&] {
            expanded = GrabShown(form);
            form.CloseButtonClick();
        });
    });
    form.Execute(nullptr, 7);
    return StackImages({collapsed, expanded});
}

QImage RenderAskDelete() {
    TShowcaseSettings settings;
    return GrabModal([] { TAskDelForm().Execute(nullptr, true); });
}

QImage RenderAskDeactivate() {
    TShowcaseSettings settings;
    int days = 100;
    return GrabModal([&] { TAskDeactivateForm().Execute(nullptr, days); });
}

QImage RenderSelectDataFolder() {
    TShowcaseSettings settings;
    std::string folder = "/media/anna/ARCHIVE/Qelm/";
    return GrabModal([&] { TSelBaseFolderForm().Execute(nullptr, folder); });
}

QImage RenderNotify() {
    // Gives the notice a visible owner window of known place and size.
    QWidget owner;
    owner.setWindowFlags(Qt::FramelessWindowHint);
    owner.setGeometry(100, 50, 520, 240);
    owner.show();
    NotifyBox.ShowText("2 driver card archives successfully imported.<br>One tachograph archive successfully "
                       "imported.<br>One incorrect file ignored.",
                       &owner);
    TNotifyMessageForm* notice = NotifyBox.Form();
    // Stopped so that the timer cannot change the notice before it is pictured.
    notice->MouseTimer.SetEnabled(false);
    QImage picture = GrabWidget(*notice);
    // The form belongs to the global NotifyBox, so it is hidden rather than deleted, and that
    // before its owner window is destroyed.
    notice->hide();
    return picture;
}

QELM_SHOWCASE_ENTRY("import", RenderImport);
QELM_SHOWCASE_ENTRY("outdated-files", RenderOutdated);
QELM_SHOWCASE_ENTRY("ask-save", RenderAskSave);
QELM_SHOWCASE_ENTRY("ask-delete", RenderAskDelete);
QELM_SHOWCASE_ENTRY("ask-deactivate", RenderAskDeactivate);
QELM_SHOWCASE_ENTRY("select-data-folder", RenderSelectDataFolder);
QELM_SHOWCASE_ENTRY("notify", RenderNotify);

} // namespace
} // namespace qelm::showcase
