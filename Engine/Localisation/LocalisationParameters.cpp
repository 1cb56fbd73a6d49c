/*
 * Keeps named values in a map and, after each change, has the LocalisedText on the same object
 * look its term up again; that lookup reads the map back through Values().
 */
#include "Engine/Localisation/LocalisationParameters.h"

#include "Engine/Localisation/LocalisedText.h"
#include "Engine/Scene/Object.h"

namespace Engine {

void LocalisationParameters::Describe(TypeBuilder<LocalisationParameters>& type)
{
    type.Property("parameters", &LocalisationParameters::List, &LocalisationParameters::SetList);
}

void LocalisationParameters::SetParameterValue(const std::string& name, const std::string& value)
{
    values[name] = value;
    if (const Ref<LocalisedText> text = GetComponent<LocalisedText>())
        text->Refresh();
}

void LocalisationParameters::SetList(const std::vector<std::pair<std::string, std::string>>& list)
{
    // The list replaces the whole map, so a name it lacks is gone; when a name occurs twice, the
    // later value wins.
    values.clear();
    for (auto& [name, value] : list)
        values[std::move(name)] = std::move(value);
    if (const Ref<LocalisedText> text = GetComponent<LocalisedText>())
        text->Refresh();
}

std::vector<std::pair<std::string, std::string>> LocalisationParameters::List() const
{
    return {values.begin(), values.end()};
}

} // namespace Engine
