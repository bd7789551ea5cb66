#pragma once
// The limits of one blood type: panic high H, normal high h, normal low l and panic low L of
// every measured parameter, on two pages turned with "<<" and ">>". Page 1 holds the ten
// parameters of the red and platelet lines (PCT and PDW too with RUO on), page 2 the six of the
// white differential with VALID, ESC and INIT. Both pages are forms that live as long as the
// screen, one attached at a time; page 2 also carries every entry of page 1 out of sight, so its
// VALID checks and stores all limits at once. Values are kept in STANDARD units and shown in the
// unit of the UNITS setting.

#include <cstdint>

#include "data/BloodType.h"
#include "forms/FieldDescriptor.h"
#include "forms/FieldTableCopy.h"
#include "setup/BloodTypeScreen.h"
#include "setup/CheckedEditor.h"

class PegTextButton;

extern FieldDescriptor TypeLimitPage1Table[];
extern FieldDescriptor TypeLimitPage2Table[];

// The page buttons, the window's own.
inline constexpr uint16_t LIMIT_PREV_PAGE_ID = 800;
inline constexpr uint16_t LIMIT_NEXT_PAGE_ID = 801;

// The first value that breaks H >= h >= l >= L, slot by slot over all 33 slots (the hidden and
// the unmeasured ones too), or null when every slot is in order.
const float* CheckTypeLimits(const TypeProfile& profile);

// A page of the limits: a checked form over its own copy of the whole profile.
class EditLim : public CheckedForm<TypeProfile> {
public:
    EditLim(const PegRectangle* rect, FieldDescriptor* table, TypeProfile* live, int32_t notify);
    ~EditLim() override;

    // MSG_INIT_STANDARD: the own copy is read again from the live profile (the window shows it).
    int32_t HandleMessage(const PegMessageRecord& message) override;

protected:
    FieldFault CheckOwnCopy() override;
};

class WinTypeLimit : public BloodTypeScreen {
public:
    explicit WinTypeLimit(uint32_t type);
    ~WinTypeLimit() override;

    int32_t HandleMessage(const PegMessageRecord& message) override;

    uint8_t Page() const { return page_; }
    EditLim* PageForm(uint8_t page) const { return page == 0 ? page1_ : page2_; }
    PegTextButton* PrevPageButton() const { return prev_; }
    PegTextButton* NextPageButton() const { return next_; }

protected:
    void ReloadAfterInit() override;

private:
    void BuildLimitPage();
    void ShowPageButtons();
    void CreatePrevPageButton();
    void CreateNextPageButton();
    void DestroyPageButtons();
    // What was typed on page 1 goes to the page-1 entries that page 2 carries.
    void SyncLimitPages();

    uint8_t page_ = 0;
    EditLim* page1_ = nullptr;
    EditLim* page2_ = nullptr;
    PegTextButton* prev_ = nullptr;
    PegTextButton* next_ = nullptr;
    FieldTableCopy page1Rows_;
    FieldTableCopy page2Rows_;
};
