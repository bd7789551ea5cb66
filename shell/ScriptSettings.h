#pragma once
// Settings that a test script may preset by name (the runner's "set NAME VALUE").

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Applies a value given as text; returns false when the value is not acceptable.
using ScriptSettingSetter = std::function<bool(std::string_view value)>;

// Registers (or replaces) the setter of a setting name.
void RegisterScriptSetting(std::string_view name, ScriptSettingSetter setter);
// The setter of a name, or null when no setting has that name.
const ScriptSettingSetter* FindScriptSetting(std::string_view name);
std::vector<std::string> ScriptSettingNames();
