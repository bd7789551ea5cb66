/*
 * Resolves a blood type to one of the stored profiles, prepares a window's private table for it
 * and resets one block of its settings. The constructors clamp the type once, so later accesses
 * through type_ stay inside the profile arrays. An INIT message leads from HandleMessage to the
 * question, then InitTypeBlock writes SetupData directly and ReloadAfterInit brings the form into
 * line. That write bypasses CommitAtClose, so leaving the form does not undo it.
 */
#include "setup/BloodTypeScreen.h"

#include <algorithm>
#include <iterator>

#include "data/Counts.h"
#include "data/Defaults.h"
#include "data/Globals.h"
#include "forms/dialogs/Prompts.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegScreen.h"
#include "resources/Images.h"
#include "setup/CheckedEditor.h"
#include "texts/Languages.h"

// With 20 types, 19 stays 19 while 20 becomes 0, so an out-of-range request acts on the standard
// type rather than failing.
uint8_t ValidBloodType(uint32_t type) { return type < BLOOD_TYPE_COUNT ? static_cast<uint8_t>(type) : 0; }

FieldDescriptor* CopyTypeTable(FieldTableCopy& copy, const FieldDescriptor* table, uint8_t type) {
    copy.Assign(table);
    type = ValidBloodType(type);
    for (std::size_t i = 0; i < copy.Count(); ++i) {
        FieldDescriptor& row = copy.Row(i);
        // All three tests are needed: another text row, or a row of another kind carrying the same
        // label, must keep its own address.
        if (row.kind == FIELD_TEXT && row.dataType == VALUE_TEXT && row.labelText == TEXT_TYPE) {
            row.valueAddress = SetupData.TypeNames[type].Name;
        } else if (type == 0 && row.kind == FIELD_BUTTON && row.command == MSG_INIT_STANDARD) {
            row.labelText = TEXT_INIT_DEFAULT;
        }
    }
    return copy.Rows();
}

void InitTypeBlock(uint8_t type, TypeBlock block) {
    type = ValidBloodType(type);
    // For type 0 both references name the same profile, which is why each block handles that type
    // separately instead of copying it onto itself.
    TypeProfile& live = SetupData.TypeProfiles[type];
    const TypeProfile& standard = SetupData.TypeProfiles[0];
    switch (block) {
    case TypeBlock::None:
        return;
    case TypeBlock::Limits:
        if (type == 0) {
            DefaultTypeLimits();
            return;
        }
        // The further values belong to the standard type alone.
        std::copy(std::begin(standard.H), std::end(standard.H), std::begin(live.H));
        std::copy(std::begin(standard.h), std::end(standard.h), std::begin(live.h));
        std::copy(std::begin(standard.l), std::end(standard.l), std::begin(live.l));
        std::copy(std::begin(standard.L), std::end(standard.L), std::begin(live.L));
        return;
    case TypeBlock::Thresholds:
        if (type == 0) DefaultTypeThresholds();
        else live.Thresholds = standard.Thresholds;
        return;
    case TypeBlock::Alarms:
        if (type == 0) DefaultTypeAlarms();
        else live.Alarms = standard.Alarms;
        return;
    }
}

BloodTypeScreen::BloodTypeScreen(uint16_t id, uint32_t type, TypeBlock init)
    : SetupScreen(id), type_(ValidBloodType(type)), init_(init) {
    SetWallpaper(&BackgroundPattern);
}

BloodTypeScreen::BloodTypeScreen(uint16_t id, uint32_t type, const PegRectangle& area, TypeBlock init)
    : SetupScreen(id, area), type_(ValidBloodType(type)), init_(init) {
    SetWallpaper(&BackgroundPattern);
}

TypeProfile& BloodTypeScreen::LiveProfile() const { return SetupData.TypeProfiles[type_]; }

int32_t BloodTypeScreen::HandleMessage(const PegMessageRecord& message) {
    // A screen built with TypeBlock::None passes the message on to the base class without asking
    // anything.
    if (message.type == MSG_INIT_STANDARD && init_ != TypeBlock::None) {
        InitStandard();
        return 0;
    }
    return SetupScreen::HandleMessage(message);
}

bool BloodTypeScreen::InitStandard() {
    SetMessageText(TextById(TEXT_DO_YOU_CONFIRM));
    if (ShowPrompt(SaveQuestionTable) != MSG_SAVE) return false;
    // The question ran a loop of its own: a window destroyed meanwhile rewrites nothing.
    if (IsDestroyed()) return false;
    WinPrompt* wait = ShowWaitBox();
    InitTypeBlock(type_, init_);
    ReloadAfterInit();
    if (wait && Presentation()) Presentation()->DestroyThing(wait);
    return true;
}

void BloodTypeScreen::ReloadAfterInit() {
    Editor* form = Form();
    if (!form) return;
    // The own copy has to be refilled before RefreshFields, otherwise the widgets would show the
    // values from before the reset. A plain Editor bound to the live block needs the refresh
    // alone.
    if (auto* checked = dynamic_cast<CheckedEditor*>(form)) checked->ReloadOwnCopy();
    form->RefreshFields();
}
