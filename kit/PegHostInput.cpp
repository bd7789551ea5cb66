/*
 * Translates host events into kit messages and posts them to the kit's queue, doing nothing when
 * no queue exists. Key presses and characters both become PM_KEY, with the modifiers in data[0];
 * closing bypasses the queue. The last typed character is remembered between calls so that a later
 * key release can name it.
 */
#include "kit/PegHostInput.h"

#include "kit/PegEventQueue.h"
#include "kit/PegKeys.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegScreen.h"

namespace {
PegHostInput::PrintScreenHandler printScreenHandler = nullptr;

void PostRepeated(const PegMessageRecord& message, int repeat) {
    PegEventQueue* queue = PegThing::MessageQueue();
    if (!queue) return;
    // A repeat of 0 or less posts nothing.
    for (int i = 0; i < repeat; ++i) queue->Post(message);
}

// The copy, paste and cut keys: the kit posts nothing for them.
bool IsClipboardCharacter(char16_t c, uint32_t modifiers) {
    if (!(modifiers & KF_CTRL)) return false;
    switch (c) {
    case u'c':
    case u'C':
    // With Ctrl held, the character may arrive as a letter or as its control code, here 0x03 for
    // Ctrl+C, so both forms are matched.
    case 0x03:
    case u'v':
    case u'V':
    case 0x16:
    case u'x':
    case u'X':
    case 0x18:
        return true;
    default:
        return false;
    }
}
}  // namespace

void PegHostInput::SetPrintScreenHandler(PrintScreenHandler handler) { printScreenHandler = handler; }

void PegHostInput::Tick() {
    if (PegEventQueue* queue = PegThing::MessageQueue()) queue->TimerTick();
}

void PegHostInput::Pointer(uint32_t type, int clientX, int clientY, uint32_t modifiers) {
    PegEventQueue* queue = PegThing::MessageQueue();
    if (!queue) return;
    PegPoint offset;
    if (auto* screen = dynamic_cast<PegWinScreen*>(PegThing::Screen())) offset = screen->Offset();
    PegMessageRecord message(type);
    // Client coordinates become screen coordinates: with an offset of (10, 20), a click at (50,
    // 60) is posted as (40, 40). Without a PegWinScreen the offset keeps its default value.
    message.point = PegPoint(clientX - offset.x, clientY - offset.y);
    message.param = static_cast<int32_t>(modifiers);
    if (type == PM_POINTER_MOVE) {
        queue->PostOrMerge(message);
    } else {
        queue->Post(message);
    }
}

void PegHostInput::KeyDown(int32_t kitKey, uint32_t modifiers, int repeat) {
    if (kitKey == 0) return;
    // KeyUp filters the same combinations, so a press that was held back gets no release either.
    if ((modifiers & KF_ALT) && kitKey >= 256) return;
    if (kitKey == PK_INSERT && (modifiers & (KF_SHIFT | KF_CTRL))) return;
    PegMessageRecord message(PM_KEY, nullptr, kitKey);
    message.data[0] = static_cast<intptr_t>(modifiers);
    PostRepeated(message, repeat);
}

void PegHostInput::KeyUp(int32_t kitKey, uint32_t modifiers) {
    int32_t code = kitKey;
    if (code == 0) {
        // A key without a kit code releases the character it typed, once.
        code = lastCharacter_;
        lastCharacter_ = 0;
        if (code == 0) return;
    } else if ((modifiers & KF_ALT) && code >= 256) {
        return;
    } else if (code == PK_INSERT && (modifiers & (KF_SHIFT | KF_CTRL))) {
        return;
    }
    PegMessageRecord message(PM_KEY_RELEASE, nullptr, code);
    message.data[0] = static_cast<intptr_t>(modifiers);
    PostRepeated(message, 1);
}

void PegHostInput::Character(char16_t character, uint32_t modifiers, int repeat) {
    // Returning before the character is stored keeps a clipboard key from being released as a
    // typed one.
    if (character == 0 || IsClipboardCharacter(character, modifiers)) return;
    lastCharacter_ = character;
    PegMessageRecord message(PM_KEY, nullptr, character);
    message.data[0] = static_cast<intptr_t>(modifiers);
    PostRepeated(message, repeat);
}

void PegHostInput::PrintScreen() {
    if (printScreenHandler) printScreenHandler();
}

void PegHostInput::Paint() {
    PegPresentationManager* manager = PegThing::Presentation();
    PegEventQueue* queue = PegThing::MessageQueue();
    if (manager && queue) queue->Post(PegMessageRecord(PM_DRAW, manager));
}

void PegHostInput::Resize(int width, int height) {
    if (auto* screen = dynamic_cast<PegWinScreen*>(PegThing::Screen())) screen->ResizeScreen(width, height);
}

void PegHostInput::Close() {
    // Delivered directly, so the exit does not wait behind messages already queued.
    if (PegPresentationManager* manager = PegThing::Presentation())
        manager->Deliver(manager, PegMessageRecord(PM_EXIT, manager));
}
