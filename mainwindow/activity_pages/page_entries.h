#pragma once
// The toolbar entries an activity page builds for itself: owned here, captioned from their text
// numbers, captioned again after a change of language.

#include <memory>
#include <string>
#include <vector>

namespace qelm {

class TEntryS;
class TImageList;
class TToolBarS;

class TPageEntries {
public:
    explicit TPageEntries(const TImageList* images);
    ~TPageEntries();

    // An entry on the bar with the caption and short caption of those text numbers (0 for none);
    // image -1 for none.
    template <class TEntry>
    TEntry* Add(TToolBarS* bar, const char* field, int image, int caption, int shortCaption, bool enabled) {
        auto entry = std::make_unique<TEntry>(std::string());
        TEntry* raw = entry.get();
        Place(std::move(entry), bar, {field, image, caption, shortCaption, enabled});
        return raw;
    }
    // The entry of that field name; nullptr for none of these.
    TEntryS* Find(const std::string& field) const;
    void ApplyLanguage();

private:
    struct TSpec {
        const char* Field;
        int Image;
        int Caption;
        int ShortCaption;
        bool Enabled;
    };
    struct TOwned {
        std::unique_ptr<TEntryS> Entry;
        int Caption;
        int ShortCaption;
    };
    void Place(std::unique_ptr<TEntryS> entry, TToolBarS* bar, const TSpec& spec);

    const TImageList* FImages;
    std::vector<TOwned> FEntries;
};

} // namespace qelm
