#pragma once
// A one-line field showing the chosen entry, with a button that opens the entry list below it
// over the rest of the combo's rectangle (its open height). The entries are the combo's
// children, usually prompts (ids 900 + index), added at the end with AddChildLast. A choice by
// the user closes the list and reports PS_COMBO_SELECT (12) with the combo as source and the
// chosen item's id as parameter.

#include "kit/PegList.h"

class PegComboBox : public PegList {
public:
    // The rectangle is the open extent; closed, the combo is one field high.
    PegComboBox(const PegRectangle& rect, uint16_t id = 0, uint32_t style = FF_THIN);

    int32_t HandleMessage(const PegMessageRecord& message) override;
    void Draw() override;
    void SetRect(const PegRectangle& rect) override;
    // The open extent moves with the combo, so a combo moved with its window still opens under
    // its field.
    void ShiftBy(int dx, int dy) override;
    // Entries go to the end of the list; the closed field takes the entries' height.
    void AddChild(PegThing* child, bool draw = true) override;
    void AddChildLast(PegThing* child, bool draw = true) override;

    void SetListScrollMode(uint32_t mode) { SetScrollMode(mode); }
    void Open();
    void Close();
    bool IsOpen() const { return open_; }
    // The open list hangs below the field, often past the window that holds the combo.
    bool ExtendsOutsideParent() const override { return open_; }
    const PegRectangle& OpenRect() const { return openRect_; }
    int FieldHeight() const;

protected:
    PegRectangle ListArea() const override;
    void ChosenByUser(int index) override;

private:
    PegRectangle FieldRect() const;
    PegRectangle ClosedRect() const;
    void FitClosed();

    PegRectangle openRect_;
    PegRectangle givenRect_;  // the open rectangle as given, while the open list is widened
    bool widened_ = false;
    bool open_ = false;
};
