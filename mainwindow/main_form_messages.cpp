// The driver page's message tab: the list of the shown driver's messages, the header and text of
// the selected one, and writing, changing and deleting messages in the driver's message folder.
#include "acquisition/folder_monitors.h"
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
#include "driverviews/zeq_notebook.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/list_update.h"
#include "mainwindow/message_rows.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/ui/open_dialogs.h"
#include "platform/ui/qt_strings.h"
#include "startup/atomic_file.h"
#include "startup/languages.h"
#include "startup/settings.h"
#include "ui/xelt_message.h"

#include <algorithm>

namespace qelm {

namespace {

constexpr const char* ComposerClass = "TCreateMessageForm";

// Message bodies keep CR LF line ends; the memo shows plain line breaks.
QString MemoText(const std::string& body) {
    std::string text;
    for (char c : body)
        if (c != '\r')
            text += c;
    return ToQString(text);
}

} // namespace

bool THobixMainForm_2934::MessageCommand(const std::string& name) {
    static const std::pair<const char*, void (THobixMainForm_2934::*)()> commands[] = {
        {"CreateDriverMessage", &THobixMainForm_2934::CreateDriverMessage},
        {"MsgCreateClick", &THobixMainForm_2934::CreateDriverMessage},
        {"EditDriverMessage", &THobixMainForm_2934::EditDriverMessage},
        {"MsgEditClick", &THobixMainForm_2934::EditDriverMessage},
        {"MessageListDblClick", &THobixMainForm_2934::EditDriverMessage},
        {"DeleteDriverMessage", &THobixMainForm_2934::DeleteDriverMessage},
        {"MsgDeleteClick", &THobixMainForm_2934::DeleteDriverMessage},
    };
    for (const auto& [command, handler] : commands)
        if (name == command) {
            (this->*handler)();
            return true;
        }
    return false;
}

void THobixMainForm_2934::WireMessageList() {
    TKuvoListView* list = FListViews.at("FMessageListView");
    list->OnSelectItem = [this](QObject*, TListViewItem* item, int) { MessageSelected(item); };
    list->OnDblClickItem = [this](QObject*, TListViewItem*, int) { EditDriverMessage(); };
    list->OnGetItemFontStyle = [](QObject*, TListViewItem* item, TFontStyles& style, int column) {
        const auto* message = static_cast<const TDriverMessage*>(item->Data);
        if (column == 0 && message && message->IsUnread)
            style = fsBold;
    };
    FNewsHandler->OnMessageAdded = [this](TDriverMessage& message) { MessageAdded(message); };
    FNewsHandler->OnMessageRemoved = [this](TDriverMessage& message) { MessageRemoved(message); };
}

std::string THobixMainForm_2934::SelectedActiveDriverKey() const {
    return FListViews.at("FActiveDriverListView")->SelectedKey();
}

TDriverMessage* THobixMainForm_2934::SelectedMessage() const {
    TKuvoListView* list = FListViews.at("FMessageListView");
    const int index = list->GetItemIndex();
    return index >= 0 ? static_cast<TDriverMessage*>(list->GetItem(index)->Data) : nullptr;
}

// The composer over the driver's topic and text; on OK `mime` holds the message file's text (empty
// when it could not be built) and `when` the time it was confirmed at.
bool THobixMainForm_2934::RunComposer(const std::string& key, std::string& mime, double& when,
                                      std::string topic, std::string text) {
    const TDriverData* driver = DriversTable ? DriversTable->Find(key) : nullptr;
    if (!driver)
        return false;
    const std::string recipient = driver->FirstNames + " " + driver->Surname;
    if (!ExecuteCreateMessageForm(this, recipient, topic, text))
        return false;
    when = MessageClock ? MessageClock() : Now();
    mime = BuildDriverMessageMime(recipient, key, topic, when, text);
    return true;
}

void THobixMainForm_2934::CreateDriverMessage() {
    const std::string key = SelectedActiveDriverKey();
    if (TOpenDialogs::Instance().IsOpen(ComposerClass) || key.empty())
        return;
    const TMessageFolder target = PrepareDriverMessageFolder(Settings->MessageFolder, key);
    if (!target.Error.empty()) {
        MsgBox.ShowError(target.Error, this);
        return;
    }
    if (Settings->ShowOstrandHint) {
        MsgBox.ShowAgain = true;
        MsgBox.ShowInfo(LangText(3484) + "|" + LangText(3485), this, true);
        Settings->ShowOstrandHint = MsgBox.ShowAgain;
        Settings->Save();
    }
    std::string mime;
    double when = 0;
    if (!RunComposer(key, mime, when, {}, {}))
        return;
    TNewFileResult result = TNewFileResult::Failed;
    // A name taken between the look and the write moves on to the next free second.
    for (int attempt = 0; !mime.empty() && attempt < 3; ++attempt) {
        result = WriteNewFileAtomic(target.Folder + FreeMessageName(target.Folder, when), mime);
        if (result != TNewFileResult::NameTaken)
            break;
    }
    if (result != TNewFileResult::Written) {
        MsgBox.ShowError(LangText(2457), this);
        return;
    }
    OwnMessageWritten = true;
    FNewsHandler->Refresh(key);
    // The folder may be new; the monitor watches only folders that exist.
    if (FMessageFilesMonitor)
        FMessageFilesMonitor->SetSubFolder(key);
}

void THobixMainForm_2934::EditDriverMessage() {
    TDriverMessage* message = SelectedMessage();
    if (!message)
        return;
    if (!message->IsUnread) {
        MsgBox.ShowError(LangText(2727), this);
        return;
    }
    const std::string key = SelectedActiveDriverKey();
    if (key.empty() || TOpenDialogs::Instance().IsOpen(ComposerClass))
        return;
    const std::string folder = PathInFolder(IncludeTrailingPathDelimiter(Settings->MessageFolder), key);
    const std::string file = folder.empty() ? folder : PathInFolder(folder, message->FileName);
    std::string mime;
    double when = 0;
    if (file.empty() || !RunComposer(key, mime, when, message->Subject, message->Body))
        return;
    if (mime.empty() || !WriteFileAtomic(file, mime)) {
        MsgBox.ShowError(LangText(2457), this);
        return;
    }
    FNewsHandler->ReloadMessage(*message);
    message->IsUnread = true;
    ShowMessageInHeader(*message);
    TKuvoListView* list = FListViews.at("FMessageListView");
    TListUpdate update(list);
    PutMessageRow(list->GetItem(list->GetItemIndex()), *message);
}

void THobixMainForm_2934::DeleteDriverMessage() {
    TDriverMessage* message = SelectedMessage();
    if (!message)
        return;
    const std::string question = LangText(2730);
    if (!qelm::AskYesNo(this, message->IsUnread ? LangText(2729) + "||<b>" + question : question))
        return;
    if (FNewsHandler->Delete(*message))
        MessageRemoved(*message);
}

void THobixMainForm_2934::PutMessageRow(TListViewItem* item, const TDriverMessage& message) {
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

bool THobixMainForm_2934::FillMessageList(const std::string& key) {
    TKuvoListView* list = FListViews.at("FMessageListView");
    TListUpdate update(list);
    ClearMessageList();
    if (!FNewsHandler->Load(key))
        return false;
    for (const TMessageItem& entry : FNewsHandler->Messages()) {
        TListViewItem* item = list->AddItem();
        item->BeginUpdate();
        PutMessageRow(item, *entry.Message);
        item->Data = entry.Message.get();
        item->EndUpdate();
    }
    return true;
}

void THobixMainForm_2934::LoadDriverMessages(const std::string& key) {
    ReloadDriverMessages(key);
}

void THobixMainForm_2934::ReloadDriverMessages(const std::string& key) {
    TKuvoListView* list = FListViews.at("FMessageListView");
    const int index = std::max(list->GetItemIndex(), 0);
    if (!FillMessageList(key) || list->GetItemCount() == 0)
        return;
    list->SetItemIndex(std::min(index, list->GetItemCount() - 1));
    Entry("FMsgEditEntry")->SetEnabled(true);
    Entry("FMsgDeleteEntry")->SetEnabled(true);
}

void THobixMainForm_2934::ClearMessageList() {
    FListViews.at("FMessageListView")->Clear();
    ClearMessageDisplay();
}

void THobixMainForm_2934::ClearMessageDisplay() {
    FMessageHeader->SetMsgTopic({});
    FMessageHeader->SetMsgSenderName({});
    FMessageHeader->SetMsgSenderAddress({});
    FMessageHeader->SetMsgDate({});
    FMessageHeader->SetMsgRead({});
    MsgMemo->SetText({});
    MsgMemo->hide();
}

void THobixMainForm_2934::MessageSelected(TListViewItem* item) {
    ClearMessageDisplay();
    const TDriverData* driver = FDriverCaptionBar->Driver();
    const bool usable = driver && driver->Active() && item;
    Entry("FMsgEditEntry")->SetEnabled(usable);
    Entry("FMsgDeleteEntry")->SetEnabled(usable);
    TKuvoListView* list = FListViews.at("FMessageListView");
    if (MainPage() == 0 && FNotebooks.DriverDetails->GetPageIndex() == 4 && list->isEnabled() &&
        list->isVisible())
        list->Rows()->setFocus();
    if (item && item->Data)
        ShowMessageInHeader(*static_cast<const TDriverMessage*>(item->Data));
}

void THobixMainForm_2934::ShowMessageInHeader(const TDriverMessage& message) {
    FMessageHeader->SetMsgTopic(message.Subject);
    FMessageHeader->SetMsgSenderName(message.SenderName);
    FMessageHeader->SetMsgSenderAddress(message.SenderAddress);
    FMessageHeader->SetMsgDate(MessageTimeText(message.Date));
    FMessageHeader->SetMsgRead(message.IsUnread       ? std::string()
                               : message.ReadTime > 0 ? MessageTimeText(message.ReadTime)
                                                      : std::string("0"));
    MsgMemo->SetText(MemoText(message.Body));
    MsgMemo->setVisible(!Trim(message.Body).empty());
}

void THobixMainForm_2934::MessageAdded(TDriverMessage& message) {
    TKuvoListView* list = FListViews.at("FMessageListView");
    {
        TListUpdate update(list);
        TListViewItem* item = list->AddItem();
        PutMessageRow(item, message);
        item->Data = &message;
    }
    if (OwnMessageWritten)
        for (int i = 0; i < list->GetItemCount(); ++i)
            if (list->GetItem(i)->Data == &message)
                list->SetItemIndex(i);
    OwnMessageWritten = false;
}

void THobixMainForm_2934::MessageRemoved(TDriverMessage& message) {
    TKuvoListView* list = FListViews.at("FMessageListView");
    for (int i = 0; i < list->GetItemCount(); ++i) {
        if (list->GetItem(i)->Data != &message)
            continue;
        const int index = list->GetItemIndex();
        list->DeleteItem(i);
        const int count = list->GetItemCount();
        if (count > 0 && index >= 0) {
            list->SetItemIndex(std::min(index, count - 1));
        } else {
            list->SetItemIndex(-1);
            MessageSelected(nullptr);
        }
        return;
    }
}

void THobixMainForm_2934::RefreshDriverMessages() {
    const std::string key = SelectedActiveDriverKey();
    if (!key.empty())
        ReloadDriverMessages(key);
}

// The licence checks' half of a changed folder follows as its own command.
void THobixMainForm_2934::MessageFolderChanged() {
    ClearMessageList();
    FNewsHandler->SetFolder(Settings->MessageFolder);
    RefreshDriverMessages();
    LicenceCheckFolderChanged();
    Command("MessageFolderChanged");
}

} // namespace qelm
