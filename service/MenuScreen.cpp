/*
 * Builds a menu window round one form and gives derived screens the means to open another screen
 * or switch a flag.
 */
#include "service/MenuScreen.h"

#include <string>

#include "forms/Editor.h"
#include "kit/PegConstants.h"
#include "kit/PegMessageWindow.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegScreen.h"
#include "kit/PegTextButton.h"
#include "resources/Images.h"
#include "texts/Languages.h"
#include "texts/TextIds.h"

namespace {
const PegRectangle MenuArea(0, 30, 239, 319);
constexpr uint32_t MENU_FRAME = FF_THIN;
}  // namespace

MenuScreen::MenuScreen(uint16_t id, FieldDescriptor* table, MenuBackground background)
    : PegWindow(MenuArea, MENU_FRAME) {
    ComputeClientRect();
    ClearStatusBits(PSF_SIZEABLE | PSF_MOVEABLE);
    form_ = new Editor(&MenuArea, table, nullptr, 0);
    AddChild(form_);
    if (background == MenuBackground::Common) form_->SetBackground(&BackgroundPattern);
    SetId(id);
}

MenuScreen::~MenuScreen() = default;

// Gives null when the field is missing or is not a text button, so callers must allow for that;
// Toggle does.
PegTextButton* MenuScreen::FormButton(uint16_t field) const {
    return dynamic_cast<PegTextButton*>(form_->FindChild(field, false));
}

// Takes over the screen: the parent receives it as a child, or it is deleted when this menu has no
// parent. The caller must not count on the pointer afterwards.
void MenuScreen::Open(PegThing* screen) {
    if (Parent() != nullptr) {
        Parent()->AddChild(screen, true);
    } else {
        delete screen;
    }
}

void MenuScreen::CloseWaitBox(WinPrompt* wait) {
    if (wait != nullptr && Presentation() != nullptr) Presentation()->DestroyThing(wait);
}

void MenuScreen::Toggle(PegTextButton* button, uint32_t& state, const MenuToggleTexts& texts) {
    state = state == 0 ? 1 : 0;
    if (button != nullptr) {
        button->SetText(TextById(state ? texts.onLabel : texts.offLabel));
        button->Invalidate();
        PegScreen* screen = Screen();
        // Drawn at once, because the modal box below holds up this call until it is closed.
        if (screen != nullptr && button->IsVisible()) {
            screen->BeginDraw(button);
            DrawChild(button);
            screen->EndDraw();
        }
    }
    const char* text = state ? texts.onBox : texts.offBox;
    // Widens character by character, which is right only for plain ASCII texts.
    const std::u16string wide(text, text + std::char_traits<char>::length(text));
    auto* box = new PegMessageWindow(TextById(TEXT_WARNING), wide.c_str(), MW_OK | FF_THICK);
    box->SetStatusBits(PSF_ALWAYS_ON_TOP);
    box->RunModal();
}
