#pragma once
// One row of a descriptor table: which widget a field builds, where, in which font and colours,
// bound to which variable, formatted how and checked against which limits. Tables are shared
// globals that screens adjust at run time (value addresses, lists, the shown bit of conditional
// rows, STYLE_FOCUSABLE, limits), so they are never const.

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "data/DateStamp.h"
#include "data/ParamValue.h"
#include "data/QcRecords.h"
#include "forms/FieldCodes.h"
#include "kit/PegFont.h"

class PegThing;

// The list of a row, by what the row needs it for. Only the member that fits the row is set.
struct FieldList {
    const char16_t* const* texts = nullptr;   // FIELD_COMBO of VALUE_TEXT: ended by a null text
    const int16_t* messageIds = nullptr;      // FIELD_COMBO: message ids ended by LIST_END
    const uint16_t* languageIds = nullptr;    // VALUE_LANGUAGE_LIST: name ids ended by 0xFF
    char16_t* caption = nullptr;              // FIELD_RADIO, FIELD_CHECK; edited with FLAG_TEXT_LIST
    uint16_t captionSize = 0;                 // cells of caption, terminator included; 0: unknown
    const PegBitmapRecord* bitmap = nullptr;  // FIELD_BITMAP_BUTTON
    PegThing* source = nullptr;               // the keyboard's copies: the widget copied

    bool IsEmpty() const {
        return texts == nullptr && messageIds == nullptr && languageIds == nullptr && caption == nullptr &&
               bitmap == nullptr && source == nullptr;
    }
};

struct FieldDescriptor {
    uint8_t kind = FIELD_NONE;      // FieldKind
    uint8_t dataType = VALUE_NONE;  // FieldDataType; the parameter index for FIELD_LJ_GRAPH
    void* valueAddress = nullptr;   // the variable itself; null: found through recordOffset
    int32_t recordOffset = NO_RECORD_OFFSET;
    uint16_t bindSize = 0;  // bytes of the bound member when known; 0: from the data type
    uint16_t x = 0;
    uint16_t y = 0;
    uint16_t labelWidth = 0;
    int16_t labelText = NO_TEXT;
    uint32_t labelStyle = 0;       // bits 0-15 style of the label, bits 24-31 its font index
    const char* format = nullptr;  // a printf conversion without its '%'
    uint8_t length = 0;
    uint16_t valueStyle = 0;
    uint8_t flags = 0;  // FieldFlag bits
    uint8_t font = 0;   // font index with FONT_CONDITIONAL and FONT_SHOWN
    float min = 0.0f;
    float max = 0.0f;
    uint16_t command = 0;
    FieldList list;
    uint32_t labelColors = 0;
    uint32_t valueColors = COLORS_NORMAL;

    bool IsTerminator() const { return recordOffset == TERMINATOR_OFFSET; }
    bool HasFlag(uint8_t flag) const { return (flags & flag) != 0; }
    bool IsConditional() const { return (font & FONT_CONDITIONAL) != 0; }
};

// The variable of a row: valueAddress when it is set or when the row names no offset, else the
// record plus the offset; null when the row has neither (and for the terminator). Inline: a form
// asks it for every row at every refresh.
inline void* FieldVariable(const FieldDescriptor& row, void* record) {
    if (row.recordOffset == TERMINATOR_OFFSET) return nullptr;
    if (row.valueAddress != nullptr || row.recordOffset == NO_RECORD_OFFSET) return row.valueAddress;
    if (record == nullptr || row.recordOffset < 0) return nullptr;
    return static_cast<unsigned char*>(record) + row.recordOffset;
}

// The number a format starts with after any '%' and '-' ("-10s" 10, "5.1f" 5, "s" 0).
int FieldFormatLength(const char* format);

// The number of threshold bytes that follow the 128 curve bytes: WBC 3, RBC 2, PLT 1.
uint8_t CurveThresholdCount(uint8_t dataType);
// Whether the value type shows a part of a DateStamp.
constexpr bool IsDateType(uint8_t dataType) {
    return dataType == VALUE_DAY_MONTH || dataType == VALUE_DATE || dataType == VALUE_TIME ||
           dataType == VALUE_TIME_SECONDS || dataType == VALUE_YEAR || dataType == VALUE_MONTH ||
           dataType == VALUE_DAY || dataType == VALUE_MONTH_DAY;
}
// The size of the variable of a value type of fixed size (a 32-bit value, a DateStamp, a
// ParamValue and so on); 0 for the texts and for the types that bind no variable of their own.
constexpr std::size_t FixedValueSize(uint8_t dataType) {
    switch (dataType) {
    case VALUE_INT32:
    case VALUE_FLOAT:
    case VALUE_PARAM:
    case VALUE_ALARM_FLAGS:
    case VALUE_STATE_MESSAGES:
    case VALUE_ON_OFF:
    case VALUE_ON_OFF_2:
        return 4;
    case VALUE_UINT16:
    case VALUE_UINT16_SHOW:
    case VALUE_WBC_MESSAGES:
    case VALUE_RBC_MESSAGES:
    case VALUE_PLT_MESSAGES:
        return 2;
    case VALUE_UINT8:
        return 1;
    case VALUE_RESULT:
    case VALUE_RESULT_FLAGS:
        return sizeof(ParamValue);
    default:
        return IsDateType(dataType) ? sizeof(DateStamp) : 0;
    }
}

