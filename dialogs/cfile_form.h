#pragma once
// The card-file window: one driver's archived card files, copied, mailed, uploaded or checked.
#include "dialogs/archive_file_form.h"

namespace qelm {

class TDriverData;

class TCFileForm : public TArchiveFileForm {
public:
    TCFileForm();

    // True when closed by the Close button.
    bool Execute(QWidget* owner, const TDriverData& driver);

private:
    void Fill(const TDriverData& driver);
};

// The window once at a time; nothing while one is open.
void ShowCardFileWindow(QWidget* owner, const TDriverData& driver,
                        const std::function<void(const std::vector<std::string>& paths)>& sendMail,
                        const std::function<void(const std::vector<std::string>& names)>& checkSignatures);
// Tests answer the window in its place while set.
extern std::function<decltype(ShowCardFileWindow)> ShowCardFileWindowRunner;

} // namespace qelm
