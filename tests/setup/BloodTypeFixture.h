#pragma once
// The screens that edit one blood type, opened for a type under the navigation bar's stand-in,
// with the program's fonts (their TYPE lines and thresholds are in font 3).

#include <cstdint>
#include <string>

#include "SetupFixture.h"
#include "kit/PegTextThing.h"
#include "resources/FontTable.h"

class BloodTypeFixture : public SetupFixture {
protected:
    BloodTypeFixture() { InstallProgramFonts(); }

    template <class Screen>
    Screen* OpenFor(uint32_t type) {
        return Open<Screen>(type);
    }
    // The text a widget shows; empty for none.
    static std::u16string Text(const PegThing* thing) {
        auto* text = dynamic_cast<const PegTextThing*>(thing);
        return text && text->Text() ? text->Text() : u"";
    }
    // Whether a widget anywhere under thing shows text.
    static bool Shows(const PegThing* thing, const std::u16string& text) {
        for (const PegThing* child : thing->Children()) {
            if (Text(child) == text || Shows(child, text)) return true;
        }
        return false;
    }
};
