#pragma once
// The driver page's message tab: the list of the shown driver's messages, the header and text of
// the selected one, and writing, changing and deleting messages in the driver's message folder.
// The window names the selected driver and watches the driver's folder through TMessageTabUi; the
// composer and the message builder are hooks of the main window.

#include <functional>
#include <string>

class QWidget;

namespace qelm {

class TDriverDetailsCaptionBar;
class TEntryS;
class TKuvoListView;
class TKuvoTntMemo;
class TListViewItem;
class TNewsHandler;
class TXeltMessageHeader;
struct TDriverMessage;

// What the tab needs of the window it is on.
class TMessageTabUi {
public:
    virtual ~TMessageTabUi() = default;
    virtual QWidget* Owner() = 0;
    // The key of the selected active driver, empty for none.
    virtual std::string SelectedDriverKey() = 0;
    // True while the driver page shows the message tab.
    virtual bool TabShown() = 0;
    // The folder of that driver may be new; the monitor watches only folders that exist.
    virtual void WatchDriverFolder(const std::string& key) = 0;
};

struct TMessageTabControls {
    TKuvoListView* List;
    TXeltMessageHeader* Header;
    TKuvoTntMemo* Memo;
    TEntryS* CreateEntry;
    TEntryS* EditEntry;
    TEntryS* DeleteEntry;
    TDriverDetailsCaptionBar* DriverBar;
};

class TMessageTab {
public:
    // Takes over the list's, the entries' and the news handler's events.
    TMessageTab(TMessageTabUi& ui, const TMessageTabControls& controls, TNewsHandler& news);

    void CreateDriverMessage();
    void EditDriverMessage();
    void DeleteDriverMessage();

    // The tab's keys while it is shown: Enter and Ctrl+E edit the selected message, Delete deletes
    // it, Ctrl+N creates one, Ctrl+E, Delete and Ctrl+N only while their entry is enabled. True
    // for one of these keys.
    bool ShortCut(int key, bool ctrl);

    // The driver's messages, the selection kept where it was.
    void LoadDriverMessages(const std::string& key);
    void RefreshDriverMessages();
    // Messages were written for the driver of the key without the tab (a licence reminder's
    // batch): the list follows when it shows that driver.
    void DriverMessagesWritten(const std::string& key);
    void ClearMessageList();
    // The list empties and the handler reads the new folder.
    void FolderChanged(const std::string& folder);

    // The time new driver messages are named and dated by.
    std::function<double()> Clock;

private:
    bool RunComposer(const std::string& key, std::string& mime, double& when, std::string topic,
                     std::string text);
    bool FillMessageList(const std::string& key);
    void ClearMessageDisplay();
    void MessageSelected(TListViewItem* item);
    void ShowMessageInHeader(const TDriverMessage& message);
    void PutMessageRow(TListViewItem* item, const TDriverMessage& message);
    void MessageAdded(TDriverMessage& message);
    void MessageRemoved(TDriverMessage& message);
    TDriverMessage* SelectedMessage() const;
    int ShownRow(const std::string& fileName) const;

    TMessageTabUi& FUi;
    TMessageTabControls F;
    TNewsHandler& FNews;
    // The message the news handler adds next is the one just written, and is selected.
    bool FOwnMessageWritten = false;
};

} // namespace qelm
