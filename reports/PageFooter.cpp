#include "reports/PageFooter.h"

#include <cstdio>

#include "forms/DrawableText.h"
#include "resources/FontTable.h"
#include "texts/Languages.h"
#include "texts/TextIds.h"

char16_t PageFooterText[PAGE_FOOTER_TEXT_SIZE] = {};

FieldDescriptor LandscapeFooterTable[] = {
    {.kind = FIELD_GROUP,
     .dataType = VALUE_GROUP_BEGIN,
     .x = 2,
     .y = 57,
     .labelText = NO_TEXT,
     .font = 3,
     .min = 122,
     .max = 3},
    {.kind = FIELD_GROUP, .dataType = VALUE_GROUP_END},
    {FIELD_AT(FIELD_TEXT, VALUE_TEXT, PageFooterText), .x = 106, .y = 58, .labelText = NO_TEXT, .labelStyle = 3u << 24,
     .format = "20s", .length = 20, .flags = FLAG_NO_LABEL, .font = 3},
    FIELD_TERMINATOR(0, 0, 0, 0, COLORS_NORMAL),
};

FieldDescriptor PortraitFooterTable[] = {
    {.kind = FIELD_GROUP,
     .dataType = VALUE_GROUP_BEGIN,
     .x = 5,
     .y = 723,
     .labelText = NO_TEXT,
     .flags = FLAG_PIXELS,
     .font = 3,
     .min = 470,
     .max = 21},
    {.kind = FIELD_GROUP, .dataType = VALUE_GROUP_END},
    {FIELD_AT(FIELD_TEXT, VALUE_TEXT, PageFooterText), .x = 359, .y = 730, .labelText = NO_TEXT, .labelStyle = 3u << 24,
     .format = "20s", .length = 20, .flags = FLAG_PIXELS | FLAG_NO_LABEL, .font = 3},
    {.kind = FIELD_NONE,
     .recordOffset = TERMINATOR_OFFSET,
     .x = 5,
     .y = 723,
     .flags = FLAG_PIXELS,
     .min = 470,
     .max = 21,
     .labelColors = COLORS_NORMAL,
     .valueColors = COLORS_NORMAL},
};

void FormatPageFooter(std::uint32_t page, std::uint32_t pageCount) {
    // The two numbers go into the catalogue text in place of its "%u" marks; the text itself is
    // never handed to a formatter, so a translation cannot ask for arguments that are not there.
    // The footer is drawn in the 8-pixel pages (font 3), which hold no ideographs.
    const char16_t* pattern = TextForFont(TEXT_PAGE_COUNT, FontTable[3].font);
    if (pattern == nullptr || pattern[0] == 0) pattern = u"PAGES : %u / %u";
    const std::uint32_t numbers[2] = {page, pageCount};
    unsigned used = 0;
    std::size_t out = 0;
    auto put = [&](char16_t c) {
        if (out + 1 < PAGE_FOOTER_TEXT_SIZE) PageFooterText[out++] = c;
    };
    for (std::size_t i = 0; pattern[i] != 0; ++i) {
        if (pattern[i] == u'%' && pattern[i + 1] == u'u' && used < 2) {
            char digits[16];
            std::snprintf(digits, sizeof digits, "%u", static_cast<unsigned>(numbers[used++]));
            for (const char* d = digits; *d != 0; ++d) put(static_cast<char16_t>(*d));
            ++i;
        } else {
            put(pattern[i]);
        }
    }
    PageFooterText[out] = 0;
}
