#pragma once
// The stored result page (id 212): one result of the archive list as a whole result page, with
// PREVIOUS RESULT and NEXT RESULT to step through the list and a tools pop-up that prints or
// sends a range of results, one per page. The archive screen opens it on VIEW and follows its
// steps. No result memory is attached: the page record is made from the built-in result the
// row's entry came from, with the entry's own head, identity and values over it.

#include <cstdint>
#include <memory>
#include <vector>

#include "data/ArchiveEntry.h"
#include "forms/FieldDescriptor.h"
#include "kit/PegWindow.h"
#include "results/PrintSelection.h"

class Editor;
class PegMLTextButton;
class PegPrompt;
struct SampleResult;

// The step buttons' control ids.
inline constexpr uint16_t RECORD_NEXT_ID = 2;
inline constexpr uint16_t RECORD_PREVIOUS_ID = 3;

// The tools pop-up: ALL or SEQ # FROM TO, NB PAGES, PRINT, SEND, EXIT.
extern FieldDescriptor RecordToolsTable[];

class WinRecordPage : public PegWindow {
public:
    // The page keeps its own copy of the count entries of the list (the caller's list may be
    // rebuilt while the page is open) and shows row, held to the list.
    WinRecordPage(uint8_t source, const ArchiveEntry* list, int32_t row, int32_t count);
    ~WinRecordPage() override;

    int32_t HandleMessage(const PegMessageRecord& message) override;

    // Fills the page record for the current row.
    void LoadDemoRecord();
    // The step buttons where a row lies before or after, and the SEQ # of the row.
    void UpdateNavigation();

    int32_t CurrentRow() const { return row_; }
    int32_t Count() const { return static_cast<int32_t>(list_.size()); }
    const SampleResult& PageRecord() const { return *record_; }
    Editor* Form() const { return form_; }
    PegMLTextButton* PreviousButton() const { return previous_; }
    PegMLTextButton* NextButton() const { return next_; }
    PegPrompt* SeqText() const { return seqValue_; }
    const PrintSelection& Selection() const { return selection_; }

private:
    void Step(int32_t delta);
    void OpenTools();
    void InitRecordPrintSelection();
    // The checked range of the pop-up, or an empty one after the box that says why.
    bool CheckedRange(ListRange& range);
    void Print();
    void Send();

    uint8_t source_ = 0;
    std::vector<ArchiveEntry> list_;
    int32_t row_ = 0;
    std::unique_ptr<SampleResult> record_;
    Editor* form_ = nullptr;
    PegMLTextButton* previous_ = nullptr;
    PegMLTextButton* next_ = nullptr;
    PegPrompt* seqValue_ = nullptr;
    PrintSelection selection_{};
};
