/*
 * Routes a form's messages to the OK, Cancel, leave, keyboard, combo and field handlers. The
 * checks walk the field ids and wrap each row, its variable and its live widget in a short-lived
 * EditField, whose Validate finds both errors and changes. An invalid entry waits in pending_ from
 * CheckEditedField until ReportPendingError shows it. focused_ follows the focus signals and
 * decides which copied row starts with the focus on the keyboard. Prompts and the keyboard run
 * loops of their own, so widgets are looked up or tested again afterwards.
 */
#include "forms/Editor.h"

#include "forms/EditField.h"
#include "forms/PWString.h"
#include "forms/keyboard.h"
#include "kit/PegComboBox.h"
#include "kit/PegControlTypes.h"
#include "kit/PegEditField.h"
#include "kit/PegEventQueue.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegRadioButton.h"
#include "kit/PegScreen.h"
#include "resources/Images.h"
#include "ids/ProgramIds.h"
#include "forms/dialogs/Prompts.h"
#include "texts/Languages.h"
#include "texts/TextIds.h"

namespace {

// With more copies than this, only the focused one-line entry goes to the keyboard.
constexpr int32_t KEYBOARD_ROOM = 4;

bool IsTextType(uint8_t type) { return type == VALUE_TEXT || type == VALUE_STRING; }

bool IsKeyboardCandidate(const FieldDescriptor& row) {
    switch (row.kind) {
    case FIELD_EDIT:
    case FIELD_PASSWORD:
    case FIELD_COMBO:
    case FIELD_LABEL:
        return IsTextType(row.dataType);
    default:
        return false;
    }
}

bool IsRadioWithText(const FieldDescriptor& row) { return row.kind == FIELD_RADIO && row.list.caption != nullptr; }

}  // namespace

Editor::Editor(const PegRectangle* rect, FieldDescriptor* table, void* record, int32_t notify)
    : BaseEditor(rect, table, record, FORM_KIND_EDITOR), notify_(notify == 1 ? 1 : 0) {
    if (notify_ == 1) PostToNavigation(MSG_FORM_OPENED, 0);
}

// Defined here, where EditField is complete: the header only declares it, and unique_ptr needs the
// full type to delete pending_.
Editor::~Editor() = default;

void PostNavigationNotice(uint16_t type, intptr_t signal) {
    PegEventQueue* queue = PegThing::MessageQueue();
    if (!queue) return;
    PegMessageRecord message(type, nullptr, WID_NAVIG);
    message.data[0] = signal;
    queue->Post(message);
}

void Editor::PostToNavigation(uint16_t type, intptr_t signal) { PostNavigationNotice(type, signal); }

int32_t Editor::HandleMessage(const PegMessageRecord& message) {
    const uint32_t type = message.type;
    if (type == SIG_KEYBOARD || type == SIG_KEYBOARD_ABC) {
        OpenKeyboard(message);
        return 0;
    }
    if (type == MSG_LEAVE) {
        Leave(message);
        return 0;
    }
    // The button id is returned even when the form stays open, so it does not tell a caller that
    // anything was stored.
    if (type == SIG_VALID) {
        Commit(message);
        return BUTTON_VALID;
    }
    if (type == SIG_ESC) {
        Cancel(message);
        return BUTTON_ESC;
    }
    // A combo's selection is a signal of a field id too, so it must be told apart first.
    if (IsSignal(type) && message.source && message.source->Type() == TYPE_COMBO_BOX &&
        SignalCode(type) == PS_COMBO_SELECT && Parent() && RowOf(SignalId(type))) {
        HandleComboSelection(message);
        return BaseEditor::HandleMessage(message);
    }
    if (IsSignal(type) && message.source && RowOf(SignalId(type))) {
        HandleFieldSignal(message);
        return BaseEditor::HandleMessage(message);
    }
    return BaseEditor::HandleMessage(message);
}

void Editor::ReportInvalidField() {
    // A pending error takes precedence, and the 1 returned for it skips ShowFirstError, so the
    // user gets one box at a time.
    if (ReportPendingError() == 0) ShowFirstError();
}

