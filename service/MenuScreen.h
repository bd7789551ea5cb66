#pragma once
// The menu screens of the service tools: a window under the navigation bar's top band holding one
// form of command buttons. The form is built without navigation notices, so the bar keeps
// PREVIOUS SCREEN and MENU and carries them out itself; a click posts the button's command to
// the screen, whose handler carries it out and passes every other message up.

#include <cstdint>

#include "forms/FieldRows.h"
#include "forms/dialogs/Prompts.h"
#include "kit/PegWindow.h"

class Editor;
class PegTextButton;

// A button of a menu's column, in pixels: (34, top)-(200, top + 21).
constexpr FieldDescriptor MenuButton(uint16_t top, int16_t text, uint16_t command) {
    return Button(Pixel(34, top), text, command, 200, static_cast<float>(top + 21));
}

// The labels and the fixed box texts of a button that switches a flag on and off.
struct MenuToggleTexts {
    int16_t offLabel;
    int16_t onLabel;
    // 8-bit texts, the same in every language.
    const char* offBox;
    const char* onBox;
};

class MenuScreen : public PegWindow {
public:
    ~MenuScreen() override;
    Editor* Form() const { return form_; }

protected:
    enum class MenuBackground { None, Common };
    // Neither movable nor sizable, over (0, 30)-(239, 319); the form spans the whole window and
    // binds no record.
    MenuScreen(uint16_t id, FieldDescriptor* table, MenuBackground background = MenuBackground::None);

    // The form's button with the field number (1 to n in table order), found among the form's own
    // children only.
    PegTextButton* FormButton(uint16_t field) const;
    // Adds the screen, with the focus, to the navigation bar above this menu.
    void Open(PegThing* screen);
    // The same with the wait box standing while the screen is built.
    template <class Screen>
    void OpenBehindWaitBox() {
        WinPrompt* wait = ShowWaitBox();
        Open(new Screen());
        CloseWaitBox(wait);
    }
    // Flips state between 0 and 1, shows the new state's label on the button at once, then the
    // modal WARNING box with the new state's text, always on top, until OK.
    void Toggle(PegTextButton* button, uint32_t& state, const MenuToggleTexts& texts);

private:
    void CloseWaitBox(WinPrompt* wait);

    Editor* form_ = nullptr;
};
