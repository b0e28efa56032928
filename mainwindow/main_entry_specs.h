#pragma once
// The toolbars, toolbar entries and pop-up menu items that the builder creates, with their texts
// by number: the language routine takes the captions from the same tables.

#include "platform/ui/color.h"

#include <string>

class QWidget;

namespace qelm {

struct TMainToolBarSpec {
    const char* Panel;
    const char* Field;
};

// Kind 'E' a command entry, 'M' a menu entry; a short caption 0 keeps none. Each concern of the
// window binds the clicks of its own entries.
struct TMainEntrySpec {
    const char* ToolBar;
    const char* Field;
    char Kind;
    int Image;
    int HotImage;
    bool Right;
    int Caption;
    int Short;
    bool Enabled;
    // The caption's accelerator marks are removed.
    bool StripAccelerators = false;
};

struct TMainMenuSpec {
    const char* Menu;
    const char* Item;
    int Caption;
    // When set, its text follows the caption in brackets.
    int Detail = 0;
};

extern const TMainToolBarSpec MainToolBars[12];
extern const TMainEntrySpec MainEntries[50];
extern const TMainMenuSpec MainMenus[22];

// The item's caption in the current language.
std::string MenuCaption(const TMainMenuSpec& spec);

void FillBackground(QWidget* widget, TColor color);

} // namespace qelm
