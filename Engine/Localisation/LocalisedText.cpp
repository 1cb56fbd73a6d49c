/*
 * Turns a term into shown text: setting the term, enabling the object and the change event of the
 * shared Localisation all lead to Refresh, which joins the term with the object's parameters and
 * writes the result to its Text.
 */
#include "Engine/Localisation/LocalisedText.h"

#include "Engine/Canvas/Text.h"
#include "Engine/Localisation/Localisation.h"
#include "Engine/Localisation/LocalisationParameters.h"
#include "Engine/Scene/Object.h"

namespace Engine {

void LocalisedText::Describe(TypeBuilder<LocalisedText>& type)
{
    type.Property("term", &LocalisedText::Term, &LocalisedText::SetTerm);
    type.Operation("SetTerm", &LocalisedText::SetTerm);
}

LocalisedText::LocalisedText() { Localisation::Instance().changeEvent.Add(this, &LocalisedText::Refresh); }

void LocalisedText::SetTerm(std::string value)
{
    term = std::move(value);
    Refresh();
}

void LocalisedText::Refresh()
{
    // Without a term the Text keeps what it already shows.
    if (term.empty())
        return;
    const Ref<Text> text = GetComponent<Text>();
    if (!text)
        return;
    const Ref<LocalisationParameters> parameters = GetComponent<LocalisationParameters>();
    text->SetText(Localisation::Instance().Text(term, parameters ? parameters->Values() : Localisation::Parameters {}));
}

} // namespace Engine
