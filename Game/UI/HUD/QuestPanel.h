#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Behaviour.h"

/// The quest drawer of the game window. Least form: its slide states and the event that starts
/// every slide, which the first-run arrows follow; the drawer itself comes with the game window.
class QuestPanel final : public Engine::Behaviour {
public:
    enum class PanelState {
        Pushed = 0,
        Pushing = 1,
        Pulled = 2,
        Pulling = 3,
    };

    static void Describe(Engine::TypeBuilder<QuestPanel>& type)
    {
        type.Enum<PanelState>("PanelState",
            {{PanelState::Pushed, "Pushed"}, {PanelState::Pushing, "Pushing"}, {PanelState::Pulled, "Pulled"},
                {PanelState::Pulling, "Pulling"}});
    }

    /// Raised at the start of every slide of the drawer, opening or closing, with its new state.
    static inline Engine::Event<PanelState> switchPanelStateEvent;
};
