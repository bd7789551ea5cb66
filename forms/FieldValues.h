#pragma once
// The value side of each kind of control that the form engine binds: how a field's variable
// reaches the control (Refresh), comes back from it (ReadBack) and is compared with it
// (Validate). There is one adapter per control kind, picked by the control's kit type code, so a
// further control is one more adapter in forms/FieldValues.cpp. The adapters and the widget
// factory are the only code of the form engine that names a control class.

#include <cstdint>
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

protected:
    // What Validate learns: whether the control differs from the variable; a refused entry.
    static void MarkChanged(EditField& field, bool changed);
    static void RefuseEntry(EditField& field);
};

// The adapter of the widget's kind; null for a widget that holds no value of a field.
const FieldValue* FieldValueOf(const PegThing* widget);

// What the last refresh of one field read and what it left in the widget. A refresh that would
// read the same bytes, row and settings again and finds the widget as it was left would set the
// same text, so it is skipped: an unchanged field costs a comparison and repaints nothing, while
// a change of the variable, of the units or of the language still refreshes it.
class FieldMemo {
public:
    // What a refresh of the field would read: its adapter, and the bytes of its variable (none
    // when the adapter notes nothing or the reads cannot be told).
    struct Reads {
        const FieldValue* value = nullptr;
        std::size_t extent = 0;
    };
    // Whether a refresh would find what it found last time; reads takes what it would read,
    // for Keep. A variable of a fixed size under the same row is not measured again.
    bool Fresh(const EditField& field, const FormatSettings& settings, Reads& reads) const;
    // After the field was refreshed; a refresh writes no variable, so the reads still hold.
    void Keep(const EditField& field, const Reads& reads, const FormatSettings& settings);
    void Forget() { valid_ = false; }

private:
    bool valid_ = false;
    const PegThing* widget_ = nullptr;
    FormatSettings settings_;
    FieldDescriptor row_{};
    std::vector<uint8_t> inputs_;
    // Whether the row alone gives the extent of what is read (no text up to a terminator).
    bool fixedExtent_ = false;
    FieldShow show_;
};