void Editor::Commit(const PegMessageRecord& message) {
    // Validation comes first, so the save question is asked only about valid entries. An answer
    // other than PROMPT_YES leaves the form open with nothing stored; an unchanged form closes
    // without setting modified_.
    if (ValidateAll() == 1) {
        if (IsModified(0) == 1) {
            if (AskConfirmation(message) == PROMPT_YES) {
                StoreFields();
                modified_ = 1;
                Close();
            }
        } else {
            Close();
        }
        return;
    }
    ReportInvalidField();
}

void Editor::Cancel(const PegMessageRecord& message) {
    if (IsModified(0) == 1) {
        if (AskConfirmation(message) == PROMPT_YES) {
            Close();
        } else {
            ReportInvalidField();
        }
        return;
    }
    Close();
}

void Editor::Leave(const PegMessageRecord& message) {
    const intptr_t signal = message.data[0];
    // Nothing is stored or closed here: unless the answer is PROMPT_NO, the signal of the
    // navigation button in data[0] goes back to the bar with MSG_FORM_CLOSED for it to carry out.
    if (IsModified(0) == 1 && AskConfirmation(message) == PROMPT_NO) {
        ReportInvalidField();
        return;
    }
    if (notify_ == 1) PostToNavigation(MSG_FORM_CLOSED, signal);
}

int32_t Editor::AskConfirmation(const PegMessageRecord& message) {
    FieldDescriptor* table = LeaveQuestionTable;
    int16_t text = TEXT_LEAVE_QUESTION;
    // The message type alone picks the question, which lets HandleComboSelection get the save
    // question by passing a SIG_VALID message of its own.
    if (message.type == SIG_VALID || message.type == MSG_RENAME_TYPES) {
        table = YesNoTable;
        text = TEXT_SAVE_QUESTION;
    } else if (message.type == SIG_ESC) {
        table = YesNoTable;
        text = TEXT_CANCEL_QUESTION;
    }
    SetMessageText(TextById(text));
    int32_t answer = ShowPrompt(table);
    // Only a form that holds the bar's buttons takes them again: one without notices would lend
    // them for good, since its Close gives nothing back.
    if (notify_ == 1) PostToNavigation(MSG_FORM_OPENED, 0);
    return answer;
}

int32_t Editor::ValidateAll() {
    // Field ids are one-based and table indexes zero-based: id 3 asks for FieldAddress(2). The id
    // >= 1 test ends the loop when firstId_ is 0, or when the uint16_t wraps from 65535 to 0.
    for (uint16_t id = firstId_; id <= lastId_ && id >= 1; ++id) {
        PegThing* widget = FieldWidget(id);
        if (!widget) continue;
        EditField field(RowOf(id), FieldAddress(id - 1), widget);
        field.Validate();
        if (!field.IsValid()) return 0;
    }
    return 1;
}

int32_t Editor::IsModified(uint16_t exceptId) {
    for (uint16_t id = firstId_; id <= lastId_ && id >= 1; ++id) {
        if (id == exceptId) continue;
        PegThing* widget = FieldWidget(id);
        if (!widget) continue;
        EditField field(RowOf(id), FieldAddress(id - 1), widget);
        // IsChanged reads what Validate found, so the order matters. Validity is not looked at
        // here, which is why the callers that store run ValidateAll first.
        field.Validate();
        if (field.IsChanged()) return 1;
    }
    return 0;
}

void Editor::ShowFirstError() {
    for (uint16_t id = firstId_; id <= lastId_ && id >= 1; ++id) {
        PegThing* widget = FieldWidget(id);
        if (!widget) continue;
        EditField field(RowOf(id), FieldAddress(id - 1), widget);
        field.Validate();
        if (field.IsValid()) continue;
        SetMessageText(field.ErrorText());
        ShowPrompt(InputErrorTable);
        // The box ran a loop of its own: the widget may be gone by now.
        if (PegThing* again = FieldWidget(id)) {
            EditField restore(RowOf(id), FieldAddress(id - 1), again);
            // Refresh puts the variable's value back in the widget, so the rejected entry is lost;
            // only the first invalid field is treated per call.
            restore.Refresh();
            again->Invalidate();
        }
        return;
    }
}

