#pragma once

#include <string>

#include "Engine/Scene/Behaviour.h"

namespace Engine {

/// Shows a localisation term in the Text of its object. The term can be given while the object
/// is inactive; the text is looked up again on enable and whenever the language changes.
/// Parameters come from a LocalisationParameters component on the same object.
class LocalisedText final : public Behaviour {
public:
    static void Describe(TypeBuilder<LocalisedText>& type);

    LocalisedText();

    const std::string& Term() const { return term; }
    void SetTerm(std::string value);
    /// Looks the term up and writes the text now.
    void Refresh();

private:
    void OnEnable() override { Refresh(); }

    std::string term;
};

} // namespace Engine
