#pragma once
// The runners by which the main window's tests answer the windows it opens in their place; each
// test sets the ones it needs, and the sandbox empties them all, so that no answer outlives it.
#include "dialogs/archive_dialogs.h"
#include "dialogs/cfile_form.h"
#include "dialogs/comment_form.h"
#include "dialogs/create_message_form.h"
#include "dialogs/interval_form.h"
#include "dialogs/mfile_form.h"
#include "dialogs/optionen_form.h"
#include "dialogs/outdated_run.h"
#include "dialogs/sig_error_form.h"
#include "export/branch_workbook.h"
#include "reports/company_list_print.h"
#include "export/export_form.h"
#include "export/statistics_form.h"
#include "masterdata/ask_assign_form.h"
#include "masterdata/assign_picker_form.h"
#include "masterdata/config_form.h"
#include "masterdata/edit_company_form.h"
#include "masterdata/edit_driver_form.h"
#include "masterdata/edit_vehicle_form.h"
#include "reportforms/vehicle_locks_form.h"
#include "reports/print_form.h"

namespace qelm::test {

inline void ResetWindowRunners() {
    RunImportWindowRunner = nullptr;
    AskSaveCardRunner = nullptr;
    AskDeleteKeyFilesRunner = nullptr;
    SelectOtherDataFolderRunner = nullptr;
    ShowCardFileWindowRunner = nullptr;
    ShowVuFileWindowRunner = nullptr;
    ExecuteCommentFormRunner = nullptr;
    ExecuteCreateMessageFormRunner = nullptr;
    ExecuteIntervalFormRunner = nullptr;
    ShowOptionenFormRunner = nullptr;
    HandleOutdatedFilesRunner = nullptr;
    ShowSignatureErrorsRunner = nullptr;
    ExportBranchMasterDataRunner = nullptr;
    CompanyListPagesRunner = nullptr;
    ExecuteExportWizardRunner = nullptr;
    ExecuteStatisticsRunner = nullptr;
    ExecuteAskAssignRunner = nullptr;
    ExecuteAssignDriversRunner = nullptr;
    ExecuteAssignVehiclesRunner = nullptr;
    ExecuteConfigWizardRunner = nullptr;
    ExecuteEditCompanyRunner = nullptr;
    ExecuteEditDriverRunner = nullptr;
    ExecuteEditVehicleRunner = nullptr;
    ShowVehicleLocksWindowRunner = nullptr;
    RunPrintFormRunner = nullptr;
}

} // namespace qelm::test
