// Every text of the main window from the current language, in the order the window has always
// taken them: its own controls' captions by their class, the activity pages by theirs.
#include "chrome/xelt_status_bar.h"
#include "controls/xp_ex_style_rich_content.h"
#include "controls/zeq_blue_panel.h"
#include "mainwindow/frame/hobix_main_form_2934.h"
#include "mainwindow/frame/main_form_parts.h"
#include "platform/ui/font_control.h"
#include "startup/languages.h"

namespace qelm {

void THobixMainForm_2934::ApplyMainWindowLanguage() {
    const int charset = Languages ? Languages->CharSet() : 1;
    ApplyCharset(this, charset);
    MenuCharset = charset;
    UpdateStatusBarTexts();
    setWindowTitle("Qelm 3");
    FParts->FCaptions.ApplyTitleBar(*FParts->FMasterLists);
    FParts->TitleBarPanelResize();
    FParts->FCaptions.ApplyBarsAndLists(*FParts->FMasterLists);
    FParts->ApplyActivityPageCaptions();
    FParts->RefreshActivityViews();
    FParts->FCaptions.FitMasterDataLabels();
    if (FParts->FNoDataPanel->isVisible())
        ShowNoDataPanel(NoDataKind());
    FParts->FDriverPage->ShowIntervalTexts();
    FParts->FVehiclePage->ShowIntervalTexts();
    FParts->FCaptions.RewriteNeverArchivedRows(*FParts->FMasterLists);
    FParts->FStatusBar->update();
}

// The toolbars, labels and pop-up menus of the activity and speed pages, whose option lists
// show the menu items' captions.
void THobixMainForm_2934::TParts::ApplyActivityPageCaptions() {
    FVehiclePage->ApplyLanguage();
    FDriverPage->ApplyLanguage();
    FDriverReports->ApplyLanguage();
}

// The views whose layout is measured from texts, and the option lists.
void THobixMainForm_2934::TParts::RefreshActivityViews() {
    FVehiclePage->RefreshTexts();
    FDriverPage->RefreshTexts();
}

} // namespace qelm
