#pragma once
// Wheel turns and keys of the main window, routed before they reach their control: the wheel goes
// to the list under the cursor on the main page in front, F1 and F2 to the window's commands, the
// message tab's keys to the tab, and Up and Down to the focused list of the page.

#include "platform/ui/wheel_steps.h"

#include <QPoint>
#include <Qt>

class QEvent;
class QObject;
class QWidget;

namespace qelm {

class TKuvoListView;
class TZeqNotebook;

// What the routing asks of the window around it.
class TMainWindowInputHost {
public:
    virtual ~TMainWindowInputHost() = default;
    // A dialog over the window keeps the wheel to itself.
    virtual bool IsAnyDialogOpen() = 0;
    // The main page on screen: 0 drivers, 1 vehicles, 2 branches, 3 calendar.
    virtual int MainPage() = 0;
    virtual void ShowHelpTopic() = 0;
    virtual void ToggleCalculator() = 0;
    // The message tab's own keys; true when it took the key.
    virtual bool MessageShortCut(int key, bool control) = 0;
};

// The lists a turn or a key may go to, and the notebooks whose second tab shows the second list.
struct TMainWindowInputLists {
    TKuvoListView* ActiveDrivers = nullptr;
    TKuvoListView* InactiveDrivers = nullptr;
    TZeqNotebook* DriverLists = nullptr;
    TKuvoListView* ActiveVehicles = nullptr;
    TKuvoListView* InactiveVehicles = nullptr;
    TZeqNotebook* VehicleLists = nullptr;
    TKuvoListView* Branches = nullptr;
    TKuvoListView* BranchDrivers = nullptr;
    TKuvoListView* BranchVehicles = nullptr;
    TZeqNotebook* BranchDetails = nullptr;
    TKuvoListView* Messages = nullptr;
};

class TMainWindowInput {
public:
    TMainWindowInput(const QWidget& window, TMainWindowInputHost& host, const TMainWindowInputLists& lists);

    // The application's messages: wheel turns and key presses of the window's own widgets; true
    // when handled.
    bool Filter(QObject* watched, QEvent* event);
    // True when a list under the cursor took the turn.
    bool Wheel(Qt::KeyboardModifiers shift, int wheelDelta, QPoint mousePos);
    // True when the key was handled.
    bool ShortCut(int key, Qt::KeyboardModifiers modifiers);

private:
    bool WheelOver(TKuvoListView* list, Qt::KeyboardModifiers shift, int wheelDelta, QPoint mousePos);
    bool MoveSelection(int key);

    const QWidget& FWindow;
    TMainWindowInputHost& FHost;
    TMainWindowInputLists F;
    TWheelSteps FWheelSteps;
};

} // namespace qelm
