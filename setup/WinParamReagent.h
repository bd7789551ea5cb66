#pragma once
// The screen of one reagent container (window ids 251 diluent, 250 lyse, 252 cleaner): its LOT
// and EXPIRY, its volume and CAPACITY (ml), PRIME, which books the priming cycle of the reagent,
// and CHANGE REAGENT, which records a new bottle: the volume becomes the capacity when the
// screen closes, even when the form saved nothing. The form EditReagent edits its own copy of
// the container's record and refuses an expiry before today.

#include <cstdint>

#include "data/SetupRecord.h"
#include "forms/FieldDescriptor.h"
#include "setup/CheckedEditor.h"
#include "setup/SetupScreen.h"

// The capacity in whole millilitres while a reagent screen is open.
extern uint32_t ReagentCapacityEntry;

extern FieldDescriptor ReagentContainerTable[];

// The field numbers the screen names.
inline constexpr int32_t REAGENT_GROUP_FIELD = 0;
inline constexpr int32_t REAGENT_LEVEL_FIELD = 24;
inline constexpr int32_t REAGENT_CAPACITY_FIELD = 25;
inline constexpr int32_t REAGENT_PRIME_FIELD = 27;

class EditReagent : public CheckedForm<ReagentRecord> {
public:
    // Bound to its own copy of the live record; a coherent save writes the record itself.
    EditReagent(const PegRectangle* rect, FieldDescriptor* table, ReagentRecord* record, int32_t notify);

    // The byte of the copy's EXPIRY that puts it before the clock's day, or none: the year, else
    // the month within the clock's year, else the day within its month. Today is accepted.
    FieldFault CheckReagentExpiry();

protected:
    FieldFault CheckOwnCopy() override { return CheckReagentExpiry(); }
};

class WinParamReagent : public SetupScreen {
public:
    // reagent: REAGENT_DILUENT, REAGENT_LYSE or REAGENT_CLEANER.
    explicit WinParamReagent(uint8_t reagent);
    int32_t HandleMessage(const PegMessageRecord& message) override;

    uint8_t Reagent() const { return reagent_; }
    uint32_t BottleChanged() const { return bottleChanged_; }

private:
    void Prime();
    void ChangeBottle();
    // At close: the capacity after a saved form, the new bottle's volume after a confirmed
    // change, and the reagents menu refreshed.
    void CommitContainer();

    uint8_t reagent_ = 0;
    uint32_t bottleChanged_ = 0;
};
