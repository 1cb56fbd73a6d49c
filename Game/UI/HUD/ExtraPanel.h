#pragma once

#include <vector>

#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Canvas/Graphic.h"
#include "Engine/Canvas/Text.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Time.h"
#include "Engine/Math/MathUtils.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/Find.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/UI/Common/IInitializableUI.h"

/// The base of the pop-up notices: grows in, holds, fades out. Its stages run on scaled time and
/// resume where they were when the object is shown again.
class ExtraPanel : public Engine::Behaviour {
public:
    enum class State : int {
        Disabled = 0,
        ChangeScale = 1,
        View = 2,
        ChangeAlpha = 3,
    };

    static void Describe(Engine::TypeBuilder<ExtraPanel>& type);

    State CurState() const { return curState; }
    float CurTime() const { return curTime; }
    /// The hold stage's length for this showing.
    float HoldTime() const { return isFirstEnablePanel ? viewPanelTime * firstViewPanleTimeMulty : viewPanelTime; }

    float changeScaleTime = 0.2f;
    float viewPanelTime = 2;
    float firstViewPanleTimeMulty = 2.5f;
    float changeAlphaTime = 1;

protected:
    /// Every graphic below the panel, inactive ones included; their authored opacity is kept as
    /// the full one.
    void CollectRenderers();
    void SetRenderersAlpha(float alpha);
    /// Full opacity, scale 0, and the grow-in from its start (or, while hidden, once shown).
    void StartShowing();
    /// Invisible at once.
    void CutShort();

    Engine::Routine ChangeScaleRoutine(bool resetTime);
    Engine::Routine ViewRoutine(bool resetTime);
    Engine::Routine ChangeAlphaRoutine(bool resetTime);

    void OnEnable() override;
    void OnDisable() override;

    State curState = State::Disabled;
    float curTime = 0;
    Engine::RoutineHandle stageRoutine;
    std::vector<Engine::Ref<Engine::Graphic>> canvasRenderers;
    std::vector<float> rendererAlphas;
    bool isFirstEnablePanel = false;

private:
    /// Starts a stage routine; the handle is kept by the last stage started, even when that one was
    /// started from inside this stage's first step.
    void StartStage(Engine::Routine routine);
    void Step(float duration);

    unsigned stageStarts = 0;
};

/// The base of the HUD's counters: grows in when it shows a new value and fades out when the
/// counter asks for it. T is the counter class, one `Instance` for each.
template<class T> class CollectablePanel : public Engine::Behaviour, public IInitializableUI {
public:
    enum class PanelState : int {
        Enabling = 0,
        Enabled = 1,
        Disabling = 2,
        Disabled = 3,
    };

    static void Describe(Engine::TypeBuilder<CollectablePanel<T>>& type)
    {
        type.template Enum<PanelState>("PanelState",
            {{PanelState::Enabling, "Enabling"}, {PanelState::Enabled, "Enabled"}, {PanelState::Disabling, "Disabling"},
                {PanelState::Disabled, "Disabled"}});
        type.Field("changeScaleTime", &CollectablePanel<T>::changeScaleTime);
        type.Field("changeAlphaTime", &CollectablePanel<T>::changeAlphaTime);
        type.Field("countText", &CollectablePanel<T>::countText);
        type.Field("canvasGroup", &CollectablePanel<T>::canvasGroup);
        type.Property("CurState", &CollectablePanel<T>::CurState, &CollectablePanel<T>::SetCurState);
    }

    /// The counter of class T; asked for before its set-up, found in the loaded scenes, inactive
    /// objects included (the whole game window is inactive while the interface is set up).
    static Engine::Ref<T> Instance()
    {
        if (!instance)
            instance = Engine::FindObjectOfType<T>(true);
        return instance;
    }

    PanelState CurState() const { return curState; }
    void SetCurState(PanelState value) { curState = value; }
    float Alpha() const { return canvasGroup ? canvasGroup->Alpha() : 0; }

    void OnInitializeUI() override
    {
        curState = PanelState::Disabled;
        if (canvasGroup)
            canvasGroup->SetAlpha(0);
        if (!instance)
            instance = Engine::Ref<T>(static_cast<T*>(this));
    }

    void StartProcessingPanel()
    {
        if (canvasGroup)
            canvasGroup->SetAlpha(1);
        StopStage();
        startProcessingEvent.Raise();
        stageRoutine = StartRoutine(ChangeScaleRoutine(true));
    }

    Engine::Event<> startProcessingEvent;

    float changeScaleTime = 0.2f;
    float changeAlphaTime = 1;
    Engine::Ref<Engine::Text> countText;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;

protected:
    void StopStage()
    {
        StopRoutine(stageRoutine);
        stageRoutine = {};
    }
    void StartScaleIn()
    {
        StopStage();
        stageRoutine = StartRoutine(ChangeScaleRoutine(true));
    }
    void StartFadeOut()
    {
        StopStage();
        stageRoutine = StartRoutine(ChangeAlphaRoutine(true));
    }
    /// Hidden at once, its stage stopped.
    void HideAtOnce()
    {
        StopStage();
        curState = PanelState::Disabled;
        if (canvasGroup)
            canvasGroup->SetAlpha(0);
    }

    Engine::Routine ChangeScaleRoutine(bool resetTime)
    {
        if (resetTime)
            curTime = 0;
        curState = PanelState::Enabling;
        while (true) {
            curTime = Engine::Clamp(curTime + Engine::Time::Delta(), 0.0f, changeScaleTime);
            const float part = changeScaleTime > 0 ? Engine::Clamp01(curTime / changeScaleTime) : 1.0f;
            Transform().SetLocalScale({part, part, part});
            if (part >= 1) {
                curState = PanelState::Enabled;
                co_return;
            }
            co_await Engine::NextFrame();
        }
    }

    Engine::Routine ChangeAlphaRoutine(bool resetTime)
    {
        if (resetTime)
            curTime = 0;
        curState = PanelState::Disabling;
        while (true) {
            curTime = Engine::Clamp(curTime + Engine::Time::Delta(), 0.0f, changeAlphaTime);
            const float part = changeAlphaTime > 0 ? Engine::Clamp01(curTime / changeAlphaTime) : 1.0f;
            if (canvasGroup)
                canvasGroup->SetAlpha(1 - part);
            if (part >= 1) {
                curState = PanelState::Disabled;
                co_return;
            }
            co_await Engine::NextFrame();
        }
    }

    void OnEnable() override
    {
        if (curState == PanelState::Disabling)
            stageRoutine = StartRoutine(ChangeAlphaRoutine(false));
        else if (curState == PanelState::Enabling)
            stageRoutine = StartRoutine(ChangeScaleRoutine(false));
    }
    void OnDisable() override { StopStage(); }
    void OnDestroy() override
    {
        if (instance.Get() == this)
            instance = {};
    }

    float curTime = 0;
    Engine::RoutineHandle stageRoutine;
    PanelState curState = PanelState::Disabled;

private:
    static inline Engine::Ref<T> instance;
};
