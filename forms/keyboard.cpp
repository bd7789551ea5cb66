/*
 * Runs a full-screen touch keyboard over copies of a form's entry fields. The constructor builds
 * one panel of keys for each alphabet page of the language, and PM_SHOW puts the current panel and
 * its page buttons on the window. A touched key signals the window, which delivers the character
 * as PM_KEY to whatever holds the focus, normally the copy being edited. VALID or the return key
 * runs Commit, which writes the copies back to the form's own widgets; ESC leaves those widgets as
 * they were.
 */
#include "forms/keyboard.h"

#include "data/Globals.h"
#include "forms/EditField.h"
#include "forms/PWString.h"
#include "kit/PegKeys.h"
#include "kit/PegComboBox.h"
#include "kit/PegControlTypes.h"
#include "kit/PegEditField.h"
#include "kit/PegEventQueue.h"
#include "kit/PegGroup.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegScreen.h"
#include "kit/PegTextButton.h"
#include "resources/Fonts.h"
#include "resources/Images.h"
#include "ids/ProgramIds.h"
#include "texts/Languages.h"
#include "texts/TextIds.h"

namespace {

// The character keys share one id and so one signal; which character was touched is known only
// from the message's source button.
constexpr uint32_t SIG_CHARACTER_KEY = SignalType(KEY_CHARACTER_ID, PS_CLICKED);
constexpr uint32_t SIG_SPACE_KEY = SignalType(KEY_SPACE_ID, PS_CLICKED);
constexpr uint32_t SIG_PREVIOUS_PAGE = SignalType(KEY_PREVIOUS_PAGE_ID, PS_CLICKED);
constexpr uint32_t SIG_NEXT_PAGE = SignalType(KEY_NEXT_PAGE_ID, PS_CLICKED);

// The panel starts below the TYPE row of the copied entry fields (whose combo ends on row 67), so
// that its frame does not run along the foot of that row; the keys start at 75 as before.
const PegRectangle PanelRect(2, 70, 237, 275);
const PegRectangle EscRect(12, 285, 81, 313);
const PegRectangle ValidRect(159, 285, 228, 313);
const PegRectangle PreviousRect(95, 285, 115, 313);
const PegRectangle NextRect(125, 285, 145, 313);

// A keyboard button never takes the input focus, so a touch leaves the copy being edited
// focused; keys act when pressed, ESC and the page buttons when released.
class KeyButton : public PegTextButton {
public:
    KeyButton(const PegRectangle& rect, const char16_t* text, uint16_t id, bool onPress)
        : PegTextButton(rect, text, id, AF_ENABLED | FF_RAISED | TJ_CENTER | TT_COPY), onPress_(onPress) {
        ClearStatusBits(PSF_ACCEPTS_FOCUS | PSF_TAB_STOP);
        SetFont(&MultilingualFontChain);
        SetRoleColor(PCI_NORMAL, WHITE);
    }

    // held_ pairs a release with its press. A key built with onPress signals at once and its
    // release only restores its look. The other buttons signal on release, and only if the finger
    // is still on them, so sliding off ESC before letting go cancels it. A release without a press
    // before it is ignored.
    int32_t HandleMessage(const PegMessageRecord& message) override {
        switch (message.type) {
        case PM_LEFT_DOWN:
            if (!IsEnabled()) return 0;
            held_ = true;
            Invalidate();
            return onPress_ ? PostSignal(PS_CLICKED) : 0;
        case PM_LEFT_UP:
            if (!held_) return 0;
            held_ = false;
            Invalidate();
            if (!onPress_ && IsEnabled() && rect_.Contains(message.point)) return PostSignal(PS_CLICKED);
            return 0;
        default:
            return PegTextButton::HandleMessage(message);
        }
    }

private:
    bool onPress_;
};

// The right edge of a column is the left edge of the next, and rows meet in the same way, so
// neighbouring keys share a border line.
PegRectangle KeyCell(int row, int column) {
    return PegRectangle(7 + column * KEY_WIDTH, 75 + row * KEY_HEIGHT, 7 + (column + 1) * KEY_WIDTH,
                        75 + (row + 1) * KEY_HEIGHT);
}

}  // namespace

