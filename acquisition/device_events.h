#pragma once

// The device-event queue: device classes append small events at awkward moments (inside a call
// handed over from a reader thread, a volume message, the download-key scan), and the main
// window's event timer handles at most one per tick. An event is handled only when no later event
// of its kind for the same reader or drive still waits. Main thread only.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace qelm {

enum : std::uint8_t {
    xeCardInsert = 1,
    xeCardRemove = 2,
    xeCardError = 3,
    xeKeyInserted = 4,
    xeQuilloInserted = 5,
    xeReaderFound = 6,
    xeReaderRemoved = 7,
};

// Name is a reader name, or for kinds 4 and 5 a drive (a mount point).
class TXeltEvent {
public:
    TXeltEvent(std::uint8_t kind, std::string name) : Kind(kind), Name(std::move(name)) {}
    virtual ~TXeltEvent() = default;
    std::uint8_t Kind;
    std::string Name;
};

class TXeltCardInsertEvent : public TXeltEvent {
public:
    TXeltCardInsertEvent(std::string reader, std::string atr)
        : TXeltEvent(xeCardInsert, std::move(reader)), Atr(std::move(atr)) {}
    std::string Atr; // the raw bytes of the answer to reset
};

class TXeltCardRemoveEvent : public TXeltEvent {
public:
    explicit TXeltCardRemoveEvent(std::string reader) : TXeltEvent(xeCardRemove, std::move(reader)) {}
};

class TXeltCardErrorEvent : public TXeltEvent {
public:
    explicit TXeltCardErrorEvent(std::string reader) : TXeltEvent(xeCardError, std::move(reader)) {}
};

class TXeltKeyInsertedEvent : public TXeltEvent {
public:
    TXeltKeyInsertedEvent(std::string drive, bool atStartup)
        : TXeltEvent(xeKeyInserted, std::move(drive)), AtStartup(atStartup) {}
    bool AtStartup;
};

class TXeltQuilloInsertedEvent : public TXeltEvent {
public:
    TXeltQuilloInsertedEvent(std::string drive, std::string text1, std::string text2)
        : TXeltEvent(xeQuilloInserted, std::move(drive)), Text1(std::move(text1)), Text2(std::move(text2)) {}
    std::string Text1;
    std::string Text2;
};

class TXeltReaderFoundEvent : public TXeltEvent {
public:
    explicit TXeltReaderFoundEvent(std::string reader) : TXeltEvent(xeReaderFound, std::move(reader)) {}
};

class TXeltReaderRemovedEvent : public TXeltEvent {
public:
    explicit TXeltReaderRemovedEvent(std::string reader) : TXeltEvent(xeReaderRemoved, std::move(reader)) {}
};

class TXeltEventList {
public:
    using TNameEvent = std::function<void(const std::string& name)>;

    // The appending methods take the sender of the device event they are assigned to.
    void AddCardInsert(void* sender, const std::string& reader, const std::string& atr);
    void AddCardRemove(void* sender, const std::string& reader);
    void AddCardError(void* sender, const std::string& reader);
    void AddReaderFound(void* sender, const std::string& reader);
    void AddReaderRemoved(void* sender, const std::string& reader);
    // Not appended while a key event for the same drive waits.
    void AddKeyInserted(void* sender, const std::string& drive, bool atStartup);
    // Keeps the first two texts; not appended while a Quillo event for the same drive waits.
    void AddQuilloInserted(void* sender, const std::string& drive, const std::string& text1,
                           const std::string& text2, const std::string& text3);

    // Handles at most one event; a key event while key events are not allowed goes to the end.
    void ProcessNext(bool keyEventsAllowed);
    bool IsQueued(std::uint8_t kind, const std::string& name) const;

    bool Busy() const { return FBusy; }
    std::size_t Count() const { return FEvents.size(); }

    std::function<void(const std::string& reader, const std::string& atr)> OnCardInsert;
    TNameEvent OnCardRemove;
    TNameEvent OnCardError;
    TNameEvent OnReaderFound;
    TNameEvent OnReaderRemoved;
    std::function<void(const std::string& drive, bool atStartup)> OnKeyInserted;
    std::function<void(const std::string& drive, const std::string& text1, const std::string& text2)>
        OnQuilloInserted;

private:
    void Handle(const TXeltEvent& event) const;

    std::deque<std::unique_ptr<TXeltEvent>> FEvents;
    bool FBusy = false;
};

} // namespace qelm
