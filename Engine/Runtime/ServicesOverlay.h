#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Subsystem.h"

namespace Engine {

class Object;
class Text;

/// Draws what the local game services show over the game: the advert card (with a skip button for
/// skippable placements) and the plain achievements screen. The card takes every touch while it
/// shows, so it reads the pointers that the game no longer sees.
class ServicesOverlay final : public Subsystem {
public:
    static constexpr int frameOrder = 12; ///< After service answers and input.

    void FrameStart() override;

private:
    void ShowCard(bool skippable, double secondsLeft);
    void ShowAchievements();
    Ref<Object> MakeRoot(const char* name);

    Ref<Object> card;
    Ref<Object> skipButton;
    Ref<Text> countdown;
    Ref<Object> achievements;
    bool pressedOnSkip = false;
};

} // namespace Engine