keyboard::keyboard(const PegRectangle* rect, FieldDescriptor* copies, void* record, int32_t latinOnly)
    : BaseEditor(rect, copies, record, FORM_KIND_KEYBOARD) {
    // The window covers 240 by 320 pixels, whatever rectangle was handed to the base class.
    SetRect(PegRectangle(0, 0, 239, 319));
    ComputeClientRect();
    SetRoleColor(PCI_SELECTED, WHITE);
    ClearStatusBits(PSF_SIZEABLE | PSF_MOVEABLE);
    SetWallpaper(&BackgroundPattern);

    escape_ = new KeyButton(EscRect, TextById(TEXT_ESC_BUTTON), BUTTON_ESC, false);
    // VALID is built to act on the press, like the character keys, while ESC waits for the
    // release.
    valid_ = new KeyButton(ValidRect, TextById(TEXT_VALID_BUTTON), BUTTON_VALID, true);
    valid_->SetRoleColor(PCI_SELECTED, BLACK);
    AddChild(escape_, false);
    AddChild(valid_, false);

    SetId(WID_KEYBOARD);
    focusedCopy_ = 0;

    // A stored language beyond the table would read past it; such a value shows the Latin keys.
    uint8_t language = SetupData.Ident.Language;
    languageRow_ = (latinOnly == 1 || language >= LanguageRecordCount) ? 0 : language;
    // The language table is filled on first need, recognised by a null alphabet. This has to come
    // before PageText(1), whose answer decides whether there are one or two pages.
    if (KeyboardAlphabetTable[languageRow_].alphabet == nullptr) InitLanguageRecords();
    pageCount_ = PageText(1) != nullptr ? 2 : 1;
    currentPage_ = 0;
    // The panels are built in advance but not added to the window; ShowPage adds the current one.
    for (int32_t page = 0; page < pageCount_; ++page) panels_[page] = BuildKeyPage(page);

    SetStatusBits(PSF_ALWAYS_ON_TOP | 0x0020);
}

keyboard::~keyboard() {
    // The panel on show goes with the window's children; the other one is only held here.
    for (PegGroup*& panel : panels_) {
        if (panel && panel->Parent() != this) delete panel;
        panel = nullptr;
    }
}

// Page 0 never gives null, so the first panel is always built. A null for page 1 is meaningful: it
// tells the constructor that the language has a single page.
const char16_t* keyboard::PageText(int32_t page) const {
    const LanguageRecord& row = KeyboardAlphabetTable[languageRow_];
    const char16_t* text = page == 0 ? row.alphabet : row.secondAlphabet;
    if (page == 0 && text == nullptr) return u"";
    return text;
}

// Places one key per character, row by row. A space in the text leaves its cell empty, and the end
// of the text puts the space key in the next cell: "AB C" gives A, B, a gap, C and then the space
// key in the fifth cell. The text may have at most 34 characters if the space key is to fit in the
// 35 cells.
PegGroup* keyboard::BuildKeyPage(int32_t page) {
    const char16_t* text = PageText(page);
    if (text == nullptr) return nullptr;
    auto* panel = new PegGroup(PanelRect, nullptr, KEY_PANEL_ID);
    panel->SetRoleColor(PCI_NORMAL, WHITE);
    panel->ClearStatusBits(PSF_ACCEPTS_FOCUS | PSF_TAB_STOP);
    // The grid has 35 cells; a longer text stops at the last one instead of placing keys
    // outside the panel.
    const char16_t* next = text;
    for (int cell = 0; cell < KEY_COLUMNS * KEY_ROWS; ++cell) {
        const PegRectangle where = KeyCell(cell / KEY_COLUMNS, cell % KEY_COLUMNS);
        if (*next == 0) {
            panel->AddChildLast(new KeyButton(where, TextById(TEXT_SPACE_KEY), KEY_SPACE_ID, true), false);
            break;
        }
        const char16_t character = *next++;
        if (character == u' ') continue;
        // This array ends with the loop pass, so the button needs TT_COPY to keep a text of its
        // own.
        const char16_t label[2] = {character, 0};
        panel->AddChildLast(new KeyButton(where, label, KEY_CHARACTER_ID, true), false);
    }
    return panel;
}