void Editor::CheckEditedField(const PegMessageRecord& message) {
    if (pending_) return;
    const uint16_t id = SignalId(message.type);
    FieldDescriptor* row = RowOf(id);
    if (!row || !message.source) return;
    auto field = std::make_unique<EditField>(row, FieldAddress(id - 1), message.source);
    field->Validate();
    if (!field->IsValid()) pending_ = std::move(field);
}

int32_t Editor::ReportPendingError() {
    if (!pending_ || !pending_->ErrorText()) return 0;
    // Taken out of pending_ before the box opens: its modal loop can deliver a PS_FOCUS to this
    // form, which would otherwise report the same field again from inside the box.
    std::unique_ptr<EditField> field = std::move(pending_);
    SetMessageText(field->ErrorText());
    WinPrompt* box = CreatePrompt(InputErrorTable);
    AddChild(box);
    box->RunModal();
    PegThing* widget = field->Widget();
    // Only a widget still standing in this form is restored and focused.
    if (widget && !widget->IsDestroyed() && IsAncestorOf(widget)) {
        field->Refresh();
        widget->Invalidate();
        if (PegPresentationManager* manager = Presentation()) manager->FocusThing(widget);
    }
    return 1;
}

void Editor::SendFieldCommand(const PegMessageRecord& message) {
    FieldDescriptor* row = RowOf(SignalId(message.type));
    if (!row || !Parent()) return;
    if ((row->dataType == VALUE_COMMAND || row->kind == FIELD_CHECK) && row->command > 0) {
        if (PegEventQueue* queue = MessageQueue()) queue->Post(PegMessageRecord(row->command, Parent()));
    }
}

void Editor::HandleFieldSignal(const PegMessageRecord& message) {
    const uint16_t signal = SignalCode(message.type);
    const bool fromEntry = message.source->Type() == TYPE_EDIT_FIELD;
    if (signal == PS_FOCUS) {
        focused_ = message.source;
        if (fromEntry) ReportPendingError();
    } else if (signal == PS_TEXT_EDIT && fromEntry) {
        CheckEditedField(message);
    } else {
        SendFieldCommand(message);
    }
}

void Editor::HandleComboSelection(const PegMessageRecord& message) {
    PegThing* combo = message.source;
    const uint16_t id = SignalId(message.type);
    FieldDescriptor* row = RowOf(id);
    if (row->HasFlag(FLAG_COMBO_NOTIFY)) {
        if (ValidateAll() == 1) {
            // The combo itself is left out, since its selection has just changed it. If other
            // fields changed too, PROMPT_YES stores them together with the combo; any other answer
            // stores nothing, yet MSG_COMBO_CHANGED is still posted below.
            if (IsModified(id) == 1) {
                PegMessageRecord question(SIG_VALID, this);
                if (AskConfirmation(question) == PROMPT_YES) {
                    StoreFields();
                    modified_ = 1;
                }
            } else {
                EditField field(row, FieldAddress(id - 1), combo);
                field.ReadBack();
            }
        } else {
            EditField field(row, FieldAddress(id - 1), combo);
            // Invalid entries undo the selection: the combo shows its variable again and the
            // parent gets no notice.
            field.Refresh();
            combo->Invalidate();
            ReportInvalidField();
            return;
        }
    }
    if (!Parent()) return;
    if (PegEventQueue* queue = MessageQueue()) {
        // param holds the window id of the chosen entry, COMBO_ENTRY_ID plus its index, so 903 is
        // passed on as 3.
        PegMessageRecord changed(MSG_COMBO_CHANGED, Parent(), message.param - 900);
        changed.source = combo;
        queue->Post(changed);
    }
}

