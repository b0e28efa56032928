#pragma once
// The small window that downloads one file with its progress; Cancel or Escape stop it.
#include "chrome/dialog_form.h"
#include "platform/ui/timer.h"
#include <cstdint>
#include <string>

namespace qelm {

class TZeqBottomPanel;
class TZeqButton;
class TZeqLabel;
class TZeqProgressBar;
class TZeqSimpleTitlePanel;

class TDownloadForm : public TDialogForm {
public:
    static constexpr int FormWidth = 360, FormHeight = 152;

    TDownloadForm();

    // True when the file arrived whole; on failure or cancel no file of that name is left.
    bool Execute(QWidget* owner, const std::string& url, const std::string& fileName);
    // Stops the running download at its next step and closes.
    void AbbruchKnopfClick();
    // Received and total bytes; false when the download is to stop.
    bool DownloadProgress(std::int64_t received, std::int64_t total);

    // The CA file the download verifies the server with; empty for the system's store.
    std::string CaFile;
    // A longer download fails.
    std::int64_t MaxBytes = std::int64_t(1) << 30;

    TZeqSimpleTitlePanel* TitleBar;
    TZeqLabel* DownloadLabel1;
    TZeqProgressBar* ProgressBar;
    TZeqLabel* DownloadLabel2;
    TZeqBottomPanel* ButtonPanel;
    TZeqButton* AbbruchKnopf;
    TTimer EventTimer;

protected:
    bool FormShortCut(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ApplyLanguage();
    void Download();

    std::string FUrl, FFileName;
    bool FResult = false;
    bool FCancel = false;
    bool FFirstActivation = true;
};

// The window once at a time; false at once while one is open.
bool DownloadFile(QWidget* owner, const std::string& url, const std::string& fileName,
                  const std::string& caFile, std::int64_t maxBytes);

} // namespace qelm
