#pragma once

#include <string>
#include <string_view>

namespace WorldPanelText {

/// The decimal mark of a language's own way of writing numbers: a comma in German, French,
/// Spanish, Italian and Russian, a point in English and any other.
char DecimalMark(std::string_view language);

/// A number as players read it: at most 7 significant digits and no trailing zeros, so a bonus of
/// 30 / 100 × 100 in single precision still reads "30"; decimals take the language's mark.
std::string ShortNumber(float value, std::string_view language);
/// The same in the current language.
std::string ShortNumber(float value);

/// Whether a need names a kind of item (a food need, one of `FamilyMemberController::ItemIds`)
/// rather than an archetype to hunt.
bool IsItemName(std::string_view need);

} // namespace WorldPanelText
