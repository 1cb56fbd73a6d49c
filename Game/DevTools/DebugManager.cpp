/*
 * Holds the developer mode, decides from it whether cheats are active, and announces changes of
 * mode.
 */
#include "Game/DevTools/DebugManager.h"

#include "Game/System/Managers/Save/SaveAttribute.h"

void DebugManager::Describe(Engine::TypeBuilder<DebugManager>& type)
{
    type.Enum<Mode>(
        "Mode", {{Mode::Development, "Development"}, {Mode::PublicTest, "PublicTest"}, {Mode::Release, "Release"}});
    type.Field("allowCheatsInBuild", &DebugManager::allowCheatsInBuild);
    type.Field("debugState", &DebugManager::debugState);
    type.Field("coinsCountTime", &DebugManager::coinsCountTime);
    type.Field("devModeClickCount", &DebugManager::devModeClickCount);
    type.Field("devModeClickTime", &DebugManager::devModeClickTime);
    // The only field registered with SaveAttribute; the mode itself is not marked for saving.
    type.Field("CoinsAcquiredByTime", &DebugManager::CoinsAcquiredByTime, SaveAttribute {});
}

bool DebugManager::AreCheatsActive() const
{
    return allowCheatsInBuild && DebugManager::Instance()->debugState == Mode::Development;
}

void DebugManager::ChangeDebugState(Mode newMode)
{
    if (newMode == debugState)
        return;
    // Stored before the event is raised, because handlers such as CheatsPanel ask AreCheatsActive
    // again and must see the new mode.
    debugState = newMode;
    DebugModeChanged(*this);
}
