#pragma once
// The full-screen on-screen keyboard. It shows copies of a form's text fields in the top band
// and the keys of the language's alphabets below; a key types its character into the copy that
// holds the focus. VALID writes the copies back into the form's own widgets, ESC leaves them.

#include <cstdint>

#include "forms/BaseEditor.h"

class PegGroup;
class PegTextButton;

// The keys of a page: 5 columns and 7 rows of 45 x 28 pixels.
inline constexpr int KEY_COLUMNS = 5;
inline constexpr int KEY_ROWS = 7;
inline constexpr int KEY_WIDTH = 45;
inline constexpr int KEY_HEIGHT = 28;

// Control ids of the keyboard.
inline constexpr uint16_t KEY_SPACE_ID = 101;
inline constexpr uint16_t KEY_CHARACTER_ID = 104;
inline constexpr uint16_t KEY_PREVIOUS_PAGE_ID = 105;
inline constexpr uint16_t KEY_NEXT_PAGE_ID = 106;
inline constexpr uint16_t KEY_PANEL_ID = 107;

class keyboard : public BaseEditor {
public:
    // rect is ignored: the keyboard covers the whole screen. copies is the table of
    // Editor::BuildKeyboardFields (not owned; the initial-focus mark is written into it).
    keyboard(const PegRectangle* rect, FieldDescriptor* copies, void* record, int32_t latinOnly);
    ~keyboard() override;

    int32_t HandleMessage(const PegMessageRecord& message) override;

    // Writes the copies back into their source widgets.
    void Commit();
    // A new key panel for page 0 or 1.
    PegGroup* BuildKeyPage(int32_t page);
    void CreatePrevPageButton();
    void CreateNextPageButton();
    void ShowPageButtons();
    void ShowPage();

    int32_t PageCount() const { return pageCount_; }
    int32_t CurrentPage() const { return currentPage_; }
    uint8_t LanguageRow() const { return languageRow_; }
    uint16_t FocusedCopy() const { return focusedCopy_; }
    PegGroup* Panel(int32_t page) const { return page >= 0 && page < 2 ? panels_[page] : nullptr; }
    PegTextButton* PreviousPageButton() const { return previous_; }
    PegTextButton* NextPageButton() const { return next_; }

private:
    const char16_t* PageText(int32_t page) const;
    void TypeKey(PegThing* source, char16_t fallback);

    PegTextButton* previous_ = nullptr;
    PegTextButton* next_ = nullptr;
    PegTextButton* escape_ = nullptr;
    PegTextButton* valid_ = nullptr;
    int32_t pageCount_ = 1;
    int32_t currentPage_ = 0;
    uint8_t languageRow_ = 0;
    PegGroup* panels_[2] = {nullptr, nullptr};
    uint16_t focusedCopy_ = 0;
};
