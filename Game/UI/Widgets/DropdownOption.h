#pragma once

#include <any>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class LocalisationParameters;
} // namespace Engine

/// One entry of a choose-one list: the value the caller gets back, shown as a localised term with
/// parameters, a plain text, or the value's own text form. Options are told apart by identity.
class DropdownOption {
public:
    using LocalizeParam = std::pair<std::string, std::string>;

    explicit DropdownOption(std::any option);
    DropdownOption(std::any option, std::string text);
    DropdownOption(std::any option, std::string term, const std::vector<LocalizeParam>* localizeParamValues);

    const std::any& Option() const { return option; }
    void SetOption(std::any value) { option = std::move(value); }
    const std::string& Term() const { return term; }
    void SetTerm(std::string value) { term = std::move(value); }
    bool UseLocalization() const { return !term.empty(); }

    /// Keeps the given parameters; none leaves the present ones.
    void SetLocalizeParamValues(const std::vector<LocalizeParam>* values);
    /// Sets every parameter on the given set, which localises its text at once.
    void ApplyLocalizeParams(Engine::LocalisationParameters& localizationParamsManager) const;

    /// The plain text, else the value's text form; empty for no value or one without a text form.
    std::string ToString() const;

private:
    std::any option;
    std::string term;
    std::string text;
    std::optional<std::vector<LocalizeParam>> localizeParamValues;
};
