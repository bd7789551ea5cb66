/*
 * Runs the two-page limits editor of one blood type. Both page forms are built once and kept, and
 * turning a page swaps which one is attached and replaces the page button. Edits flow one way:
 * page 1's texts and own copy are carried to page 2 before page 2 is shown or asked to leave,
 * since the leave message goes to page 2 whichever page is showing. The order rule on the limits
 * is checked on a form's own copy.
 */
#include "setup/WinTypeLimit.h"

#include <cstring>

#include "data/Counts.h"
#include "ids/ProgramIds.h"
#include "kit/KitDefaultFonts.h"
#include "kit/PegConstants.h"
#include "kit/PegTextButton.h"
#include "kit/PegTextThing.h"
#include "resources/FontTable.h"
#include "resources/Images.h"

namespace {

const PegRectangle PrevPageRect(100, 257, 117, 276);
const PegRectangle NextPageRect(133, 287, 150, 306);
constexpr uint32_t PAGE_BUTTON_STYLE = 0xA000;
// The 8-pixel font of characters 0 to 0x7F.
constexpr int PAGE_BUTTON_FONT = 2;

PegTextButton* PageButton(const PegRectangle& rect, const char16_t* text, uint16_t id) {
    KitDefaultFonts[KIT_FONT_TEXT_BUTTON] = FontTable[PAGE_BUTTON_FONT].font;
    auto* button = new PegTextButton(rect, text, id, PAGE_BUTTON_STYLE);
    button->SetRoleColor(PCI_NORMAL, WHITE);
    button->ClearStatusBits(PSF_ACCEPTS_FOCUS);
    return button;
}

}  // namespace

// The result points into p, so the caller can tell which entry is wrong. In each slot H is tested
// first, then h, then l, each against everything below it: with L = 5, l = 4, h = 9, H = 12 the
// tests of H and h pass and &l is returned. Equal neighbours pass.
const float* CheckTypeLimits(const TypeProfile& p) {
    for (std::size_t i = 0; i < PARAM_SLOT_COUNT; ++i) {
        if (p.H[i] < p.h[i] || p.H[i] < p.l[i] || p.H[i] < p.L[i]) return &p.H[i];
        if (p.h[i] < p.l[i] || p.h[i] < p.L[i]) return &p.h[i];
        if (p.l[i] < p.L[i]) return &p.l[i];
    }
    return nullptr;
}

EditLim::EditLim(const PegRectangle* rect, FieldDescriptor* table, TypeProfile* live, int32_t notify)
    : CheckedForm<TypeProfile>(rect, table, live, notify) {}

EditLim::~EditLim() = default;

int32_t EditLim::HandleMessage(const PegMessageRecord& message) {
    // This renews the own copy and leaves the widgets alone; ReloadAfterInit refreshes them
    // afterwards.
    if (message.type == MSG_INIT_STANDARD) {
        ReloadOwnCopy();
        return 0;
    }
    return CheckedForm<TypeProfile>::HandleMessage(message);
}

FieldFault EditLim::CheckOwnCopy() {
    // A slot that no row names (one not measured) still refuses: the box then has no text.
    const float* wrong = CheckTypeLimits(Own());
    return wrong ? FieldFault::At(wrong) : FieldFault::None();
}

WinTypeLimit::WinTypeLimit(uint32_t type) : BloodTypeScreen(WID_LIMITS, type, TypeBlock::Limits) {
    // The row copies must be filled before BuildLimitPage, which hands their rows to the forms.
    CopyTypeTable(page1Rows_, TypeLimitPage1Table, Type());
    CopyTypeTable(page2Rows_, TypeLimitPage2Table, Type());
    BuildLimitPage();
}

WinTypeLimit::~WinTypeLimit() {
    // Both forms go here, the attached one too: they read the window's table copies, which go
    // before the base would delete the attached form.
    DetachForm();
    delete page1_;
    delete page2_;
}

