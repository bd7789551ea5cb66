#pragma once
// The pop-up of commands a screen opens on TOOLS. Its buttons post their command word to the
// owner screen, found by window id, and the pop-up stays open so that the user can print and
// then send without opening it again; EXIT closes it. The navigation bar uses the same pop-up
// for its information box and its two start-up questions.

#include <cstdint>

#include "forms/FieldDescriptor.h"
#include "kit/PegWindow.h"

class Editor;

class WinTools : public PegWindow {
public:
    // The form is built over the table and record; the window lies 2 pixels around it.
    WinTools(int16_t owner, FieldDescriptor* table, void* record);
    ~WinTools() override;

    int32_t HandleMessage(const PegMessageRecord& message) override;
    void Draw() override;

    Editor* Form() const { return form_; }
    uint16_t Owner() const { return owner_; }

private:
    // Posts the message again, addressed to the owner by its window id.
    void PostToOwner(uint32_t type);

    Editor* form_ = nullptr;
    uint16_t owner_ = 0;
};

// Builds the pop-up, runs it modally and returns 0 once it has closed, whatever closed it.
int32_t OpenToolsMenu(FieldDescriptor* table, int16_t owner, void* record);

// Shows again every field of an open pop-up, after its owner changed the record beneath it.
void RefreshToolsForm(WinTools* popUp);
