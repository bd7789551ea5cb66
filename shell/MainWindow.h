#pragma once
// The main menu (id 203) under the navigation bar's top band: eleven buttons, each posting one
// program message to the menu, which opens the matching screen under the bar or acts.

#include <cstdint>

#include "forms/FieldDescriptor.h"
#include "kit/PegWindow.h"

class Editor;

// In the order of the field numbers: the button of row i has the control id i + 1.
inline constexpr int MainMenuButtonCount = 11;
extern FieldDescriptor MainMenuTable[MainMenuButtonCount + 1];

class MainWindow : public PegWindow {
public:
    MainWindow();
    ~MainWindow() override;
    int32_t HandleMessage(const PegMessageRecord& message) override;
    Editor* Form() const { return form_; }

private:
    // Adds a new screen to the navigation bar, where it becomes the current screen.
    void OpenScreen(PegThing* screen);

    Editor* form_ = nullptr;
};
