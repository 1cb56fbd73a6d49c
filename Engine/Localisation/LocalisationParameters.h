#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Engine/Localisation/Localisation.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {

/// Named values for the localised text of its object ("{level}" in a text takes the value of
/// "level"). Setting one refreshes the text at once.
class LocalisationParameters final : public Behaviour {
public:
    static void Describe(TypeBuilder<LocalisationParameters>& type);

    void SetParameterValue(const std::string& name, const std::string& value);
    const Localisation::Parameters& Values() const { return values; }

private:
    void SetList(const std::vector<std::pair<std::string, std::string>>& list);
    std::vector<std::pair<std::string, std::string>> List() const;

    Localisation::Parameters values;
};

} // namespace Engine
