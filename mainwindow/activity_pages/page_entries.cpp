/*
 * Sets up toolbar entries, gives the bar a plain pointer to each and keeps the owning pointer
 * beside the entry's text numbers. ApplyLanguage captions the entries again from those numbers,
 * and Find returns the first entry with a matching field name.
 */
#include "mainwindow/activity_pages/page_entries.h"

#include "chrome/entry_s.h"
#include "chrome/tool_bar_s.h"
#include "startup/languages.h"

namespace qelm {

namespace {

void Caption(TEntryS& entry, int caption, int shortCaption) {
    // Number 0 skips the call, so a caption without a text number survives a change of language.
    if (caption)
        entry.SetCaption(LangText(caption));
    if (shortCaption)
        entry.SetShortCaption(LangText(shortCaption));
}

} // namespace

TPageEntries::TPageEntries(const TImageList* images) : FImages(images) {}

// Defined here because deleting the entries needs the complete TEntryS, which the header only
// declares.
TPageEntries::~TPageEntries() = default;

void TPageEntries::Place(std::unique_ptr<TEntryS> entry, TToolBarS* bar, const TSpec& spec) {
    entry->Name = spec.Field;
    entry->ImageList = FImages;
    entry->SetImageIndex(spec.Image);
    entry->SetEnabled(spec.Enabled);
    Caption(*entry, spec.Caption, spec.ShortCaption);
    // The bar takes its pointer before the move below empties entry; the object itself stays in
    // place when the vector grows.
    bar->AddEntry(entry.get());
    FEntries.push_back({std::move(entry), spec.Caption, spec.ShortCaption});
}

TEntryS* TPageEntries::Find(const std::string& field) const {
    for (const TOwned& owned : FEntries)
        if (owned.Entry->Name == field)
            return owned.Entry.get();
    return nullptr;
}

void TPageEntries::ApplyLanguage() {
    for (const TOwned& owned : FEntries)
        Caption(*owned.Entry, owned.Caption, owned.ShortCaption);
}

} // namespace qelm
