/*
 * Calls TypeOf once for each fixture component and drops the result, because the call itself makes
 * the type known; a new fixture component needs its own line in the function.
 */
#include "Tools/Playtest/Fixtures/FixtureTypes.h"

#include "Engine/Core/TypeBuilder.h"
#include "Tools/Playtest/Fixtures/FixtureAnimatorDriver.h"
#include "Tools/Playtest/Fixtures/FixtureBlock.h"
#include "Tools/Playtest/Fixtures/FixtureNavMesh.h"
#include "Tools/Playtest/Fixtures/FixtureNavigator.h"
#include "Tools/Playtest/Fixtures/FixtureServices.h"
#include "Tools/Playtest/Fixtures/FixtureWalker.h"

void RegisterFixtureTypes()
{
    Engine::TypeOf<FixtureAnimatorDriver>();
    Engine::TypeOf<FixtureBlock>();
    Engine::TypeOf<FixtureNavMesh>();
    Engine::TypeOf<FixtureNavigator>();
    Engine::TypeOf<FixtureServices>();
    Engine::TypeOf<FixtureWalker>();
}
