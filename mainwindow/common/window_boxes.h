#pragma once
// The message boxes and questions that the controllers' window sides show over the main window,
// and the window state they ask about. TWidgetBoxes shows them over a widget; tests answer them.

#include <string>

class QWidget;

namespace qelm {

class TWindowBoxes {
public:
    virtual ~TWindowBoxes() = default;
    virtual QWidget* Owner() = 0;
    // Yes/No over the window while it is visible, No focused when `defaultNo`; true for Yes.
    virtual bool AskYesNo(const std::string& text, bool defaultNo) = 0;
    // Yes/No with No focused over the window, shown or not; true for Yes.
    virtual bool Confirm(const std::string& text) = 0;
    virtual void ShowError(const std::string& text) = 0;
    virtual void ShowInfo(const std::string& text) = 0;
    virtual void ShowWarning(const std::string& text) = 0;
    // A dialog, message box or question of the program is open.
    virtual bool AnyDialogOpen() = 0;
    virtual bool WindowEnabled() = 0;
    virtual void SetWindowEnabled(bool enabled) = 0;
    virtual void ProcessMessages() = 0;
    // The window is activated again once the current message is done, as after a dialog closed.
    virtual void Reactivate() = 0;
};

class TWidgetBoxes final : public TWindowBoxes {
public:
    explicit TWidgetBoxes(QWidget& window) : FWindow(window) {}

    QWidget* Owner() override { return &FWindow; }
    bool AskYesNo(const std::string& text, bool defaultNo) override;
    bool Confirm(const std::string& text) override;
    void ShowError(const std::string& text) override;
    void ShowInfo(const std::string& text) override;
    void ShowWarning(const std::string& text) override;
    bool AnyDialogOpen() override;
    bool WindowEnabled() override;
    void SetWindowEnabled(bool enabled) override;
    void ProcessMessages() override;
    void Reactivate() override;
    // The listed dialogs close; with the boxes, the about window and the open box or question too.
    void CloseAll(bool withBoxes);

private:
    QWidget& FWindow;
};

} // namespace qelm
