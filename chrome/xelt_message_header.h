#pragma once
// The 60-pixel band above a driver message: topic, sender, creation date and
// read state. Topic and sender are UTF-8 texts of any script.
#include "platform/ui/font.h"
#include <QWidget>
#include <string>

namespace qelm {

// The text cut by whole characters until it fits with "..." appended; one
// character always stays. Unchanged when it fits as it is.
std::string FitWithEllipsis(const std::string& text, int maxWidth, const TFont& font);
// "Unread" for an empty value, "Read on: Unknown" for "0", else "Read on: " + the value.
std::string MessageReadText(const std::string& msgRead);

// The width the topic may take: it ends 8 pixels left of the "Created on" line when that is shown.
int MessageTopicRoom(int width, int dateLineWidth);

class TXeltMessageHeader : public QWidget {
public:
    explicit TXeltMessageHeader(QWidget* owner);

    void SetMsgTopic(const std::string& value) { SetText(FMsgTopic, value); }
    void SetMsgSenderName(const std::string& value) { SetText(FMsgSenderName, value); }
    void SetMsgSenderAddress(const std::string& value) { SetText(FMsgSenderAddress, value); }
    void SetMsgDate(const std::string& value) { SetText(FMsgDate, value); }
    void SetMsgRead(const std::string& value) { SetText(FMsgRead, value); }

    const std::string& MsgTopic() const { return FMsgTopic; }
    const std::string& MsgSenderName() const { return FMsgSenderName; }
    const std::string& MsgSenderAddress() const { return FMsgSenderAddress; }
    const std::string& MsgDate() const { return FMsgDate; }
    const std::string& MsgRead() const { return FMsgRead; }

    TFont Font{"Arial Unicode MS", 10};

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void SetText(std::string& field, const std::string& value);
    std::string FMsgTopic, FMsgSenderName, FMsgSenderAddress, FMsgDate, FMsgRead;
};

} // namespace qelm
