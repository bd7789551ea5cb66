/*
 * Keeps one process-wide table of setter functions, filled by registration and searched by name.
 */
#include "shell/ScriptSettings.h"

#include <map>

namespace {
// Built on first use, so that static initialisers of any module may register.
std::map<std::string, ScriptSettingSetter, std::less<>>& Registry() {
    static std::map<std::string, ScriptSettingSetter, std::less<>> registry;
    return registry;
}
}  // namespace

void RegisterScriptSetting(std::string_view name, ScriptSettingSetter setter) {
    Registry()[std::string(name)] = std::move(setter);
}

const ScriptSettingSetter* FindScriptSetting(std::string_view name) {
    auto it = Registry().find(name);
    // A name registered with an empty function counts as unknown, so a non-null result can be
    // called. Registering the name again replaces the function behind the pointer.
    return it == Registry().end() || !it->second ? nullptr : &it->second;
}

std::vector<std::string> ScriptSettingNames() {
    std::vector<std::string> names;
    for (const auto& entry : Registry()) names.push_back(entry.first);
    return names;
}
