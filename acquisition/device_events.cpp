/*
 * Queues device events and passes them to the assigned handlers, at most one per ProcessNext call.
 * The Add methods append typed events; ProcessNext takes the front one, then defers it, drops it
 * as outdated or lets Handle pick the handler by kind. The busy flag keeps a nested call from
 * starting a second event while a handler runs.
 */
#include "acquisition/device_events.h"

#include <algorithm>

namespace qelm {

void TXeltEventList::AddCardInsert(void*, const std::string& reader, const std::string& atr) {
    FEvents.push_back(std::make_unique<TXeltCardInsertEvent>(reader, atr));
}

void TXeltEventList::AddCardRemove(void*, const std::string& reader) {
    FEvents.push_back(std::make_unique<TXeltCardRemoveEvent>(reader));
}

void TXeltEventList::AddCardError(void*, const std::string& reader) {
    FEvents.push_back(std::make_unique<TXeltCardErrorEvent>(reader));
}

void TXeltEventList::AddReaderFound(void*, const std::string& reader) {
    FEvents.push_back(std::make_unique<TXeltReaderFoundEvent>(reader));
}

void TXeltEventList::AddReaderRemoved(void*, const std::string& reader) {
    FEvents.push_back(std::make_unique<TXeltReaderRemovedEvent>(reader));
}

// While an event for the drive waits, the new one is dropped, so the waiting one keeps its own
// AtStartup.
void TXeltEventList::AddKeyInserted(void*, const std::string& drive, bool atStartup) {
    if (!IsQueued(xeKeyInserted, drive))
        FEvents.push_back(std::make_unique<TXeltKeyInsertedEvent>(drive, atStartup));
}

void TXeltEventList::AddQuilloInserted(void*, const std::string& drive, const std::string& text1,
                                       const std::string& text2, const std::string&) {
    if (!IsQueued(xeQuilloInserted, drive))
        FEvents.push_back(std::make_unique<TXeltQuilloInsertedEvent>(drive, text1, text2));
}

bool TXeltEventList::IsQueued(std::uint8_t kind, const std::string& name) const {
    return std::any_of(FEvents.begin(), FEvents.end(),
                       [&](const auto& e) { return e->Kind == kind && e->Name == name; });
}

void TXeltEventList::ProcessNext(bool keyEventsAllowed) {
    // Handlers show dialogs and pump messages, so the timer may call in again meanwhile.
    if (FEvents.empty() || FBusy)
        return;
    FBusy = true;
    // Taken off the queue first, so that IsQueued below finds only later events and not this one.
    std::unique_ptr<TXeltEvent> event = std::move(FEvents.front());
    FEvents.pop_front();
    // Clears the flag on the early returns too, and when a handler throws; otherwise the queue
    // would stay blocked.
    struct TClearBusy {
        bool& Flag;
        ~TClearBusy() { Flag = false; }
    } clearBusy{FBusy};
    // Put at the back, the key event is kept while the events behind it get their turn.
    if (event->Kind == xeKeyInserted && !keyEventsAllowed) {
        FEvents.push_back(std::move(event));
        return;
    }
    // Of two inserts for one reader the first is dropped here, which uses up this call. An insert
    // followed by a remove is handled in full, as the kinds differ.
    if (IsQueued(event->Kind, event->Name))
        return;
    Handle(*event);
}

// Kind is set by the subclass constructors, so it tells which cast fits. An event without an
// assigned handler is dropped.
void TXeltEventList::Handle(const TXeltEvent& event) const {
    switch (event.Kind) {
    case xeCardInsert:
        if (OnCardInsert)
            OnCardInsert(event.Name, static_cast<const TXeltCardInsertEvent&>(event).Atr);
        break;
    case xeCardRemove:
        if (OnCardRemove)
            OnCardRemove(event.Name);
        break;
    case xeCardError:
        if (OnCardError)
            OnCardError(event.Name);
        break;
    case xeKeyInserted:
        if (OnKeyInserted)
            OnKeyInserted(event.Name, static_cast<const TXeltKeyInsertedEvent&>(event).AtStartup);
        break;
    case xeQuilloInserted:
        if (OnQuilloInserted) {
            const auto& quillo = static_cast<const TXeltQuilloInsertedEvent&>(event);
            OnQuilloInserted(event.Name, quillo.Text1, quillo.Text2);
        }
        break;
    case xeReaderFound:
        if (OnReaderFound)
            OnReaderFound(event.Name);
        break;
    case xeReaderRemoved:
        if (OnReaderRemoved)
            OnReaderRemoved(event.Name);
        break;
    default:
        break;
    }
}

} // namespace qelm
