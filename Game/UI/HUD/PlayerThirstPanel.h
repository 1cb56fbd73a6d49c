#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/Component.h"
#include "Game/UI/Common/IInitializableUI.h"

namespace Engine {
class Image;
} // namespace Engine

class PlayerBrain;

/// One segment of the thirst panel; its background shows while the segment is lit.
class ThirstObject final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ThirstObject>& type);

    Engine::Ref<Engine::Image> thirstBackground;
};

/// The HUD's thirst segments. Their number is the number of parts into which drinking divides the
/// cat's thirst; the segment under the highest sibling empties last.
class PlayerThirstPanel final : public Engine::Behaviour, public IInitializableUI {
public:
    static void Describe(Engine::TypeBuilder<PlayerThirstPanel>& type);

    /// The first panel set up; none before.
    static Engine::Ref<PlayerThirstPanel> Instance() { return instance; }
    int ThirstObjsCount() const { return static_cast<int>(thirsts.size()); }
    /// Segments to light for the cat's thirst now: none at 0, at least one above it.
    int ThirstEnabledObjsCount() const;

    void OnInitializeUI() override;
    void Refresh();

    Engine::Ref<Engine::Image> paramStateImage;

private:
    void OnDestroy() override;
    void OnSpawnPlayer();

    static inline Engine::Ref<PlayerThirstPanel> instance;
    std::vector<Engine::Ref<ThirstObject>> thirsts;
    int prevThirstParts = -1;
    bool subscribed = false;
};