void Editor::Close() {
    PegThing* parent = Parent();
    if (!parent) return;
    if (notify_ == 1) PostToNavigation(MSG_FORM_CLOSED, 0);
    // The navigation bar has to outlive its forms, so there only the form is destroyed; any other
    // parent is told to close itself.
    if (parent->Id() == WID_NAVIG) {
        parent->DestroyThing(this);
    } else {
        parent->HandleMessage(PegMessageRecord(PM_CLOSE, parent));
    }
}

std::unique_ptr<FieldDescriptor[]> Editor::BuildKeyboardFields(int32_t* count) {
    if (count) *count = 0;
    int32_t candidates = 0;
    bool radioSeen = false;
    // All radio rows count as one candidate, because at most the first selected one is copied.
    // Three edits and two radios make 4, which is still within KEYBOARD_ROOM.
    for (int32_t i = 0; i < count_; ++i) {
        if (IsKeyboardCandidate(table_[i])) {
            ++candidates;
        } else if (!radioSeen && IsRadioWithText(table_[i])) {
            radioSeen = true;
            ++candidates;
        }
    }
    if (candidates == 0) return nullptr;

    // Every radio row may be the selected one, so room is made for each.
    int32_t room = 1;
    for (int32_t i = 0; i < count_; ++i) room += IsKeyboardCandidate(table_[i]) || IsRadioWithText(table_[i]);
    auto copies = std::make_unique<FieldDescriptor[]>(static_cast<size_t>(room));
    int32_t kept = 0;
    bool radioCopied = false;
    for (int32_t i = 0; i < count_; ++i) {
        const FieldDescriptor& row = table_[i];
        const bool candidate = IsKeyboardCandidate(row);
        if (!candidate && !IsRadioWithText(row)) continue;
        PegThing* widget = FieldWidget(static_cast<uint16_t>(i + 1));
        if (!widget) continue;

        FieldDescriptor copy = row;
        // The copy is placed in cells, so FLAG_PIXELS goes; the initial focus is given again below
        // from focused_, not from the table.
        copy.flags = static_cast<uint8_t>(copy.flags & ~(FLAG_PIXELS | FLAG_INITIAL_FOCUS));
        if (copy.labelText != NO_TEXT) copy.flags = static_cast<uint8_t>(copy.flags & ~FLAG_NO_LABEL);
        // command serves here as the copy's column, with 5 standing in for 0. Since kept grows
        // only when a row is stored, skipped rows leave no gap: y runs 2, 4, 6.
        copy.x = row.command == 0 ? 5 : row.command;
        copy.y = static_cast<uint16_t>(2 * (kept + 1));
        // With this offset FieldVariable returns valueAddress alone, so the copy no longer reaches
        // into the record.
        copy.recordOffset = NO_RECORD_OFFSET;
        const bool focused = widget == focused_;

        if (candidate && widget->Type() == TYPE_EDIT_FIELD) {
            if (!focused && candidates > KEYBOARD_ROOM) continue;
            auto* entry = static_cast<PegEditField*>(widget);
            // The copy is bound to the entry's own buffer, not the record, so typed text still has
            // to pass OK. VALUE_STRING rows become VALUE_TEXT as well, because the buffer has
            // two-byte cells: 10 characters need (10 + 1) * 2 = 22 bytes.
            copy.dataType = VALUE_TEXT;
            copy.valueStyle = static_cast<uint16_t>(copy.valueStyle | STYLE_FOCUSABLE);
            copy.valueAddress = entry->TextBuffer();
            copy.bindSize = static_cast<uint16_t>((entry->MaxLength() + 1) * 2);
            copy.list = FieldList{};
            copy.list.source = widget;
        } else if (candidate && widget->Type() == TYPE_MASKED_FIELD && row.dataType == VALUE_TEXT) {
            auto* masked = static_cast<PWString*>(widget);
            copy.valueStyle = static_cast<uint16_t>(copy.valueStyle | STYLE_FOCUSABLE);
            copy.valueAddress = const_cast<char16_t*>(masked->Text());
            copy.list = FieldList{};
            copy.list.source = widget;
        } else if (candidate && widget->Type() == TYPE_COMBO_BOX && row.dataType == VALUE_TEXT) {
            copy.list.source = widget;
        } else if (candidate && row.kind == FIELD_LABEL) {
            copy.list.source = widget;
        } else if (!candidate && !radioCopied && widget->Type() == TYPE_RADIO_BUTTON &&
                   static_cast<PegRadioButton*>(widget)->IsSelected()) {
            // What gets edited is the caption, not the choice. With length and format both unset,
            // a captionSize of 12 gives a length of 11, leaving one cell for the terminator, and a
            // bindSize of 24 bytes.
            radioCopied = true;
            copy.kind = FIELD_EDIT;
            copy.dataType = VALUE_TEXT;
            copy.valueStyle = static_cast<uint16_t>(copy.valueStyle | STYLE_FOCUSABLE);
            copy.valueAddress = row.list.caption;
            if (copy.length == 0 && copy.format == nullptr)
                copy.length = static_cast<uint8_t>(row.list.captionSize > 1 ? row.list.captionSize - 1 : 20);
            copy.bindSize = static_cast<uint16_t>(row.list.captionSize * 2);
            copy.list = FieldList{};
            copy.list.source = widget;
        } else {
            continue;
        }
        // The flag is also how OpenKeyboard finds the widget to focus after the keyboard closes.
        if (focused && (copy.valueStyle & STYLE_FOCUSABLE))
            copy.flags = static_cast<uint8_t>(copy.flags | FLAG_INITIAL_FOCUS);
        copies[static_cast<size_t>(kept++)] = copy;
    }
    // kept can be 0 when no widget qualified; the result is then a lone terminator with count 1,
    // not null.
    FieldDescriptor& end = copies[static_cast<size_t>(kept)];
    end = FieldDescriptor{};
    end.recordOffset = TERMINATOR_OFFSET;
    end.labelColors = COLORS_NORMAL;
    end.valueColors = COLORS_NORMAL;
    end.valueStyle = 0;
    if (count) *count = kept + 1;
    return copies;
}