void WinTypeLimit::BuildLimitPage() {
    // The page buttons are children of the attached form, so they go before it is detached;
    // ShowPageButtons then makes the right one on the new form.
    if (Form()) {
        DestroyPageButtons();
        DetachForm();
    }
    if (!page1_) {
        page1_ = new EditLim(&WorkArea(), page1Rows_.Rows(), &LiveProfile(), 1);
        page1_->SetBackground(&BackgroundPattern);
        // The focus starts on the first limit, not on the last entry built.
        page1_->SetFocusField(0);
    }
    if (!page2_) {
        page2_ = new EditLim(&WorkArea(), page2Rows_.Rows(), &LiveProfile(), 1);
        page2_->SetBackground(&BackgroundPattern);
        // The page-1 entries that page 2 carries out of sight take no focus from the keys.
        for (std::size_t id = 1; id <= page1Rows_.Count(); ++id) {
            PegThing* widget = page2_->FieldWidget(static_cast<uint16_t>(id));
            if (!widget) continue;
            widget->ClearStatusBits(PSF_TAB_STOP);
            widget->SetStyleBits(widget->StyleBits() & ~AF_TAB_STOP);
        }
        page2_->SetFocusField(0);
    }
    // Turning back to page 1 needs no copy the other way, because the entries page 2 carries for
    // it are out of the user's reach.
    if (page_ > 0) SyncLimitPages();
    AttachForm(page_ > 0 ? page2_ : page1_, false);
}

// Runs at every PM_SHOW as well as after a page turn, so the pointers are tested to avoid a second
// button.
void WinTypeLimit::ShowPageButtons() {
    if (page_ == 0) {
        if (prev_) {
            prev_->DestroyThing(prev_);
            prev_ = nullptr;
        }
        if (!next_) CreateNextPageButton();
    } else {
        if (!prev_) CreatePrevPageButton();
        if (next_) {
            next_->DestroyThing(next_);
            next_ = nullptr;
        }
    }
}

void WinTypeLimit::CreatePrevPageButton() {
    prev_ = PageButton(PrevPageRect, u"<<", LIMIT_PREV_PAGE_ID);
    Form()->AddChild(prev_, true);
}

void WinTypeLimit::CreateNextPageButton() {
    next_ = PageButton(NextPageRect, u">>", LIMIT_NEXT_PAGE_ID);
    Form()->AddChild(next_, true);
}

void WinTypeLimit::DestroyPageButtons() {
    if (prev_) prev_->DestroyThing(prev_);
    if (next_) next_->DestroyThing(next_);
    prev_ = nullptr;
    next_ = nullptr;
}

// Relies on both tables starting with the same rows, so that one id means one entry on both pages.
// Ids whose widgets hold no text are passed over. The final copy replaces page 2's whole record,
// differential limits included, while the texts of page 2's own entries stay as they are.
void WinTypeLimit::SyncLimitPages() {
    for (std::size_t i = 1; i <= page1Rows_.Count(); ++i) {
        const uint16_t id = static_cast<uint16_t>(i);
        auto* typed = dynamic_cast<PegTextThing*>(page1_->FieldWidget(id));
        auto* carried = dynamic_cast<PegTextThing*>(page2_->FieldWidget(id));
        if (typed && carried && typed->Text()) carried->SetText(typed->Text());
    }
    std::memcpy(&page2_->Own(), &page1_->Own(), sizeof(TypeProfile));
}

// The detached page is reloaded too, or it would still show the old limits when turned to. The own
// copy comes first because the fields are refreshed from it.
void WinTypeLimit::ReloadAfterInit() {
    const PegMessageRecord reload(MSG_INIT_STANDARD, this);
    for (EditLim* form : {page1_, page2_}) {
        form->HandleMessage(reload);
        form->RefreshFields();
    }
}

int32_t WinTypeLimit::HandleMessage(const PegMessageRecord& message) {
    switch (message.type) {
    case PM_SHOW: {
        ShowPageButtons();
        return BloodTypeScreen::HandleMessage(message);
    }
    case SignalType(LIMIT_NEXT_PAGE_ID, PS_CLICKED):
        if (page_ == 0) {
            // page_ changes first: BuildLimitPage and ShowPageButtons both choose by it.
            page_ = 1;
            BuildLimitPage();
            ShowPageButtons();
        }
        return 0;
    case SignalType(LIMIT_PREV_PAGE_ID, PS_CLICKED):
        if (page_ == 1) {
            page_ = 0;
            BuildLimitPage();
            ShowPageButtons();
        }
        return 0;
    case MSG_LEAVE:
        // Page 2 holds every entry: what was typed on page 1 goes there before it is asked.
        if (page_ == 0) SyncLimitPages();
        page2_->HandleMessage(message);
        return 0;
    default:
        return BloodTypeScreen::HandleMessage(message);
    }
}
