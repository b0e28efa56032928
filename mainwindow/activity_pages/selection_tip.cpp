/*
 * Shows the tip while its setting is on and stores the box's answer in that setting, so a refusal
 * ends later calls at the first test.
 */
#include "mainwindow/activity_pages/selection_tip.h"

#include "startup/languages.h"
#include "startup/settings.h"
#include "ui/xelt_message.h"

#include <string>

namespace qelm {

void ShowSelectionTip(QWidget* owner) {
    if (!Settings->ShowVehicleSelectionHint)
        return;
    const std::string text =
        LangText(2801) + "|" + LangText(2802) + "|" + LangText(2803) + "|" + LangText(2804);
    // Set beforehand because the message box object is shared and could still hold an earlier
    // answer.
    MsgBox.ShowAgain = true;
    MsgBox.ShowInfo(text, owner, true);
    Settings->ShowVehicleSelectionHint = MsgBox.ShowAgain;
    Settings->Save();
}

} // namespace qelm
