#pragma once
// The value side of each kind of control that the form engine binds: how a field's variable
// reaches the control (Refresh), comes back from it (ReadBack) and is compared with it
// (Validate). There is one adapter per control kind, picked by the control's kit type code, so a
// further control is one more adapter in forms/FieldValues.cpp. The adapters and the widget
// factory are the only code of the form engine that names a control class.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "forms/EditField.h"

class PegThing;

// What a refresh of a field left in its widget, as far as the widget can be asked again: the
// revision of a static text's text and font, or of a chart's lines.
struct FieldShow {
    uint32_t revision = 0;
};

class FieldValue {
public:
    virtual ~FieldValue() = default;
    virtual void Refresh(EditField& field, PegThing& widget) const = 0;
    virtual void ReadBack(EditField&, PegThing&) const {}
    virtual void Validate(EditField&, PegThing&) const {}
    // For a widget the user cannot change: notes what it shows, and tells whether it still shows
    // what was noted. Other widgets note nothing and are always refreshed.
    virtual bool Notes() const { return false; }
    virtual void Note(const PegThing&, FieldShow&) const {}
    virtual bool StillShows(const PegThing&, const FieldShow&) const { return false; }
    // Whether a refresh does anything for a field without a variable. For most kinds it has
    // nothing to read: such a field keeps what it was built with (a label its catalogue text).
    virtual bool RefreshesWithoutVariable() const { return false; }

protected:
    // What Validate learns: whether the control differs from the variable; a refused entry.
    static void MarkChanged(EditField& field, bool changed);
    static void RefuseEntry(EditField& field);
};

// The adapter of the widget's kind; null for a widget that holds no value of a field.
const FieldValue* FieldValueOf(const PegThing* widget);

// What the last refresh of one field read and what it left in the widget. A refresh that would
// read the same bytes under the same row and finds the widget as it was left would set the same
// text, so it is skipped: an unchanged field costs a comparison and repaints nothing, while a
// change of what its text is made of still refreshes it. The settings the texts depend on (units,
// language, date format) are the same for every field of a form: the form compares them once and
// forgets every note when they changed.
class FieldMemo {
public:
    // What the note finds of a field (its row, variable and widget) about to be refreshed.
    enum class Finding : uint8_t {
        NOTHING,   // no note of this row and widget
        SAME_ROW,  // the row and widget noted, with other bytes or another text in the widget
        FRESH,     // what the last refresh found and left: a refresh would change nothing
    };
    Finding Find(const FieldDescriptor& row, const void* value, const PegThing& widget) const {
        if (&widget != widget_ || value == nullptr || !key_.Matches(row)) return Finding::NOTHING;
        return SameInputs(static_cast<const uint8_t*>(value) + offset_) && value_->StillShows(widget, show_)
                   ? Finding::FRESH
                   : Finding::SAME_ROW;
    }
    // After the field was refreshed through the adapter of its widget; a refresh writes no
    // variable, so what it read still holds. A widget that notes nothing, or a field whose reads
    // cannot be told, is never fresh. What Find found before the refresh spares working out
    // again where the inputs of the same row lie, where they follow from its key.
    void Keep(const EditField& field, const FieldValue& adapter, Finding before = Finding::NOTHING) {
        // The same row read the same part of its variable again (a number, a date): only the
        // bytes and what the widget shows now are new.
        if (before == Finding::SAME_ROW && inputsFollowKey_ && value_ == &adapter && field.Widget() == widget_ &&
            field.Value() != nullptr) {
            StoreInputs(static_cast<const uint8_t*>(field.Value()) + offset_);
            adapter.Note(*widget_, show_);
            return;
        }
        KeepAnew(field, adapter);
    }
    void Forget() { widget_ = nullptr; }

private:
    // Whether the bytes from there are the ones the refresh read. The few of a number are
    // compared as one or two words (overlapping where their count is not a word's), not
    // through a call.
    bool SameInputs(const uint8_t* bytes) const {
        if (size_ > sizeof near_) return std::memcmp(bytes, far_.data(), size_) == 0;
        if (size_ >= 8)
            return Word<uint64_t>(bytes, 0) == Word<uint64_t>(near_, 0) &&
                   Word<uint64_t>(bytes, size_ - 8) == Word<uint64_t>(near_, size_ - 8);
        if (size_ >= 4)
            return Word<uint32_t>(bytes, 0) == Word<uint32_t>(near_, 0) &&
                   Word<uint32_t>(bytes, size_ - 4) == Word<uint32_t>(near_, size_ - 4);
        if (size_ >= 2)
            return Word<uint16_t>(bytes, 0) == Word<uint16_t>(near_, 0) &&
                   Word<uint16_t>(bytes, size_ - 2) == Word<uint16_t>(near_, size_ - 2);
        return size_ == 0 || bytes[0] == near_[0];
    }
    // The bytes from there as SameInputs reads them: the few of a number as one or two words
    // that overlap where their count is not a word's.
    void StoreInputs(const uint8_t* bytes) {
        if (size_ > sizeof near_) {
            far_.assign(bytes, bytes + size_);
        } else if (size_ >= 8) {
            std::memcpy(near_, bytes, 8);
            std::memcpy(near_ + size_ - 8, bytes + size_ - 8, 8);
        } else if (size_ >= 4) {
            std::memcpy(near_, bytes, 4);
            std::memcpy(near_ + size_ - 4, bytes + size_ - 4, 4);
        } else if (size_ >= 2) {
            std::memcpy(near_, bytes, 2);
            std::memcpy(near_ + size_ - 2, bytes + size_ - 2, 2);
        } else if (size_ == 1) {
            near_[0] = bytes[0];
        }
    }
    // Keep for a field whose reads are worked out again.
    void KeepAnew(const EditField& field, const FieldValue& adapter);
    template <class W>
    static W Word(const uint8_t* bytes, std::size_t at) {
        W word;
        std::memcpy(&word, bytes + at, sizeof word);
        return word;
    }

    // Null while nothing is noted.
    const PegThing* widget_ = nullptr;
    const FieldValue* value_ = nullptr;
    FieldTextKey key_;
    // The bytes the refresh read, from offset_ in the variable: the few of a number beside the
    // note, the many of a text or a curve apart.
    std::size_t offset_ = 0;
    std::size_t size_ = 0;
    // Whether the row's key alone tells where its inputs lie (EditField::InputsFollowKey).
    bool inputsFollowKey_ = false;
    uint8_t near_[16] = {};
    std::vector<uint8_t> far_;
    FieldShow show_;
};
