/*
 * Keeps the message list, header and memo in step with the news handler's messages, and writes,
 * rewrites and deletes message files for the selected driver. Each filled row points through Data
 * at a message object that the handler owns, so rows have to go before their messages do. A
 * created message reaches the list through the handler: the file is written, FOwnMessageWritten is
 * set, and Refresh leads to MessageAdded, which selects the new row. Edit and delete hold a file
 * name or a copy across their dialogs and look the row up again afterwards.
 */
#include "mainwindow/commands/messages/message_tab.h"

#include "acquisition/outside_names.h"
#include "archive/driver_data.h"
#include "archive/driver_messages.h"
#include "archive/drivers_table.h"
#include "archive/mime_message.h"
#include "chrome/driver_details_caption_bar.h"
#include "chrome/entry_s.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "chrome/xelt_message_header.h"
#include "controls/kuvo_tnt_memo.h"
#include "controls/xelt_question.h"
#include "dialogs/create_message_form.h"
#include "mainwindow/commands/licences/licence_check_files.h"
#include "mainwindow/commands/messages/message_rows.h"
#include "mainwindow/common/list_update.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/ui/open_dialogs.h"
#include "platform/ui/qt_strings.h"
#include "startup/atomic_file.h"
#include "startup/languages.h"
#include "startup/settings.h"
#include "ui/xelt_message.h"

#include <Qt>
#include <algorithm>