void keyboard::CreatePrevPageButton() {
    previous_ = new KeyButton(PreviousRect, u"<<", KEY_PREVIOUS_PAGE_ID, false);
    AddChild(previous_);
}

void keyboard::CreateNextPageButton() {
    next_ = new KeyButton(NextRect, u">>", KEY_NEXT_PAGE_ID, false);
    AddChild(next_);
}

// Keeps "<<" only on pages after the first and ">>" only on pages before the last: of two pages,
// the first shows ">>" and the second "<<", and a single page shows neither. The pointers tell
// whether a button exists, so they must be nulled on destruction; that also makes repeated calls
// harmless.
void keyboard::ShowPageButtons() {
    if (currentPage_ == 0) {
        if (previous_) {
            DestroyThing(previous_);
            previous_ = nullptr;
        }
    } else if (!previous_) {
        CreatePrevPageButton();
    }
    if (currentPage_ >= pageCount_ - 1) {
        if (next_) {
            DestroyThing(next_);
            next_ = nullptr;
        }
    } else if (!next_) {
        CreateNextPageButton();
    }
}

void keyboard::ShowPage() {
    // RemoveChild takes the panel off without deleting it, so that turning back can show it again.
    // The destructor relies on this when it deletes the panel that is not on show.
    if (PegThing* shown = FindChild(KEY_PANEL_ID, true)) RemoveChild(shown);
    if (currentPage_ < 0 || currentPage_ >= pageCount_) currentPage_ = 0;
    if (PegGroup* panel = panels_[currentPage_]) AddChild(panel);
    Invalidate();
}

// Despite its name, a non-zero fallback wins over the label; with 0 the first character of the
// button's label is typed. Without a focused widget the key is dropped.
void keyboard::TypeKey(PegThing* source, char16_t fallback) {
    if (!source || source->Type() != TYPE_TEXT_BUTTON) return;
    char16_t key = fallback;
    if (key == 0) {
        const char16_t* label = static_cast<PegTextThing*>(source)->Text();
        if (!label || label[0] == 0) return;
        key = label[0];
    }
    PegPresentationManager* manager = Presentation();
    PegThing* focus = manager ? manager->Focus() : nullptr;
    if (!focus) return;
    manager->Deliver(focus, PegMessageRecord(PM_KEY, focus, key));
}

