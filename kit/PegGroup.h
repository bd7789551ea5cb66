#pragma once
// A frame with an optional caption set in its top edge; it holds other controls as children.

#include "kit/PegTextThing.h"

class PegGroup : public PegTextThing {
public:
    PegGroup(const PegRectangle& rect, const char16_t* caption = nullptr, uint16_t id = 0,
             uint32_t style = FF_THIN | TT_COPY);

    int32_t HandleMessage(const PegMessageRecord& message) override;
    void Draw() override;
};
