/*
 * Registers the canvas types, then asks for the type of each localisation component so that
 * reflection knows them.
 */
#include "Engine/Localisation/LocalisationTypes.h"

#include "Engine/Canvas/CanvasTypes.h"
#include "Engine/Localisation/LocalisationParameters.h"
#include "Engine/Localisation/LocalisedText.h"

namespace Engine {

void RegisterLocalisationTypes()
{
    RegisterCanvasTypes();
    TypeOf<LocalisedText>();
    TypeOf<LocalisationParameters>();
}

} // namespace Engine