namespace qelm {

namespace {

constexpr const char* ComposerClass = "TCreateMessageForm";

// Message bodies keep CR LF line ends; the memo shows plain line breaks.
QString MemoText(const std::string& body) {
    // "a\r\nb" becomes "a\nb"; a CR without LF is dropped as well.
    std::string text;
    for (char c : body)
        if (c != '\r')
            text += c;
    return ToQString(text);
}

} // namespace

// The handlers capture this, so neither the controls nor the news handler may raise these events
// once the tab is gone.
TMessageTab::TMessageTab(TMessageTabUi& ui, const TMessageTabControls& controls, TNewsHandler& news)
    : FUi(ui), F(controls), FNews(news) {
    TKuvoListView* list = F.List;
    list->OnSelectItem = [this](QObject*, TListViewItem* item, int) { MessageSelected(item); };
    list->OnDblClickItem = [this](QObject*, TListViewItem*, int) { EditDriverMessage(); };
    list->OnGetItemFontStyle = [](QObject*, TListViewItem* item, TFontStyles& style, int column) {
        const auto* message = static_cast<const TDriverMessage*>(item->Data);
        // Data is still null while a new row is being filled, hence the check before the message
        // is read.
        if (column == 0 && message && message->IsUnread)
            style = fsBold;
    };
    F.CreateEntry->OnClick = [this](TEntryS*) { CreateDriverMessage(); };
    F.EditEntry->OnClick = [this](TEntryS*) { EditDriverMessage(); };
    F.DeleteEntry->OnClick = [this](TEntryS*) { DeleteDriverMessage(); };
    FNews.OnMessageAdded = [this](TDriverMessage& message) { MessageAdded(message); };
    FNews.OnMessageRemoved = [this](TDriverMessage& message) { MessageRemoved(message); };
}

TDriverMessage* TMessageTab::SelectedMessage() const {
    TKuvoListView* list = F.List;
    const int index = list->GetItemIndex();
    // Null stands for no selection, and also for a row that has no message yet.
    return index >= 0 ? static_cast<TDriverMessage*>(list->GetItem(index)->Data) : nullptr;
}

// A loop tick while a question or the composer is open may reload the list, and with it every
// message: after such a step a message is found again by its file.
int TMessageTab::ShownRow(const std::string& fileName) const {
    TKuvoListView* list = F.List;
    for (int i = 0; i < list->GetItemCount(); ++i) {
        const auto* message = static_cast<const TDriverMessage*>(list->GetItem(i)->Data);
        if (message && message->FileName == fileName)
            return i;
    }
    return -1;
}

// The composer over the driver's topic and text; on OK `mime` holds the message file's text (empty
// when it could not be built) and `when` the time it was confirmed at.
bool TMessageTab::RunComposer(const std::string& key, std::string& mime, double& when, std::string topic,
                              std::string text) {
    const TDriverData* driver = DriversTable ? DriversTable->Find(key) : nullptr;
    if (!driver)
        return false;
    // Built before the dialog runs, so the driver pointer is not needed after it. The topic and
    // text are this method's own copies for the same reason: the message they came from may be
    // gone by the time the dialog closes.
    const std::string recipient = driver->FirstNames + " " + driver->Surname;
    if (!ExecuteCreateMessageForm(FUi.Owner(), recipient, topic, text))
        return false;
    // Taken after the dialog closes, so time spent writing does not count. Creating a message uses
    // the same value for its file name.
    when = Clock ? Clock() : Now();
    mime = BuildDriverMessageMime(recipient, key, topic, when, text);
    return true;
}

void TMessageTab::CreateDriverMessage() {
    const std::string key = FUi.SelectedDriverKey();
    // A composer that is already open blocks a second one, here and in EditDriverMessage.
    if (TOpenDialogs::Instance().IsOpen(ComposerClass) || key.empty())
        return;
    // The folder is settled before the composer opens, so a folder problem shows up before the
    // user has typed anything.
    const TMessageFolder target = PrepareDriverMessageFolder(Settings->MessageFolder, key);
    if (!target.Error.empty()) {
        MsgBox.ShowError(target.Error, FUi.Owner());
        return;
    }
    // The terminal shows messages only to drivers it knows from their check file.
    if (const TDriverData* driver = DriversTable ? DriversTable->Find(key) : nullptr)
        WriteDriverCheckFileIn(Settings->MessageFolder, *driver);
    if (Settings->ShowOstrandHint) {
        // ShowAgain is shared state of the message box: it is preset here, and read back after the
        // call as the user's choice.
        MsgBox.ShowAgain = true;
        MsgBox.ShowInfo(LangText(3484) + "|" + LangText(3485), FUi.Owner(), true);
        Settings->ShowOstrandHint = MsgBox.ShowAgain;
        Settings->Save();
    }
    std::string mime;
    double when = 0;
    if (!RunComposer(key, mime, when, {}, {}))
        return;
    // A message that could not be built arrives here as empty text, which the write refuses, so
    // both failures end in the same error box.
    if (!WriteDriverMessageFile(target.Folder, when, mime)) {
        MsgBox.ShowError(LangText(2457), FUi.Owner());
        return;
    }
    // Has to be set before Refresh, because MessageAdded reads the flag and clears it.
    FOwnMessageWritten = true;
    FNews.Refresh(key);
    FUi.WatchDriverFolder(key);
}

// Rewrites the file under its old name, so the message keeps its place in the folder while its
// date becomes the time of the edit. Only unread messages can be changed.
void TMessageTab::EditDriverMessage() {
    TDriverMessage* message = SelectedMessage();
    if (!message)
        return;
    if (!message->IsUnread) {
        MsgBox.ShowError(LangText(2727), FUi.Owner());
        return;
    }
    const std::string key = FUi.SelectedDriverKey();
    if (key.empty() || TOpenDialogs::Instance().IsOpen(ComposerClass))
        return;
    // Copied because the message object may be replaced while the composer is open.
    const std::string name = message->FileName;
    const std::string folder = PathInFolder(IncludeTrailingPathDelimiter(Settings->MessageFolder), key);
    // A refused key or file name leaves this path empty, and the check below stops before the
    // composer opens.
    const std::string file = folder.empty() ? folder : PathInFolder(folder, name);
    std::string mime;
    double when = 0;
    if (file.empty() || !RunComposer(key, mime, when, message->Subject, message->Body))
        return;
    // The empty check comes first, since writing empty text would replace the existing message
    // with nothing.
    if (mime.empty() || !WriteFileAtomic(file, mime)) {
        MsgBox.ShowError(LangText(2457), FUi.Owner());
        return;
    }
    // The file is already saved here; if the row has gone in the meantime, there is just nothing
    // left to redraw.
    const int row = ShownRow(name);
    if (row < 0)
        return;
    TListViewItem* item = F.List->GetItem(row);
    // Fetched again from the row, since the pointer from before the dialog may be stale.
    message = static_cast<TDriverMessage*>(item->Data);
    FNews.ReloadMessage(*message);
    message->IsUnread = true;
    ShowMessageInHeader(*message);
    TListUpdate update(F.List);
    PutMessageRow(item, *message);
}

void TMessageTab::DeleteDriverMessage() {
    const TDriverMessage* selected = SelectedMessage();
    if (!selected)
        return;
    // A full copy, because the question runs an event loop in which the selected object may be
    // replaced.
    const TDriverMessage message = *selected;
    const std::string question = LangText(2730);
    if (!qelm::AskYesNo(FUi.Owner(), message.IsUnread ? LangText(2729) + "||<b>" + question : question))
        return;
    if (!FNews.Delete(message))
        return;
    // If the row has already gone, ShownRow gives -1 and no second removal is tried.
    if (const int row = ShownRow(message.FileName); row >= 0)
        MessageRemoved(*static_cast<TDriverMessage*>(F.List->GetItem(row)->Data));
}

// Serves new and existing rows. Text 0 is the caption, 1 the creation time and 2 the read time,
// with the sort keys stored as the objects of 1 and 2. Below three texts the row is new and the
// columns are appended; otherwise they are overwritten in place, so an edit adds no further
// columns.
void TMessageTab::PutMessageRow(TListViewItem* item, const TDriverMessage& message) {
    const TMessageRowTexts row = MessageRowTexts(message);
    TListViewTexts& texts = item->GetTexts();
    item->SetCaption(row.Topic);
    if (texts.Count() < 3) {
        texts.AddObject(row.Created, row.CreatedKey);
        texts.AddObject(row.Read, row.ReadKey);
    } else {
        texts.Put(1, row.Created);
        texts.PutObject(1, row.CreatedKey);
        texts.Put(2, row.Read);
        texts.PutObject(2, row.ReadKey);
    }
}

bool TMessageTab::FillMessageList(const std::string& key) {
    TKuvoListView* list = F.List;
    TListUpdate update(list);
    // Cleared before Load, so no row is left pointing at a replaced message and a failed load
    // leaves an empty list, not the previous driver's messages.
    ClearMessageList();
    if (!FNews.Load(key))
        return false;
    for (const TMessageItem& entry : FNews.Messages()) {
        TListViewItem* item = list->AddItem();
        item->BeginUpdate();
        PutMessageRow(item, *entry.Message);
        item->Data = entry.Message.get();
        item->EndUpdate();
    }
    return true;
}

void TMessageTab::LoadDriverMessages(const std::string& key) {
    TKuvoListView* list = F.List;
    // The position is kept, not the message: with row 5 selected before and three messages now,
    // row 2 is selected. No selection (-1) counts as row 0.
    const int index = std::max(list->GetItemIndex(), 0);
    if (!FillMessageList(key) || list->GetItemCount() == 0)
        return;
    list->SetItemIndex(std::min(index, list->GetItemCount() - 1));
    F.EditEntry->SetEnabled(true);
    F.DeleteEntry->SetEnabled(true);
}

void TMessageTab::ClearMessageList() {
    F.List->Clear();
    ClearMessageDisplay();
}

void TMessageTab::ClearMessageDisplay() {
    F.Header->SetMsgTopic({});
    F.Header->SetMsgSenderName({});
    F.Header->SetMsgSenderAddress({});
    F.Header->SetMsgDate({});
    F.Header->SetMsgRead({});
    F.Memo->SetText({});
    // ShowMessageInHeader shows the memo again only for a body that is more than white space.
    F.Memo->hide();
}

// A null item empties the display and disables both entries; MessageRemoved relies on that when no
// selection is left. Edit and delete also need an active driver in the caption bar.
void TMessageTab::MessageSelected(TListViewItem* item) {
    ClearMessageDisplay();
    const TDriverData* driver = F.DriverBar->Driver();
    const bool usable = driver && driver->Active() && item;
    F.EditEntry->SetEnabled(usable);
    F.DeleteEntry->SetEnabled(usable);
    TKuvoListView* list = F.List;
    // A list that is refreshed while off screen or disabled must not pull the keyboard focus to
    // itself.
    if (FUi.TabShown() && list->isEnabled() && list->isVisible())
        list->Rows()->setFocus();
    if (item && item->Data)
        ShowMessageInHeader(*static_cast<const TDriverMessage*>(item->Data));
}

void TMessageTab::ShowMessageInHeader(const TDriverMessage& message) {
    F.Header->SetMsgTopic(message.Subject);
    F.Header->SetMsgSenderName(message.SenderName);
    F.Header->SetMsgSenderAddress(message.SenderAddress);
    F.Header->SetMsgDate(MessageTimeText(message.Date));
    // An unread message shows no read time; one that is read but has no time recorded shows "0".
    F.Header->SetMsgRead(message.IsUnread       ? std::string()
                         : message.ReadTime > 0 ? MessageTimeText(message.ReadTime)
                                                : std::string("0"));
    F.Memo->SetText(MemoText(message.Body));
    F.Memo->setVisible(!Trim(message.Body).empty());
}

void TMessageTab::MessageAdded(TDriverMessage& message) {
    TKuvoListView* list = F.List;
    {
        // The inner block ends the list update before the selection is changed.
        TListUpdate update(list);
        TListViewItem* item = list->AddItem();
        PutMessageRow(item, message);
        item->Data = &message;
    }
    // The new row is found by its message, not taken to be the last one, as the list may order its
    // rows.
    if (FOwnMessageWritten)
        for (int i = 0; i < list->GetItemCount(); ++i)
            if (list->GetItem(i)->Data == &message)
                list->SetItemIndex(i);
    // Cleared after any added message, so the flag selects one message at most.
    FOwnMessageWritten = false;
}

void TMessageTab::MessageRemoved(TDriverMessage& message) {
    TKuvoListView* list = F.List;
    for (int i = 0; i < list->GetItemCount(); ++i) {
        if (list->GetItem(i)->Data != &message)
            continue;
        // Read before the row is deleted. With five rows and the last one (4) selected and
        // deleted, min(4, 3) selects row 3; deleting selected row 2 keeps index 2, now the message
        // that followed.
        const int index = list->GetItemIndex();
        list->DeleteItem(i);
        const int count = list->GetItemCount();
        if (count > 0 && index >= 0) {
            list->SetItemIndex(std::min(index, count - 1));
        } else {
            list->SetItemIndex(-1);
            // Called directly so that the header, memo and entries are reset even if setting the
            // index raises no event.
            MessageSelected(nullptr);
        }
        return;
    }
}

// The list holds the shown driver's messages only: the handler would read another driver's folder
// into it.
void TMessageTab::DriverMessagesWritten(const std::string& key) {
    const TDriverData* shown = F.DriverBar->Driver();
    if (shown && shown->Key == key && FNews.Recipient() == key)
        FNews.Refresh(key);
}

void TMessageTab::RefreshDriverMessages() {
    const std::string key = FUi.SelectedDriverKey();
    if (!key.empty())
        LoadDriverMessages(key);
}

void TMessageTab::FolderChanged(const std::string& folder) {
    // The rows go first, since they point at messages of the old folder.
    ClearMessageList();
    FNews.SetFolder(folder);
}

bool TMessageTab::ShortCut(int key, bool ctrl) {
    if (!FUi.TabShown())
        return false;
    struct TMessageKey {
        int Key;
        bool Ctrl;
        TEntryS* TMessageTabControls::*Entry;
        void (TMessageTab::*Run)();
    };
    // Enter opens the selected message as a double click does.
    static const TMessageKey keys[] = {
        {Qt::Key_Return, false, nullptr, &TMessageTab::EditDriverMessage},
        {Qt::Key_Delete, false, &TMessageTabControls::DeleteEntry, &TMessageTab::DeleteDriverMessage},
        {Qt::Key_E, true, &TMessageTabControls::EditEntry, &TMessageTab::EditDriverMessage},
        {Qt::Key_N, true, &TMessageTabControls::CreateEntry, &TMessageTab::CreateDriverMessage},
    };
    for (const TMessageKey& k : keys)
        if (k.Key == key && k.Ctrl == ctrl) {
            // Enter has no entry to ask, so it always runs; EditDriverMessage itself returns when
            // nothing is selected.
            if (!k.Entry || (F.*k.Entry)->Enabled())
                (this->*k.Run)();
            // The key counts as handled even when its entry is disabled. Ctrl has to match
            // exactly, so Ctrl+Delete is not one of these keys.
            return true;
        }
    return false;
}

} // namespace qelm
