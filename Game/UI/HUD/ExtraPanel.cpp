/*
 * Runs a pop-up notice through grow-in, hold and fade-out, each stage a routine that starts the
 * next one as it ends. curState and curTime record the progress, and OnDisable stops the routine
 * without touching them, so OnEnable can pick the same stage up again. Derived panels must call
 * CollectRenderers before their first showing, since opacity is written only through the lists it
 * fills.
 */
#include "Game/UI/HUD/ExtraPanel.h"

void ExtraPanel::Describe(Engine::TypeBuilder<ExtraPanel>& type)
{
    type.Enum<State>("State",
        {{State::Disabled, "Disabled"}, {State::ChangeScale, "ChangeScale"}, {State::View, "View"},
            {State::ChangeAlpha, "ChangeAlpha"}});
    type.Field("changeScaleTime", &ExtraPanel::changeScaleTime);
    type.Field("viewPanelTime", &ExtraPanel::viewPanelTime);
    type.Field("firstViewPanleTimeMulty", &ExtraPanel::firstViewPanleTimeMulty);
    type.Field("changeAlphaTime", &ExtraPanel::changeAlphaTime);
    type.Property("CurState", &ExtraPanel::CurState, nullptr);
    type.Property("CurTime", &ExtraPanel::CurTime, nullptr);
}

// The two lists run in parallel by index. Call it while the graphics still have their authored
// opacity: a call after a fade would record the faded values as the full ones.
void ExtraPanel::CollectRenderers()
{
    canvasRenderers = Object().GetComponentsInChildren<Engine::Graphic>(true);
    rendererAlphas.clear();
    for (const auto& renderer : canvasRenderers)
        rendererAlphas.push_back(renderer->colour.a);
}

void ExtraPanel::SetRenderersAlpha(float alpha)
{
    for (std::size_t i = 0; i < canvasRenderers.size(); ++i)
        if (canvasRenderers[i])
            canvasRenderers[i]->colour.a = rendererAlphas[i] * alpha;
}

void ExtraPanel::StartShowing()
{
    SetRenderersAlpha(1);
    Transform().SetLocalScale({0, 0, 0});
    StopRoutine(stageRoutine);
    stageRoutine = {};
    // A hidden object gets only the stage and a zero time; OnEnable then starts the grow-in from
    // them.
    if (Object().ActiveInHierarchy()) {
        StartStage(ChangeScaleRoutine(true));
    } else {
        curState = State::ChangeScale;
        curTime = 0;
    }
}

void ExtraPanel::CutShort()
{
    SetRenderersAlpha(0);
    curState = State::Disabled;
    StopRoutine(stageRoutine);
    stageRoutine = {};
}

void ExtraPanel::StartStage(Engine::Routine routine)
{
    // A stage that ends in its first step has already started the next one, which then holds the
    // handle; the ended stage's empty handle must not overwrite it.
    const unsigned stage = ++stageStarts;
    Engine::RoutineHandle handle = StartRoutine(std::move(routine));
    // If stage 1 starts stage 2 inside its first step, the counter reads 2 here and the handle of
    // stage 2 stays.
    if (stageStarts == stage)
        stageRoutine = handle;
}

void ExtraPanel::Step(float duration) { curTime = Engine::Clamp(curTime + Engine::Time::Delta(), 0.0f, duration); }

Engine::Routine ExtraPanel::ChangeScaleRoutine(bool resetTime)
{
    if (resetTime)
        curTime = 0;
    curState = State::ChangeScale;
    while (true) {
        Step(changeScaleTime);
        // With 0.2 seconds and 0.05 elapsed the scale is 0.25; a zero duration counts as finished,
        // which also avoids dividing by zero.
        const float part = changeScaleTime > 0 ? Engine::Clamp01(curTime / changeScaleTime) : 1.0f;
        Transform().SetLocalScale({part, part, part});
        if (part >= 1) {
            StartStage(ViewRoutine(true));
            co_return;
        }
        co_await Engine::NextFrame();
    }
}

Engine::Routine ExtraPanel::ViewRoutine(bool resetTime)
{
    if (resetTime)
        curTime = 0;
    curState = State::View;
    // Read once, so a change of isFirstEnablePanel during the hold has no effect until the stage
    // is started again.
    const float holdTime = HoldTime();
    while (true) {
        Step(holdTime);
        if (curTime >= holdTime) {
            StartStage(ChangeAlphaRoutine(true));
            co_return;
        }
        co_await Engine::NextFrame();
    }
}

Engine::Routine ExtraPanel::ChangeAlphaRoutine(bool resetTime)
{
    if (resetTime)
        curTime = 0;
    curState = State::ChangeAlpha;
    while (true) {
        Step(changeAlphaTime);
        const float part = changeAlphaTime > 0 ? Engine::Clamp01(curTime / changeAlphaTime) : 1.0f;
        SetRenderersAlpha(1 - part);
        if (part >= 1) {
            // The last stage starts no other; the object stays active and is merely transparent.
            curState = State::Disabled;
            co_return;
        }
        co_await Engine::NextFrame();
    }
}

void ExtraPanel::OnEnable()
{
    switch (curState) {
    case State::Disabled:
        SetRenderersAlpha(0);
        break;
    case State::ChangeScale:
        StartStage(ChangeScaleRoutine(false));
        break;
    case State::View:
        StartStage(ViewRoutine(false));
        break;
    case State::ChangeAlpha:
        StartStage(ChangeAlphaRoutine(false));
        break;
    }
}

void ExtraPanel::OnDisable()
{
    StopRoutine(stageRoutine);
    stageRoutine = {};
}
