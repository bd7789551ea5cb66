#include "results/PrintSelection.h"

#include "data/ArchiveEntry.h"
#include "forms/WideFormat.h"
#include "forms/dialogs/Prompts.h"
#include "texts/Languages.h"
#include "texts/TextIds.h"

namespace {
// "PARAMETER <name> IS NOT COHERENT" in the INPUT ERROR box.
void RefuseRange(int16_t name) {
    SetMessageText(WideFormat(TextById(TEXT_NOT_COHERENT), {TextById(name)}).c_str());
    ShowPrompt(InputErrorTable);
}
}  // namespace

ListRange ArchiveRange(const PrintSelection& selection, const ArchiveEntry* list, std::uint32_t count) {
    const auto size = static_cast<std::int32_t>(count);
    if (!list) return {0, -1};
    if (selection.selectAll == 1) return {0, size - 1};
    std::int32_t first = 0;
    while (first < size && list[first].Seq < selection.from) ++first;
    std::int32_t last = first;
    while (last < size && list[last].Seq <= selection.to) ++last;
    return {first, last - 1};
}

std::int32_t CheckPrintRange(const PrintSelection& selection) {
    if (selection.selectRange != 1 || selection.to >= selection.from) return 1;
    RefuseRange(TEXT_TO);
    return 0;
}

ListRange CheckLogPrintRange(const PrintSelection& selection, std::uint32_t count) {
    const auto size = static_cast<std::int32_t>(count);
    if (selection.selectRange != 1) return {0, size - 1};
    if (CheckPrintRange(selection) == 0) return {0, -1};
    // The pop-up starts at 0 when no line is current, below its fields' minimum; lowering such a
    // number to an index would wrap round to the far end of the list.
    if (selection.from < 1 || selection.from > count) {
        RefuseRange(TEXT_FROM);
        return {0, -1};
    }
    if (selection.to < 1 || selection.to > count) {
        RefuseRange(TEXT_TO);
        return {0, -1};
    }
    return {selection.from - 1, selection.to - 1};
}
