/*
 * Supplies the shared archiving question with texts that depend on the card's age in days and on
 * the saving interval in the settings. Execute must store the days before Run, which fetches the
 * texts.
 */
#include "dialogs/ask_save_form.h"
#include "platform/rtl/strings.h"
#include "startup/languages.h"
#include "startup/settings.h"

namespace qelm {

TAskSaveForm::TAskSaveForm() : TAskArchiveForm(444, Settings->AskSaveArchive, Settings->AutoSaveArchive) {}

bool TAskSaveForm::Execute(QWidget* owner, int days) {
    FDays = days;
    return Run(owner);
}

std::string TAskSaveForm::MessageText() const {
    if (FDays <= 0)
        return LangText(1319);
    if (FDays == 1)
        return LangText(1320);
    // From 2 to 29999 the number is put into the text; 30000 and above get a text without a
    // number.
    return FDays < 30000 ? Format(LangText(1321), std::to_string(FDays)) : LangText(1404);
}

std::string TAskSaveForm::QuestionText() const {
    return LangText(1322);
}

std::string TAskSaveForm::AlwaysText() const {
    const int days = Settings->CSaveAfter;
    if (days == 0)
        return LangText(1325);
    return days == 1 ? LangText(1326) : Format(LangText(1327), std::to_string(days));
}

std::string TAskSaveForm::NeverText() const {
    return LangText(1328);
}

} // namespace qelm
