#pragma once

#include <string>

#include "Engine/Scene/Behaviour.h"

/// Lets a play script ask the game services for what the game would: an advert, the achievements
/// screen. It records how the last advert ended.
class FixtureServices final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<FixtureServices>& type);

    void ShowAdvert(std::string placement);
    void OpenAchievements();

private:
    std::string lastCompletion; ///< "skipped", "completed", "unknown", "failed", or "" while none ended.
};
