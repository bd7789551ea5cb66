#include "results/PrintSelection.h"

#include "data/ArchiveEntry.h"
#include "forms/WideFormat.h"
#include "forms/dialogs/Prompts.h"
#include "texts/Languages.h"
#include "texts/TextIds.h"

namespace {}  // namespace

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
    SetMessageText(WideFormat(TextById(TEXT_NOT_COHERENT), {TextById(TEXT_TO)}).c_str());
    ShowPrompt(InputErrorTable);
    return 0;
}
