/*
 * Builds the buttons from one table and turns their clicks into state changes. A valve click flips
 * that valve's flag and swaps its button's colours; ALL EV first clears the valves that are on,
 * then books the TEST_EV cycle while its own button is shown inverted. Flag and colours are stored
 * separately, so after construction ToggleValve changes them together. Redraw paints a button
 * within the current call, so a change shows before the handler returns.
 */
#include "service/WinCheckEv.h"

#include "data/Reagents.h"
#include "ids/ProgramIds.h"
#include "kit/PegConstants.h"
#include "kit/PegScreen.h"
#include "kit/PegTextButton.h"
#include "resources/Fonts.h"
#include "texts/Languages.h"
#include "texts/TextIds.h"

namespace {

const PegRectangle WorkArea(0, 30, 239, 319);
constexpr uint32_t VALVE_BUTTON_STYLE = 0x8080;

struct ValveButton {
    int16_t text;
    uint16_t id;
    PegRectangle rect;
};

// In the order they are built: ALL EV, EV 2 to EV 11, then EV 1. The small steps of the second
// row (EV 4 one pixel lower than EV 5 and EV 6) are the screen's own.
const ValveButton ValveButtons[] = {
    {TEXT_ALL_EV, 13, PegRectangle(40, 210, 199, 242)}, {TEXT_EV_2, 3, PegRectangle(100, 60, 139, 79)},
    {TEXT_EV_3, 4, PegRectangle(160, 60, 199, 79)},     {TEXT_EV_4, 5, PegRectangle(40, 95, 79, 114)},
    {TEXT_EV_5, 6, PegRectangle(100, 94, 139, 113)},    {TEXT_EV_6, 7, PegRectangle(160, 94, 199, 113)},
    {TEXT_EV_7, 8, PegRectangle(40, 130, 79, 149)},     {TEXT_EV_8, 9, PegRectangle(100, 130, 139, 149)},
    {TEXT_EV_9, 10, PegRectangle(160, 130, 199, 149)},  {TEXT_EV_10, 11, PegRectangle(40, 165, 79, 184)},
    {TEXT_EV_11, 12, PegRectangle(100, 165, 139, 184)}, {TEXT_EV_1, 2, PegRectangle(40, 60, 79, 79)},
};

}  // namespace

WinCheckEv::WinCheckEv() : PegWindow(WorkArea, FF_THIN) {
    ClearStatusBits(PSF_SIZEABLE | PSF_MOVEABLE);
    for (const ValveButton& row : ValveButtons) {
        auto* button = new PegTextButton(row.rect, TextById(row.text), row.id, VALVE_BUTTON_STYLE);
        button->SetRoleColor(PCI_NORMAL, WHITE);
        button->SetRoleColor(PCI_SELECTED, BLACK);
        button->SetRoleColor(PCI_STEXT, WHITE);
        button->SetFont(&MultilingualFontChain);
        AddChild(button);
        // The slot comes from the control id, not from the table position: EV 1 is built last, but
        // its id 2 puts it in slot 0, and EV 11 with id 12 goes in slot 10.
        if (row.id == VALVE_ALL_ID) allButton_ = button;
        else valves_[row.id - VALVE_FIRST_ID] = ValveState{0, button};
    }
    SetId(WID_CHECK_VALVES);
}

WinCheckEv::~WinCheckEv() = default;

int32_t WinCheckEv::HandleMessage(const PegMessageRecord& message) {
    if (IsSignal(message.type) && SignalCode(message.type) == PS_CLICKED) {
        const uint16_t id = SignalId(message.type);
        // Ids 2 to 12 pass and give index 0 to 10; 13 is just past the range and is left for the
        // ALL EV check.
        if (id >= VALVE_FIRST_ID && id < VALVE_FIRST_ID + VALVE_COUNT) {
            ToggleValve(static_cast<uint8_t>(id - VALVE_FIRST_ID));
            return 0;
        }
        if (id == VALVE_ALL_ID) {
            AllValvesTest();
            return 0;
        }
    }
    return PegWindow::HandleMessage(message);
}

void WinCheckEv::ToggleValve(uint8_t index) {
    if (index >= VALVE_COUNT) return;
    ValveState& valve = valves_[index];
    // Both colours are chosen from the state before the flip below: a valve with flag 0 turns
    // black with white text, then its flag becomes 1.
    valve.button->SetRoleColor(PCI_NORMAL, valve.on ? WHITE : BLACK);
    valve.button->SetRoleColor(PCI_NTEXT, valve.on ? BLACK : WHITE);
    Redraw(valve.button);
    valve.on = valve.on ? 0 : 1;
}

void WinCheckEv::AllValvesOff() {
    // ToggleValve flips in both directions, so calling it without the check would switch on the
    // valves that are off.
    for (uint8_t index = 0; index < VALVE_COUNT; ++index)
        if (valves_[index].on == 1) ToggleValve(index);
}

// ALL EV stays black for as long as the cycle's booking runs, its reagent warnings included.
void WinCheckEv::AllValvesTest() {
    AllValvesOff();
    allButton_->SetRoleColor(PCI_NORMAL, BLACK);
    allButton_->SetRoleColor(PCI_SELECTED, WHITE);
    Redraw(allButton_);
    ConsumeCycleReagents("TEST_EV");
    allButton_->SetRoleColor(PCI_NORMAL, WHITE);
    allButton_->SetRoleColor(PCI_SELECTED, BLACK);
    Redraw(allButton_);
}

void WinCheckEv::Redraw(PegTextButton* button) {
    button->Invalidate();
    PegScreen* screen = Screen();
    // With no screen, or while the button is hidden, it stays invalidated and nothing is drawn
    // now.
    if (!screen || !button->IsVisible()) return;
    screen->BeginDraw(button);
    DrawChild(button);
    screen->EndDraw();
}
