/*
 * Turns numbers into text with the language's decimal mark and tells food needs from hunting
 * needs.
 */
#include "Game/UI/WorldPanels/PanelText.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "Engine/Localisation/Localisation.h"
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberController.h"

namespace WorldPanelText {

char DecimalMark(std::string_view language)
{
    static constexpr std::array<std::string_view, 5> commaLanguages {
        "German", "French", "Spanish", "Italian", "Russian"};
    return std::find(commaLanguages.begin(), commaLanguages.end(), language) != commaLanguages.end() ? ',' : '.';
}

std::string ShortNumber(float value, std::string_view language)
{
    char buffer[32];
    // Seven digits hide single-precision noise: 0.1f widens to about 0.1000000015 and prints as
    // 0.1. From ten million up, %g switches to exponent form, so 10000000 gives 1e+07.
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    std::string text = buffer;
    std::replace(text.begin(), text.end(), '.', DecimalMark(language));
    return text;
}

std::string ShortNumber(float value) { return ShortNumber(value, Engine::Localisation::Instance().CurrentLanguage()); }

bool IsItemName(std::string_view need)
{
    // The match is on the exact text, including case.
    const std::vector<std::string>& items = FamilyMemberController::ItemIds();
    return std::find(items.begin(), items.end(), need) != items.end();
}

} // namespace WorldPanelText
