#include "setup/WinEditType.h"

#include <algorithm>

#include "data/Globals.h"
#include "forms/FieldTableCheck.h"
#include "forms/ResultTexts.h"
#include "ids/ProgramIds.h"
#include "kit/PegEventQueue.h"
#include "kit/PegPresentationManager.h"
#include "forms/FieldRows.h"
#include "setup/SetupRows.h"
#include "texts/TextIds.h"

using namespace setup_rows;

TypeName TypeNameWorkingCopy[BLOOD_TYPE_COUNT] = {};
uint32_t TypeSelectionStates[BLOOD_TYPE_COUNT] = {};

namespace {

// The radio button of type (1 to 19): types 1 to 10 down the left column, 11 to 19 down the
// right. Its text is the type's name in the working copy, ten characters at most (the cell
// after the tenth is the record's terminator), never blank.
constexpr FieldDescriptor TypeButton(int type) {
    const bool left = type <= 10;
    return FieldDescriptor{FIELD_AT(FIELD_RADIO, VALUE_NONE, TypeSelectionStates[type]),
                           .x = static_cast<uint16_t>(left ? 5 : 22),
                           .y = static_cast<uint16_t>(9 + 2 * (left ? type - 1 : type - 11)),
                           .labelText = TEXT_TYPE,
                           .format = "-10s",
                           .length = TYPE_NAME_LENGTH,
                           .flags = FLAG_TEXT_LIST | FLAG_NOT_EMPTY,
                           .list = {.caption = TypeNameWorkingCopy[type].Name, .captionSize = TYPE_NAME_LENGTH + 1}};
}

}  // namespace

FieldDescriptor EditTypeTable[] = {
    Group(Cell(3, 6), 35, 25, TEXT_BLOOD_TYPE),
    TypeButton(1),
    TypeButton(2),
    TypeButton(3),
    TypeButton(4),
    TypeButton(5),
    TypeButton(6),
    TypeButton(7),
    TypeButton(8),
    TypeButton(9),
    TypeButton(10),
    TypeButton(11),
    TypeButton(12),
    TypeButton(13),
    TypeButton(14),
    TypeButton(15),
    TypeButton(16),
    TypeButton(17),
    TypeButton(18),
    TypeButton(19),
    EndGroup(),
    SetupKeyboard(3, 35),
    SetupValid(13, 35),
    SetupEsc(27, 35),
    SetupTableEnd(),
};

namespace {
const FieldTableRegistration EditTypeRegistration("EditTypeTable", EditTypeTable, 0);

// Two names are the same when their texts are, up to the terminator and within the ten letters;
// the cells after a terminator may still hold a longer name of before.
bool SameName(const TypeName& a, const TypeName& b) {
    for (int i = 0; i < TYPE_NAME_LENGTH; ++i) {
        if (a.Name[i] != b.Name[i]) return false;
        if (a.Name[i] == 0) return true;
    }
    return true;
}
}  // namespace

int32_t CheckTypeNames(const TypeName (&names)[BLOOD_TYPE_COUNT]) {
    for (size_t type = 1; type < BLOOD_TYPE_COUNT; ++type)
        if (IsBlankText(names[type].Name, TYPE_NAME_LENGTH) == 1) return static_cast<int32_t>(type);
    for (size_t j = 0; j < BLOOD_TYPE_COUNT; ++j)
        for (size_t i = 0; i < BLOOD_TYPE_COUNT; ++i)
            if (i != j && SameName(names[i], names[j])) return static_cast<int32_t>(i);
    return -1;
}

void CommitTypeNames() { std::copy_n(TypeNameWorkingCopy, BLOOD_TYPE_COUNT, SetupData.TypeNames); }

EditType::EditType(const PegRectangle* rect, FieldDescriptor* table, void* record, int32_t notify)
    : CheckedEditor(rect, table, record, 0, notify) {}

FieldFault EditType::CheckOwnCopy() {
    const int32_t row = CheckTypeNames(TypeNameWorkingCopy);
    if (row < 0) {
        // Queued now, handled after the window has written the names at its close.
        if (PegPresentationManager* manager = Presentation()) {
            if (PegThing* menu = manager->FindWindowById(WID_LABO_PARAMETER)) {
                if (PegEventQueue* queue = MessageQueue()) queue->Post(PegMessageRecord(MSG_REFRESH, menu));
            }
        }
        return FieldFault::None();
    }
    std::copy_n(SetupData.TypeNames, BLOOD_TYPE_COUNT, TypeNameWorkingCopy);
    return FieldFault::Row(row);
}

WinEditType::WinEditType() : SetupScreen(WID_ADVANCED) {
    std::fill_n(TypeSelectionStates, BLOOD_TYPE_COUNT, 0u);
    TypeSelectionStates[1] = 1;
    std::copy_n(SetupData.TypeNames, BLOOD_TYPE_COUNT, TypeNameWorkingCopy);
    AttachForm(new EditType(&WorkArea(), EditTypeTable, nullptr, 1));
}

bool WinEditType::CommitAtClose(CommitMoment) {
    CommitTypeNames();
    return true;
}

int32_t WinEditType::HandleMessage(const PegMessageRecord& message) {
    if (message.type == PM_GAIN_FOCUS) {
        // The keyboard took the bar's buttons with its own form; the screen's form takes them again.
        BorrowNavigation();
        return PegWindow::HandleMessage(message);
    }
    return SetupScreen::HandleMessage(message);
}