int32_t keyboard::HandleMessage(const PegMessageRecord& message) {
    const uint32_t type = message.type;
    switch (type) {
    case PM_SHOW: {
        ShowPageButtons();
        ShowPage();
        BaseEditor::HandleMessage(message);
        SetFocusField(-1);
        PegPresentationManager* manager = Presentation();
        // Only the first child marked for default focus gets it. TypeKey sends characters to the
        // focus, so a copy has to hold it before the first key is touched.
        for (PegThing* child : Children()) {
            if ((child->Status() & PSF_DEFAULT_FOCUS) && manager) {
                manager->FocusThing(child);
                break;
            }
        }
        return 0;
    }
    case PM_CLOSE:
        MarkInitialFocus(focusedCopy_);
        return BaseEditor::HandleMessage(message);
    case PM_KEY:
        if (message.param == PK_CR || message.param == PK_ESC) {
            if (message.param == PK_CR) Commit();
            // Closing is posted, not done here, so it goes through the PM_CLOSE case, which also
            // hands on the last focused copy. The escape key takes the same way without Commit.
            if (PegEventQueue* queue = MessageQueue()) queue->Post(PegMessageRecord(PM_CLOSE, this));
            return 0;
        }
        return BaseEditor::HandleMessage(message);
    case MSG_ANALYSIS_DONE:
        return 0;
    default:
        break;
    }
    if (type == SIG_VALID) {
        MarkInitialFocus(focusedCopy_);
        // Commit reads the copies' widgets, so it runs before the base class gets the signal.
        Commit();
        return BaseEditor::HandleMessage(message);
    }
    if (type == SIG_ESC) {
        MarkInitialFocus(focusedCopy_);
        return BaseEditor::HandleMessage(message);
    }
    if (type == SIG_CHARACTER_KEY) {
        TypeKey(message.source, 0);
        return 0;
    }
    if (type == SIG_SPACE_KEY) {
        // The space key's label is a caption, so the character comes from TEXT_BLANK instead. The
        // test of blank[0] matters: a zero would make TypeKey type the caption's first letter.
        const char16_t* blank = TextById(TEXT_BLANK);
        if (message.source && message.source->Type() == TYPE_TEXT_BUTTON && blank && blank[0])
            TypeKey(message.source, blank[0]);
        return 0;
    }
    if (type == SIG_NEXT_PAGE || type == SIG_PREVIOUS_PAGE) {
        // A page outside the range is ignored, so a "<<" signal on page 0, which would give -1,
        // changes nothing.
        const int32_t page = currentPage_ + (type == SIG_NEXT_PAGE ? 1 : -1);
        if (page >= 0 && page < pageCount_) {
            currentPage_ = page;
            ShowPage();
            ShowPageButtons();
        }
        return 0;
    }
    if (message.source && IsSignal(type)) {
        // The ids of the copies are their table index plus one, so focus on sender 3 stores index
        // 2. Other signals of a copy leave the index alone, and a signal from a control outside
        // the range resets it to 0. The keys, VALID and ESC have returned above and do not reach
        // this.
        const int32_t sender = message.param;
        if (sender >= firstId_ && sender <= lastId_) {
            if (type == SignalType(static_cast<uint16_t>(sender), PS_FOCUS))
                focusedCopy_ = static_cast<uint16_t>(sender - 1);
        } else {
            focusedCopy_ = 0;
        }
    }
    return BaseEditor::HandleMessage(message);
}

// Each copy's descriptor points through list.source to the form's widget it was made from. A copy
// without a widget or source, or whose source has been destroyed meanwhile, is skipped, as are
// widget types without a case here.
void keyboard::Commit() {
    for (int32_t i = 0; i < count_; ++i) {
        FieldDescriptor& copy = table_[i];
        PegThing* widget = FieldWidget(static_cast<uint16_t>(i + 1));
        PegThing* source = copy.list.source;
        if (!widget || !source || source->IsDestroyed()) continue;
        switch (widget->Type()) {
        case TYPE_EDIT_FIELD:
        case TYPE_EDIT_BOX:
            // An edit field or edit box may stand for any widget that holds text, so the cast
            // checks the source; one that holds no text is left unchanged.
            if (auto* target = dynamic_cast<PegTextThing*>(source)) {
                target->SetText(static_cast<PegTextThing*>(widget)->Text());
            }
            break;
        case TYPE_MASKED_FIELD:
            // The source gets the typed text, never the mask.
            if (source->Type() == TYPE_MASKED_FIELD) {
                static_cast<PWString*>(source)->SetText(static_cast<PWString*>(widget)->Text());
            }
            break;
        case TYPE_COMBO_BOX:
            // The form's own combo takes the choice like the text copies do; the form writes
            // its variable when the user commits the form, and a cancel of the form drops it.
            if (source->Type() == TYPE_COMBO_BOX) {
                static_cast<PegComboBox*>(source)->SelectIndex(static_cast<PegComboBox*>(widget)->SelectedIndex());
                source->Invalidate();
            }
            break;
        default:
            break;
        }
    }
}
