/*
 * Holds a dropdown value of any type together with the ways to show it: a fixed text, or a term
 * with parameters. ToString gives the plain form, and ApplyLocalizeParams hands the stored
 * parameters to a localisation component.
 */
#include "Game/UI/Widgets/DropdownOption.h"

#include "Engine/Core/Format.h"
#include "Engine/Localisation/LocalisationParameters.h"

DropdownOption::DropdownOption(std::any option_)
    : option(std::move(option_))
{
}

DropdownOption::DropdownOption(std::any option_, std::string text_)
    : option(std::move(option_))
    , text(std::move(text_))
{
}

DropdownOption::DropdownOption(
    std::any option_, std::string term_, const std::vector<LocalizeParam>* localizeParamValues_)
    : option(std::move(option_))
    , term(std::move(term_))
{
    SetLocalizeParamValues(localizeParamValues_);
}

void DropdownOption::SetLocalizeParamValues(const std::vector<LocalizeParam>* values)
{
    // The list is copied, so the caller need not keep it. Null leaves earlier values in place.
    if (values)
        localizeParamValues = *values;
}

void DropdownOption::ApplyLocalizeParams(Engine::LocalisationParameters& localizationParamsManager) const
{
    if (!localizeParamValues)
        return;
    for (const LocalizeParam& parameter : *localizeParamValues)
        localizationParamsManager.SetParameterValue(parameter.first, parameter.second);
}

std::string DropdownOption::ToString() const
{
    // A given text wins over the value. Otherwise the stored type must match a branch exactly: a
    // double or a long matches none and gives an empty string.
    if (!text.empty())
        return text;
    if (const auto* value = std::any_cast<std::string>(&option))
        return *value;
    // A string literal put into std::any is stored as const char*, not std::string, so it needs
    // its own branch.
    if (const auto* value = std::any_cast<const char*>(&option))
        return *value ? *value : "";
    if (const auto* value = std::any_cast<int>(&option))
        return std::to_string(*value);
    if (const auto* value = std::any_cast<float>(&option))
        return Engine::FloatToString(*value);
    if (const auto* value = std::any_cast<bool>(&option))
        return *value ? "True" : "False";
    return {};
}
