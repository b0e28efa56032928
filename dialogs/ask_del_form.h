#pragma once
// Whether the files just imported are deleted from the download key or the import folder; its
// boxes rewrite "AskDelKey" and "AutoDelKey".
#include "dialogs/ask_archive_form.h"

namespace qelm {

class TAskDelForm : public TAskArchiveForm {
public:
    TAskDelForm();
    bool Execute(QWidget* owner, bool fromKey);

protected:
    std::string MessageText() const override;
    std::string QuestionText() const override;
    std::string AlwaysText() const override;
    std::string NeverText() const override;

private:
    bool FFromKey = true;
};

} // namespace qelm
