#pragma once
// The masked entry of FIELD_PASSWORD: the edit field shows one mask character per typed
// character and the typed text is kept aside. The two always have the same length: every edit
// of the shown text is made on the hidden text at the same place, selections included.

#include <array>

#include "kit/PegEditField.h"

class PWString : public PegEditField {
public:
    static constexpr int HIDDEN_CAPACITY = 120;

    PWString(const PegRectangle& rect, const char16_t* text, uint16_t id, uint32_t style, int maxLength,
             char16_t maskChar);
    PWString(int x, int y, int width, const char16_t* text, uint16_t id, uint32_t style, int maxLength,
             char16_t maskChar);
    // The hidden text is wiped, so the secret does not linger in freed memory.
    ~PWString() override;

    int32_t HandleMessage(const PegMessageRecord& message) override;

    // The hidden text, or null when it is empty.
    const char16_t* Text() const { return length_ > 0 ? hidden_.data() : nullptr; }
    // A text (cut to the field's length and to 120 characters) becomes the hidden text and its
    // mask the shown one; null or empty clears both.
    void SetText(const char16_t* text) override;
    char16_t MaskChar() const { return mask_; }
    int HiddenLength() const { return length_; }

    static bool IsStorableCharacter(uint32_t code) {
        return (code >= 0x20 && code <= 0x460) || (code >= 0x3300 && code <= 0x9FB0);
    }

private:
    int Limit() const;
    void Wipe();
    void Erase(int start, int end);
    bool Insert(int at, char16_t character);
    void ShowMask();
    int32_t HandleKey(const PegMessageRecord& message);
    void TakeFocus(const PegMessageRecord& message);

    char16_t mask_;
    std::array<char16_t, HIDDEN_CAPACITY + 1> hidden_{};
    int length_ = 0;
};
