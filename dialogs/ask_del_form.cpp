/*
 * Supplies the texts and the two settings for the shared archiving question, here about deleting
 * imported files. Execute stores the source before Run, because Run fetches the texts and
 * QuestionText chooses by it.
 */
#include "dialogs/ask_del_form.h"
#include "startup/languages.h"
#include "startup/settings.h"

namespace qelm {

TAskDelForm::TAskDelForm() : TAskArchiveForm(500, Settings->AskDelKey, Settings->AutoDelKey) {}

bool TAskDelForm::Execute(QWidget* owner, bool fromKey) {
    FFromKey = fromKey;
    return Run(owner);
}

std::string TAskDelForm::MessageText() const {
    return LangText(1594);
}
std::string TAskDelForm::QuestionText() const {
    return LangText(FFromKey ? 1595 : 2744);
}
std::string TAskDelForm::AlwaysText() const {
    return LangText(1596);
}
std::string TAskDelForm::NeverText() const {
    return LangText(1597);
}

} // namespace qelm
