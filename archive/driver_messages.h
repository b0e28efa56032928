#pragma once

// The messages left for one driver: MIME files in the driver's folder under the message folder,
// read ones in its "Read" subfolder, the names of deleted ones in its "Deleted.txt".

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qelm {

struct TDriverMessage {
    std::string Subject;
    std::string Body;
    double Date = 0;
    double ReadTime = 0;
    std::string SenderName;
    std::string SenderAddress;
    bool IsUnread = false;
    std::string FileName;
    bool Present = false;
};

struct TMessageItem {
    std::string Key; // "yyyymmddhhnnss" of the message's date
    std::unique_ptr<TDriverMessage> Message;
};

class TNewsHandler {
public:
    using TMessageEvent = std::function<void(TDriverMessage& message)>;

    explicit TNewsHandler(const std::string& messageFolder);

    void SetFolder(const std::string& messageFolder);
    bool Load(const std::string& recipient);
    bool Refresh(const std::string& recipient);
    bool ReloadMessage(TDriverMessage& message);
    bool Delete(const TDriverMessage& message);

    const std::vector<TMessageItem>& Messages() const { return FMessages; }
    const std::string& Recipient() const { return FRecipient; }
    const std::string& MessageFolder() const { return FMessageFolder; }

    TMessageEvent OnMessageRemoved;
    TMessageEvent OnMessageAdded;

private:
    void ClearItems();
    TDriverMessage* MarkPresent(const std::string& fileName, bool unread);
    void ResetPresent();
    void DropMissing();
    bool FolderUsable() const;
    std::string DriverFolder() const;
    std::string ReadFolder() const;
    TDriverMessage* Add(std::unique_ptr<TDriverMessage> message);

    std::vector<TMessageItem> FMessages;
    std::string FRecipient;
    std::string FMessageFolder;
};

} // namespace qelm
