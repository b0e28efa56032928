/*
 * Edits the server name and port of the terminal download service and tries them out on request.
 * The test works on what the edits hold at that moment, not on Settings, so an address can be
 * checked before WriteBack stores it. The positions below the information text depend on its
 * height in the current language, so ApplyLanguage does the final layout as well as the captions.
 */
#include "dialogs/options_vantor_page.h"
#include "acquisition/vantor_download.h"
#include "controls/jaqo_edit.h"
#include "controls/jaqo_label.h"
#include "controls/skin_colors.h"
#include "controls/zeq_button.h"
#include "controls/zeq_group_box.h"
#include "controls/zeq_label.h"
#include "dialogs/optionen_form.h"
#include "dialogs/options_ftp_page.h"
#include "platform/rtl/strings.h"
#include "platform/ui/cursor.h"
#include "startup/file_tools.h"
#include "startup/languages.h"
#include "startup/markup_literal.h"
#include "startup/settings.h"

namespace qelm {

// Trimming serves the check only; a valid port comes back exactly as typed, blanks included.
// "8080" stays, while "0", "70000" and an empty text become "80".
std::string VantorPortWhenLeft(const std::string& text) {
    const int port = StrToIntDef(Trim(text), 0);
    return port >= 1 && port <= 65535 ? text : "80";
}

// The name, port and button rows are created at top 0 and get their real places in ApplyLanguage,
// which therefore has to run before the page is shown.
TVantorPage::TVantorPage(TOptionenForm& form) : TOptionsPage(form), LibraryFile(VantorLibraryFile()) {
    VantorGroup = NewGroup(12, 12, 670, 240);
    VantorInfoLabel = new TJaqoLabel(VantorGroup);
    VantorInfoLabel->SetAutoSizeWidth(false);
    VantorInfoLabel->SetBounds(12, 26, 646, 80);
    VantorInfoLabel->SetColor(SkinBackColor);
    ServerNameLabel = NewCaption(VantorGroup, 12, 0);
    VantorServerNameEdit = NewEdit(VantorGroup, 130, 0, 300, 100, 3353);
    ServerPortLabel = NewCaption(VantorGroup, 12, 0);
    VantorServerPortEdit = NewEdit(VantorGroup, 130, 0, 60, 5, 3354);
    AllowDigitsOnly(VantorServerPortEdit);
    WhenLeft(VantorServerPortEdit, [this] { VantorServerPortEditExit(); });
    VantorTestButton = NewButton(VantorGroup, 130, 0, 150, 3358);
    VantorTestButton->OnClick = [this] { VantorTestButtonClick(); };
    NewHintBox(264);
}

void TVantorPage::ApplyLanguage() {
    VantorGroup->SetCaption(GroupCaption(3352));
    VantorInfoLabel->SetCaptionUTF8(LangText(3355) + " " + LangText(3356) + "<br><br>" + LangText(3357));
    ServerNameLabel->SetCaption(FieldCaption(2847));
    ServerPortLabel->SetCaption(FieldCaption(2848));
    VantorTestButton->SetCaption(LangText(3473));
    // Needs the caption set above, as the text's height decides where the rows start. With the
    // label at 26, a text 80 high gives 118, which is raised to 124; one 100 high gives 138.
    const int nameTop = std::max(VantorInfoLabel->y() + VantorInfoLabel->TextHeight() + 12, 124);
    VantorServerNameEdit->move(130, nameTop);
    VantorServerPortEdit->move(130, nameTop + 21 + 3);
    ServerNameLabel->move(12, nameTop + 3);
    ServerPortLabel->move(12, nameTop + 24 + 3);
    VantorTestButton->move(130, nameTop + 48 + 8);
    VantorGroup->resize(VantorGroup->width(), VantorTestButton->y() + VantorTestButton->height() + 16);
    // Has to follow the resizing of the group: the hint box starts 12 below its new bottom edge
    // and takes the rest of the page.
    const int hintTop = VantorGroup->y() + VantorGroup->height() + 12;
    HintGroup->setGeometry(12, hintTop, HintGroup->width(), PageHeight - 12 - hintTop);
    HintLabel->SetBounds(12, 24, HintGroup->width() - 24, HintGroup->height() - 40);
    HintGroup->SetCaption(GroupCaption(1296));
}

void TVantorPage::Fill() {
    VantorServerNameEdit->SetTextUTF8(Settings->VantorServer);
    // Port 0 stands for none set and shows as an empty edit.
    VantorServerPortEdit->SetTextUTF8(Settings->VantorPort == 0 ? std::string()
                                                                : IntToStr(Settings->VantorPort));
}

void TVantorPage::VantorServerPortEditExit() {
    VantorServerPortEdit->SetTextUTF8(VantorPortWhenLeft(VantorServerPortEdit->TextUTF8()));
}

// The manager lives for this one click only. A missing name, a library that does not load and a
// server that does not answer each end in their own message.
void TVantorPage::VantorTestButtonClick() {
    const std::string server = Trim(VantorServerNameEdit->TextUTF8());
    if (server.empty()) {
        Form.User.ShowError(LangText(3359));
        VantorServerNameEdit->setFocus();
        return;
    }
    TVantorManager manager(server, PortOfText(VantorServerPortEdit->TextUTF8(), 80), LibraryFile);
    manager.LoadLibrary();
    if (!manager.Loaded()) {
        Form.User.ShowError(Format(LangText(3363), LabelLiteral(ExtractFileName(LibraryFile))) + "|" +
                            LangText(3364));
        return;
    }
    bool answered = false;
    {
        // The form is disabled so that no edit or second click can get in during the test. The
        // block ends before the result is shown, so the message appears without the hourglass and
        // over an enabled form.
        THourglass hourglass;
        Form.setEnabled(false);
        answered = manager.TestConnection();
        Form.setEnabled(true);
    }
    if (answered)
        Form.User.ShowInfo(LangText(3360));
    else
        Form.User.ShowError(LangText(3361) + "|" + LangText(3362));
}

void TVantorPage::WriteBack(TOptionsChanges&) {
    // Trimmed as in the test, so the name stored is the name that was tried.
    Settings->VantorServer = Trim(VantorServerNameEdit->TextUTF8());
    Settings->VantorPort = PortOfText(VantorServerPortEdit->TextUTF8(), 80);
}

} // namespace qelm
