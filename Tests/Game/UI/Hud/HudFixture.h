#pragma once

#include "Engine/Core/Time.h"
#include "Engine/Scene/Find.h"
#include "Game/Kestrum/Input.h"
#include "Game/UI/Windows/GameWindow.h"
#include "Tests/Support/MenuScene.h"

/// The real menu scene, with its interface root, on offline services and a data folder of its
/// own; the game window is opened over it, so the HUD is set up and shown as in play.
struct HudScene : MenuScene {
    HudScene()
        : MenuScene("ui-hud")
    {
        GameWindow::Instance()->Open();
        Frames(1);
    }
    ~HudScene()
    {
        Engine::Time::SetScale(1);
        Kestrum::Input::SetVertAxis(0);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    template<class T> Engine::Ref<T> Find() { return Engine::FindObjectOfType<T>(true); }
};
