/*
 * Formats the page numbers into one static buffer to which the text row of the footer table is
 * bound, so a page's text must be formatted before its footer is read.
 */
#include "reports/PortraitFooter.h"

#include "forms/WideFormat.h"
#include "texts/Languages.h"

namespace {

constexpr int16_t TEXT_PAGES = 692;
constexpr std::size_t FOOTER_TEXT_SIZE = 31;  // 30 characters and the terminator.

char16_t FooterText[FOOTER_TEXT_SIZE] = {};

}  // namespace

FieldDescriptor PortraitFooterTable[] = {
    FieldDescriptor{.kind = FIELD_GROUP, .dataType = VALUE_GROUP_BEGIN, .x = 5, .y = 723, .flags = FLAG_PIXELS,
                    .min = 470, .max = 21},
    FieldDescriptor{.kind = FIELD_GROUP, .dataType = VALUE_GROUP_END},
    FieldDescriptor{FIELD_AT(FIELD_TEXT, VALUE_TEXT, FooterText), .x = 359, .y = 730, .length = 20,
                    .flags = FLAG_PIXELS | FLAG_NO_LABEL},
    FieldDescriptor{.kind = FIELD_NONE, .recordOffset = TERMINATOR_OFFSET, .x = 5, .y = 723,
                    .flags = FLAG_PIXELS, .min = 470, .max = 21, .labelColors = COLORS_NORMAL,
                    .valueColors = COLORS_NORMAL},
};

// Each call overwrites the shared buffer, so a pointer returned for an earlier page then shows the
// newer text.
const char16_t* FormatPortraitFooter(std::uint32_t page, std::uint32_t pageCount) {
  const char16_t* pattern = TextByIdOrBase(TEXT_PAGES);
  // With this fallback, page 2 of 5 reads "PAGES : 2 / 5".
  if (pattern == nullptr) pattern = u"PAGES : %u / %u";
  WideFormatInto(FooterText, FOOTER_TEXT_SIZE, pattern, {page, pageCount});
  return FooterText;
}

const char16_t* PortraitFooterText() { return FooterText; }
