#include "reportforms/download_reminder_form.h"
#include "controls/skin_colors.h"
#include "controls/zeq_bottom_panel.h"
#include "controls/zeq_button.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_label.h"
#include "platform/print/printers.h"
#include "startup/languages.h"
#include "startup/registry_store.h"
#include "startup/settings.h"

namespace qelm {

TDownloadReminderForm::TDownloadReminderForm(TDownloadReminderSpec spec)
    : TPeopleListForm(spec.List), FSpec(std::move(spec)) {
    HasPrinter = [] { return !InstalledPrinters().empty(); };
    ShowPicturesCheckBox->move(16, 8);
    DontShowCheckBox = new TZeqCheckBox(BottomPanel);
    DontShowCheckBox->setGeometry(16, 26, 300, 17);
    DontShowCheckBox->SetColor(SkinPaleColor);
    NoteLabel = NewPlainLabel(BottomPanel, 16, 46);
    PrintButton = NewButton([this] { PrintButtonClick(); });
    PrintButton->setObjectName("PrintButton");
}

bool TDownloadReminderForm::Execute(QWidget* owner) {
    FDaysLimit = (*Settings).*FSpec.DaysLimit;
    PrintButton->setVisible(HasPrinter && HasPrinter());
    DontShowCheckBox->SetChecked((*Settings).*FSpec.ShowAtStart);
    const bool closed = RunList(owner, LangText(FSpec.InitialContactText));
    if (closed) {
        (*Settings).*FSpec.ShowAtStart = DontShowCheckBox->GetChecked();
        RegWriteBool(FSpec.ShowAtStartValue, DontShowCheckBox->GetChecked());
    }
    return closed;
}

void TDownloadReminderForm::ApplyLanguage() {
    CaptionLabel->SetCaption(CaptionText());
    PrintButton->SetCaption(LangText(3216));
    DontShowCheckBox->SetCaption(LangText(1315));
    NoteLabel->SetCaption(LangText(1316));
    TPeopleListForm::ApplyLanguage();
}

void TDownloadReminderForm::LayOutButtons() {
    const int top = (BottomPanel->height() - CloseButton->height()) / 2;
    CloseButton->move(BottomPanel->width() - 120, top);
    PrintButton->move(BottomPanel->width() - 240, top);
}

} // namespace qelm
