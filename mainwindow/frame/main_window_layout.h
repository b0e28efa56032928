#pragma once
// The main window's controls laid down and built on a bare window, as a form designer would: it
// creates, names, places and sizes them, and the window wires them to its operations. The steps are
// separate because the window takes them between its other start-up steps, in that order.

class QWidget;

namespace qelm {

class TDriverActivityPage;
class TDriverActivityPageHost;
class TMasterListsPage;
class TVehicleActivityPage;
class TVehicleActivityPageHost;
struct TFormDetailsPanels;
struct TMainWindowControls;
enum class TMasterList;

// The activity pages laid down on the details tabs; the window holds them.
struct TActivityPages {
    TDriverActivityPage* Driver = nullptr;
    TVehicleActivityPage* Vehicle = nullptr;
};

class TMainWindowLayout {
public:
    TMainWindowLayout(QWidget& form, TMainWindowControls& controls);

    // The title bar, status bar panel, main notebook and its pages: the master lists lay their
    // left panels down, the activity pages their tabs.
    TActivityPages LayDown(TMasterListsPage& masters, TDriverActivityPageHost& driverHost,
                           TVehicleActivityPageHost& vehicleHost);
    void BuildActionImages();
    void BuildTitleBar();
    // The status bar folds its panel to 28 pixels and unfolds it to 54.
    void BuildStatusBar();
    // The details tab strips, the caption bars and the overviews' master data lists.
    void BuildDetailPages();
    void BuildToolBarEntries();
    void BuildCompanyLists();
    void BuildMessagePage();
    void BuildPopupMenus();
    // The progress and no-data panels, hidden.
    void BuildPanels();

private:
    QWidget* LayDownListPage(QWidget* page, TMasterListsPage& masters, TMasterList list,
                             TFormDetailsPanels& panels);
    TDriverActivityPage* LayDownDriverDetails(QWidget* details, TDriverActivityPageHost& host);
    TVehicleActivityPage* LayDownVehicleDetails(QWidget* details, TVehicleActivityPageHost& host);
    void LayDownCompanyDetails(QWidget* details);

    QWidget& FForm;
    TMainWindowControls& F;
};

} // namespace qelm
