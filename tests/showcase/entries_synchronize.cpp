// The synchronisation dialog, idle and during a run, and its two target editors.
#include "controls/zeq_label.h"
#include "controls/zeq_progress_bar.h"
#include "dialogs/sync_edit_dir_form.h"
#include "dialogs/sync_edit_ftp_form.h"
#include "dialogs/sync_target_list.h"
#include "dialogs/synchronize_form.h"
#include "tests/showcase/demo_archive.h"
#include "tests/showcase/showcase.h"
#include "tests/support/temp_dir.h"

namespace qelm::showcase {
namespace {

// Draws three pictures: the synchronisation dialog, idle above running, and the two target
// editors, each opened on one entry. The dialog gets its targets through files in a temporary
// folder, so they are saved before Prepare is called. Each renderer keeps a demo archive alive
// until its picture is taken.
void SaveFixtureTargets(TSynchronizeForm& form) {
    TFtpEntry office{"Head office", "ftp.fuhren.example", 21, "qelm/archive", "archive", "secret"};
    TFtpEntry depot{"Depot Linz", "192.168.10.4", 2121, "tacho", "depot", "secret", SyncImportOnly};
    SaveFtpTargets(form.FtpFile, {office, depot});
    SaveDirTargets(form.DirFile, {{"USB stick", "/media/disponent/STICK/", SyncBackupOnly, true},
                                  {"Branch share", "/mnt/branch/qelm/", SyncBothWays, false}});
}

QImage RenderSynchronize() {
    TDemoArchive archive;
    test::TTempDir dir;
    TSynchronizeForm form;
    // Both paths are set before the fixture is saved, because SaveFixtureTargets writes to
    // whatever paths the form holds at that moment.
    form.DirFile = (dir / "zeqdirset.dat").string();
    form.FtpFile = (dir / "zeqftpset.dat").string();
    SaveFixtureTargets(form);
    form.Prepare();
    form.FtpListBox->SetItemIndex(0);
    form.DirListBox->SetItemIndex(1);
    // Refreshed after both rows are chosen, so that the idle picture has the buttons in the state
    // for the selected targets.
    form.UpdateFtpButtons();
    form.UpdateDirButtons();
    const QImage idle = GrabWidget(form);
    form.BeginRun();
    form.ProgressLabel1->SetCaption("Synchronization in progress. Please wait.");
    form.ProgressLabel2->SetCaption("Copying C_20261217_0931_J_NOVAK.DDD");
    form.ProgressBar->SetMax(40);
    // Position 17 of 40 puts the bar at 42.5 %.
    form.ProgressBar->SetPosition(17);
    const QImage running = GrabWidget(form);
    form.EndRun();
    // Both pictures are taken from the same form, so the idle one has to be grabbed before
    // BeginRun changes it.
    return StackImages({idle, running});
}

QImage RenderEditDir() {
    TDemoArchive archive;
    return GrabModal([] {
        TSyncEditDirForm editor({});
        TDirEntry entry{"USB stick", "/media/disponent/STICK/", SyncBackupOnly, true};
        editor.Execute(nullptr, entry);
    });
}

QImage RenderEditFtp() {
    TDemoArchive archive;
    return GrabModal([] {
        TSyncEditFtpForm editor({});
        TFtpEntry entry{"Depot Linz", "192.168.10.4", 2121,  "tacho", "depot",
                        "secret",     SyncImportOnly, false, true};
        editor.Execute(nullptr, entry);
    });
}

QELM_SHOWCASE_ENTRY("synchronize", RenderSynchronize);
QELM_SHOWCASE_ENTRY("sync-edit-dir", RenderEditDir);
QELM_SHOWCASE_ENTRY("sync-edit-ftp", RenderEditFtp);

} // namespace
} // namespace qelm::showcase
