#pragma once
// The results archive (id 215): the stored results as a paged table, five to a page with SEQ #
// over each column and a parameter on each row, and the identity of the selected result below
// it. VIEW opens the stored result page, DATE the results by date; the tools pop-up prints,
// sends, saves and deletes a range of results chosen by SEQ #. No result memory is attached:
// each time the screen is shown it builds the demonstration archive of 530 results, and a
// delete changes only the list the screen holds.

#include <cstdint>
#include <vector>

#include "data/ArchiveEntry.h"
#include "forms/FieldDescriptor.h"
#include "kit/PegWindow.h"
#include "results/PrintSelection.h"

class AnalyseEditor;
class BaseSpreadEditor;

extern FieldDescriptor HistoryColumns[];
extern FieldDescriptor HistoryIdentityForm[];
extern FieldDescriptor HistoryToolsTable[];

// Entries of a page of the table.
inline constexpr int32_t HISTORY_ENTRIES_PER_PAGE = 5;

class WinHistory : public PegWindow {
public:
    // An empty list (a blank entry in the identity form), the table and the form; the list's
    // day 0, source 0. The caller adds the screen to the navigation bar.
    WinHistory();
    ~WinHistory() override;

    int32_t HandleMessage(const PegMessageRecord& message) override;

    void LoadArchive();
    void ClearIdentity();
    void ReadResults();
    // Stores the identity form into the current entry and selects the remembered row again.
    void SettleCurrentRow();
    void InitHistoryPrintSelection();

    const std::vector<ArchiveEntry>& List() const { return list_; }
    int32_t Count() const { return static_cast<int32_t>(list_.size()); }
    // -1 when none.
    int32_t CurrentRow() const { return currentRow_; }
    bool RowSelected() const { return rowSelected_; }
    uint8_t Source() const { return source_; }
    uint32_t ReloadFlag() const { return reload_; }
    DateStamp ListDay() const;
    BaseSpreadEditor* Table() const { return table_; }
    AnalyseEditor* IdentityForm() const { return form_; }
    const PrintSelection& Selection() const { return selection_; }

private:
    void SelectCurrent(int32_t row);
    void View();
    void OpenDayList();
    void Refresh(const PegMessageRecord& message);
    void OpenTools();
    // The checks every command starts with: the range, then an empty list.
    bool CommandAllowed();
    // The pop-up's range as list indices, or false after "NO RESULT IS AVAILABLE".
    bool RangeOfEntries(ListRange& range);
    void Print();
    void Send();
    void Save();
    void Delete();
    // The form holds the bar's PREVIOUS SCREEN and MENU again once this is the current screen.
    void ReclaimNavigation();

    std::vector<ArchiveEntry> list_;
    ArchiveEntry blank_{};
    int32_t currentRow_ = -1;
    bool rowSelected_ = false;
    int32_t rememberedRow_ = 0;
    uint8_t day_ = 0;
    uint8_t month_ = 0;
    uint8_t year_ = 0;
    uint8_t source_ = 0;
    uint32_t reload_ = 0;
    BaseSpreadEditor* table_ = nullptr;
    AnalyseEditor* form_ = nullptr;
    PrintSelection selection_{};
};
