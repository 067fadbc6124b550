#pragma once

#include <map>
#include <string>

namespace Tarnwick::Brennova {

/// The percentage bonuses on one stat, each under the name of its source, so that a source never stacks with itself.
class StatsModifier {
public:
    const std::map<std::string, float>& ModifierList() const { return _modifierList; }
    void AddModifier(const std::string& key, float percentage) { _modifierList[key] = percentage; }

    float GetModifiedValue(float value) const;

private:
    std::map<std::string, float> _modifierList;
};

} // namespace Tarnwick::Brennova
