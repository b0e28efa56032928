#pragma once
// Whether an inserted driver card is archived now; its boxes rewrite "AskSaveArchive" and
// "AutoSaveArchive".
#include "dialogs/ask_archive_form.h"

namespace qelm {

class TAskSaveForm : public TAskArchiveForm {
public:
    TAskSaveForm();
    // `days` since the card was last archived here; 30000 when never.
    bool Execute(QWidget* owner, int days);

protected:
    std::string MessageText() const override;
    std::string QuestionText() const override;
    std::string AlwaysText() const override;
    std::string NeverText() const override;

private:
    int FDays = 0;
};

} // namespace qelm