void Editor::OpenKeyboard(const PegMessageRecord& message) {
    if (!message.source || message.source->Type() != TYPE_TEXT_BUTTON) return;
    PegPresentationManager* manager = Presentation();
    if (!manager) return;
    int32_t count = 0;
    std::unique_ptr<FieldDescriptor[]> copies = BuildKeyboardFields(&count);
    if (!copies) return;
    const PegRectangle screen(0, 0, 239, 319);
    // copies stays owned here and must live until RunModal returns, as the board gets only a raw
    // pointer to it.
    auto* board = new keyboard(&screen, copies.get(), record_, message.type == SIG_KEYBOARD_ABC ? 1 : 0);
    manager->AddChild(board);
    board->RunModal();
    for (int32_t i = 0; i + 1 < count; ++i) {
        const FieldDescriptor& copy = copies[static_cast<size_t>(i)];
        if (!copy.HasFlag(FLAG_INITIAL_FOCUS)) continue;
        PegThing* source = copy.list.source;
        if (source && !source->IsDestroyed() && IsAncestorOf(source)) manager->FocusThing(source);
        break;
    }
    copies.reset();
    if (Parent()) {
        if (PegEventQueue* queue = MessageQueue()) queue->Post(PegMessageRecord(MSG_KEYBOARD_DONE, Parent()));
    }
}

AnalyseEditor::AnalyseEditor(const PegRectangle* rect, FieldDescriptor* table, void* record)
    : Editor(rect, table, record, 1) {}

int32_t AnalyseEditor::HandleMessage(const PegMessageRecord& message) { return Editor::HandleMessage(message); }

void AnalyseEditor::Draw() {
    PegScreen* screen = Screen();
    if (!screen) return;
    const PegRectangle band(0, 263, 240, 320);
    screen->BeginDraw(this);
    // The band lies under the children, which are drawn once over it.
    DrawFrame(true);
    screen->TileBitmap(this, band, &BackgroundPattern);
    // CF_NONE draws the outline without a fill, so the pattern stays visible.
    screen->DrawRectangle(this, band, PegColorRecord(BLACK, WHITE, CF_NONE), 1);
    DrawChildren();
    screen->EndDraw();
}
