#pragma once
// The vehicle-unit-file window: one vehicle's archived unit files, copied, mailed, uploaded or
// checked, in the order of the vehicle's file list.
#include "dialogs/archive_file_form.h"

namespace qelm {

class TVehicleData;

class TMFileForm : public TArchiveFileForm {
public:
    TMFileForm();

    // True when closed by the Close button, Enter or Escape.
    bool Execute(QWidget* owner, const TVehicleData& vehicle);

private:
    void Fill(const TVehicleData& vehicle);
};

// The window once at a time; nothing while one is open.
void ShowVuFileWindow(QWidget* owner, const TVehicleData& vehicle,
                      const std::function<void(const std::vector<std::string>& paths)>& sendMail,
                      const std::function<void(const std::vector<std::string>& names)>& checkSignatures);
// Tests answer the window in its place while set.
extern std::function<decltype(ShowVuFileWindow)> ShowVuFileWindowRunner;

} // namespace qelm
