#pragma once
// Turns host events into kit messages, the same way for every host: the 50 ms tick, pointer
// buttons and moves, keys with the kit's key translation, characters, painting, resizing and
// closing.

#include <cstdint>

class PegHostInput {
public:
    // One kit timer tick.
    void Tick();
    // A pointer event (PM_POINTER_MOVE, PM_LEFT_DOWN, PM_LEFT_UP, PM_RIGHT_DOWN, PM_RIGHT_UP) at a
    // point of the host window's client area; moves are merged with a pending one.
    void Pointer(uint32_t type, int clientX, int clientY, uint32_t modifiers);
    // A key going down or up. kitKey is the kit key code of the keys that have one (PK_DELETE to
    // PK_SCROLLLOCK, PK_F1 to PK_F12), else 0: such a key's character arrives by Character.
    void KeyDown(int32_t kitKey, uint32_t modifiers, int repeat = 1);
    void KeyUp(int32_t kitKey, uint32_t modifiers);
    // A character typed (printable, TAB 9, BACKSPACE 8, ENTER 13, ESC 27).
    void Character(char16_t character, uint32_t modifiers, int repeat = 1);
    // The Print Screen key: runs the handler set by SetPrintScreenHandler.
    void PrintScreen();
    // The host window needs repainting: everything is drawn again from the window tree.
    void Paint();
    // The host window's client area has a new size.
    void Resize(int width, int height);
    // The host window is closing: PM_EXIT is handed directly to the presentation manager.
    void Close();

    using PrintScreenHandler = void (*)();
    static void SetPrintScreenHandler(PrintScreenHandler handler);

private:
    char16_t lastCharacter_ = 0;
};
