#pragma once
// The main window. Its construction builds the run-time objects; a second start finds it by its
// class name through the instance socket and hands over a file or brings it forward.

#include "platform/ui/window_messages.h"

#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qelm {

class TInstanceServer;
struct TInstanceMessage;

inline constexpr const char* MainWindowClassName = "THobixMainForm_2934";

class THobixMainForm_2934 : public QWidget {
    Q_OBJECT
public:
    explicit THobixMainForm_2934(QWidget* parent = nullptr);
    ~THobixMainForm_2934() override;

    // Before the message loop: refuses a system that is too old, restores the placement and
    // marks the window ready for WM_SHOWINSTANCE.
    void StartUp();
    bool WindowReady() const { return FWindowReady; }

    void WMShowInstance(TMessage& message);
    void WMQuitInstance(TMessage& message);
    // lParam points to a TCopyDataStruct holding a zero-terminated path.
    void WMCopyData(TMessage& message);

    // The files handed over by a second start or on the command line, and the tick from which
    // the main loop imports them.
    const std::vector<std::string>& PendingImportFiles() const { return FPendingImportFiles; }
    std::uint32_t ImportDueTick() const { return FImportDueTick; }

    void RestoreWindowPlacement();
    void SaveWindowPlacement();
    void TitleBarMaximizeClicked();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FormActivate();
    void FormResize();
    QRect MaximizedBounds() const;
    void QueueImportFile(const std::string& path);
    std::intptr_t InstanceMessage(const TInstanceMessage& message);
    void Dispatch(TMessage& message);

    std::unique_ptr<TInstanceServer> FInstanceServer;
    std::vector<std::string> FPendingImportFiles;
    std::uint32_t FImportDueTick = 0;
    bool FWindowReady = false;
    bool FFirstActivation = true;
};

// The main window once the program entry has created it.
extern THobixMainForm_2934* HobixMainForm;

// Saves every setting, the current language and the main window's own values.
void SaveMainWindowSettings();

} // namespace qelm
