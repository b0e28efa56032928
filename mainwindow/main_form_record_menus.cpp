// The caption bars' commands of the shown records.
#include "archive/driver_data.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "startup/languages.h"
#include "ui/xelt_message.h"

namespace qelm {

void THobixMainForm_2934::ShowCardFiles() {
    TDriverData* driver = ShownDriver();
    if (!driver)
        return;
    if (driver->CardFiles.empty()) {
        MsgBox.ShowError(LangText(2214), this);
        return;
    }
    if (MainWindowHooks().ExecuteCardFiles)
        MainWindowHooks().ExecuteCardFiles(
            this, *driver, [this](const std::vector<std::string>& paths) { MailCardFiles(paths); },
            [this](const std::vector<std::string>& names) { CheckCardFileSignatures(names); });
}

} // namespace qelm