namespace field_binding {

template <class M>
inline constexpr bool IsInteger = std::is_integral_v<M> || std::is_enum_v<M>;

template <class M, class E>
inline constexpr bool IsArrayOf = std::is_array_v<M>&& std::is_same_v<std::remove_extent_t<M>, E>;

// Whether a member of type M can be the variable of a row of that kind and data type.
template <uint8_t Kind, uint8_t Type, class M>
consteval bool Fits() {
    if (Kind == FIELD_RADIO || Kind == FIELD_CHECK) return IsInteger<M> && sizeof(M) == 4;
    if (Kind == FIELD_COMBO) return IsInteger<M> && sizeof(M) == 1;
    if (Kind == FIELD_CONDITION) {
        if (Type == VALUE_IF_SET) return IsInteger<M> && sizeof(M) == 4;
        if (Type == VALUE_IF_EQUAL) return IsInteger<M> && sizeof(M) == 1;
        return true;
    }
    if (Kind == FIELD_LJ_GRAPH) return std::is_same_v<M, QcFile>;
    if (Kind == FIELD_CURVE || Kind == FIELD_CURVE_ALT) return IsArrayOf<M, uint8_t> && sizeof(M) == 128;
    switch (Type) {
    case VALUE_INT32:
    case VALUE_ON_OFF:
    case VALUE_ON_OFF_2:
    case VALUE_ALARM_FLAGS:
    case VALUE_STATE_MESSAGES:
        return IsInteger<M> && sizeof(M) == 4;
    case VALUE_FLOAT:
    case VALUE_PARAM:
        return std::is_same_v<M, float>;
    case VALUE_UINT16:
    case VALUE_UINT16_SHOW:
    case VALUE_WBC_MESSAGES:
    case VALUE_RBC_MESSAGES:
    case VALUE_PLT_MESSAGES:
        return IsInteger<M> && sizeof(M) == 2;
    case VALUE_UINT8:
        return IsInteger<M> && sizeof(M) == 1;
    case VALUE_STRING:
        return IsArrayOf<M, char>;
    case VALUE_TEXT:
        return IsArrayOf<M, char16_t>;
    case VALUE_RESULT:
    case VALUE_RESULT_FLAGS:
        return std::is_same_v<M, ParamValue>;
    default:
        return !IsDateType(Type) || std::is_same_v<M, DateStamp>;
    }
}

template <uint8_t Kind, uint8_t Type, class M>
consteval int32_t Offset(std::size_t offset) {
    static_assert(Fits<Kind, Type, M>(), "the member does not fit the row's kind and data type");
    return static_cast<int32_t>(offset);
}

}  // namespace field_binding

// The designators of a row bound to a member of a record, checked at compile time:
//   { FIELD_BIND(FIELD_EDIT, VALUE_UINT16, SetupRecord, Connex.DelayMs), .x = 3, ... }
#define FIELD_BIND(kindCode, typeCode, Record, member)                                                                \
    .kind = (kindCode), .dataType = (typeCode),                                                                       \
    .recordOffset =                                                                                                   \
        field_binding::Offset<(kindCode), (typeCode), std::remove_cvref_t<decltype(std::declval<Record&>().member)>>( \
            offsetof(Record, member)),                                                                                \
    .bindSize = static_cast<uint16_t>(sizeof(std::declval<Record&>().member))

// The designators of a row bound to a variable by its address.
#define FIELD_AT(kindCode, typeCode, variable)                                                                        \
    .kind = (kindCode), .dataType = (typeCode),                                                                       \
    .valueAddress = ((void)field_binding::Offset<(kindCode), (typeCode), std::remove_cvref_t<decltype(variable)>>(0), \
                     static_cast<void*>(&(variable))),                                                                \
    .recordOffset = NO_RECORD_OFFSET, .bindSize = static_cast<uint16_t>(sizeof(variable))

// The terminator row: the window's rectangle (cells, or pixels with FLAG_PIXELS) and colours.
#define FIELD_TERMINATOR(left, top, width, height, colorWord)                                           \
    FieldDescriptor {                                                                                   \
        .kind = FIELD_NONE, .recordOffset = TERMINATOR_OFFSET, .x = (left), .y = (top), .min = (width), \
        .max = (height), .labelColors = COLORS_NORMAL, .valueColors = (colorWord)                       \
    }
