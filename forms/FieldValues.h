#pragma once
// The value side of each kind of control that the form engine binds: how a field's variable
// reaches the control (Refresh), comes back from it (ReadBack) and is compared with it
// (Validate). There is one adapter per control kind, picked by the control's kit type code, so a
// further control is one more adapter in forms/FieldValues.cpp. The adapters and the widget
// factory are the only code of the form engine that names a control class.

class EditField;
class PegThing;

class FieldValue {
public:
    virtual ~FieldValue() = default;
    virtual void Refresh(EditField& field, PegThing& widget) const = 0;
    virtual void ReadBack(EditField&, PegThing&) const {}
    virtual void Validate(EditField&, PegThing&) const {}

protected:
    // What Validate learns: whether the control differs from the variable; a refused entry.
    static void MarkChanged(EditField& field, bool changed);
    static void RefuseEntry(EditField& field);
};

// The adapter of the widget's kind; null for a widget that holds no value of a field.
const FieldValue* FieldValueOf(const PegThing* widget);
