#pragma once
// The dialogs of the main window that are open now. Each dialog exists once at a time: its entry
// operation registers it with the handler that closes it (the same as its cancel or close button),
// so a second command finds it open and does nothing, and the main window can close them all.
// Message boxes and questions are not listed here; they answer through their own IsShowing.
// Main thread only.

#include <QObject>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace qelm {

class TOpenDialogs {
public:
    static TOpenDialogs& Instance();

    // False, and nothing registered, when a dialog of that class is open already.
    bool Register(const std::string& className, std::function<void()> closingHandler);
    void Unregister(const std::string& className);

    bool IsOpen(const std::string& className) const;
    bool AnyOpen() const { return !FOpen.empty(); }
    // The open dialogs, in the order in which CloseListed closes them.
    std::vector<std::string> OpenNames() const;

    // Calls the closing handler of that dialog when it is open.
    void Close(const std::string& className);
    // Calls the closing handler of every open dialog but the about box, in the main window's fixed
    // order (classes it does not know last, in the order they opened). The handlers only end the
    // modal loops, so the dialogs are still listed until their entry operations return.
    void CloseListed();

private:
    struct TEntry {
        std::string ClassName;
        std::function<void()> Close;
    };
    std::vector<TEntry> FOpen;
};

inline constexpr const char* AboutFormClass = "TAboutForm";

// The common frame of a dialog's entry operation: nothing when a dialog of that class is open;
// otherwise run(), registered with closingHandler while it runs, then WM_ACTIVATE (1, 0) posted to
// owner. The caller creates the dialog before and frees it inside run (or by a unique_ptr that run
// owns), so the registration ends after the dialog is gone. False when it did not run.
bool RunDialogOnce(const std::string& className, QObject* owner, std::function<void()> closingHandler,
                   const std::function<void()>& run);

// The same for a dialog made by make(): its closing handler gets the dialog; run gets it too, and it
// is freed before WM_ACTIVATE is posted.
template <class TDialog>
bool RunDialogOnce(const std::string& className, QObject* owner,
                   const std::function<std::unique_ptr<TDialog>()>& make,
                   const std::function<void(TDialog&)>& closingHandler,
                   const std::function<void(TDialog&)>& run) {
    if (TOpenDialogs::Instance().IsOpen(className))
        return false;
    std::unique_ptr<TDialog> dialog = make();
    TDialog* shown = dialog.get();
    // Known by its class name, as the test trace shows it.
    if constexpr (std::is_base_of_v<QObject, TDialog>)
        if (shown->objectName().isEmpty())
            shown->setObjectName(QString::fromStdString(className));
    return RunDialogOnce(
        className, owner, [shown, closingHandler] { closingHandler(*shown); },
        [&] {
            run(*shown);
            dialog.reset();
        });
}

} // namespace qelm
