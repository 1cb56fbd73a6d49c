/*
 * Drives a bar from its current value to a target, either in one step or through a routine that
 * advances once a frame. SetValue chooses the kind of change and starts Fill, which decides which
 * image moves slowly and which jumps, and Advance does each step. The pair prevState and _curState
 * carries an interrupted fill across disabling: OnDisable or SetValue parks it as Paused, and
 * OnEnable restores its kind and starts a new routine.
 */
#include "Game/Kestrum/UI/Bar.h"

#include <utility>

#include "Engine/Canvas/RectTransform.h"
#include "Engine/Core/Time.h"
#include "Engine/Math/MathUtils.h"
#include "Engine/Scene/Object.h"
#include "Game/Kestrum/Attributes/ReadonlyInspectorAttribute.h"
#include "Game/Kestrum/Extentions/FloatExt.h"

namespace Kestrum::UI {

void Bar::Describe(Engine::TypeBuilder<Bar>& type)
{
    type.Enum<State>("State",
        {{State::None, "None"}, {State::SetValueInstantly, "SetValueInstantly"},
            {State::IncreaseValueSlowly, "IncreaseValueSlowly"}, {State::DecreaseValueSlowly, "DecreaseValueSlowly"},
            {State::Paused, "Paused"}});
    type.Field("fillSpeed", &Bar::fillSpeed);
    type.Field("useRealtime", &Bar::useRealtime);
    type.Field("continueUpdateWhileDisabled", &Bar::continueUpdateWhileDisabled);
    type.Field("mainFillImage", &Bar::mainFillImage);
    type.Field("backgroundFillImage", &Bar::backgroundFillImage);
    type.Property(
        "prevState", [](const Bar& bar) { return bar.prevState; }, nullptr, ReadonlyInspectorAttribute {});
    type.ReadonlyField("_curState", &Bar::_curState, ReadonlyInspectorAttribute {});
    type.Property("CurState", &Bar::CurState, nullptr);
}

void Bar::SetUp()
{
    if (isSetUp)
        return;
    // Must be read before Apply first changes the anchor, and only once: a later reading would
    // take a shortened bar for the full width.
    startAnchorMax = mainFillImage->GetComponent<Engine::RectTransform>()->AnchorMax();
    isSetUp = true;
}

void Bar::SetState(State state)
{
    prevState = _curState;
    _curState = state;
}

bool Bar::IsBackgroundReadyForChange() const
{
    return backgroundFillImage && backgroundFillImage->Object().ActiveSelf();
}

float Bar::Now() const { return useRealtime ? Engine::Time::RealTimeSinceStart() : Engine::Time::GameTime(); }

void Bar::Apply(const Engine::Ref<Engine::Image>& image, float value)
{
    SetUp();
    switch (image->type) {
    case Engine::ImageFill::Type::Tiled: {
        // The main image's full anchor serves the background image too.
        Engine::RectTransform& rect = image->GetComponent<Engine::RectTransform>().Value();
        Engine::Vector2 anchorMax = rect.AnchorMax();
        // Scales the width between the anchors instead of the fill amount: with a minimum of 0.1,
        // a full maximum of 0.9 and value 0.5, the new maximum is 0.1 + 0.5 * 0.8 = 0.5.
        anchorMax.x = rect.AnchorMin().x + Engine::Clamp01(value) * (startAnchorMax.x - rect.AnchorMin().x);
        rect.SetAnchorMax(anchorMax);
        break;
    }
    case Engine::ImageFill::Type::Filled:
        image->SetFillAmount(value);
        break;
    default:
        break;
    }
}

void Bar::HideBackground()
{
    if (backgroundFillImage)
        backgroundFillImage->SetEnabled(false);
}

void Bar::StopFill()
{
    if (fillRoutine.IsRunning())
        StopRoutine(fillRoutine);
    fillRoutine = {};
}

void Bar::RunPendingEndCallback()
{
    // Out of the slot before it runs: the callback may set this bar again and leave a new one.
    EndCallback callback = std::exchange(pendingEndCallback, nullptr);
    if (callback)
        callback();
}

void Bar::SetValueInstantly(float valuePart)
{
    RunPendingEndCallback();
    SetState(State::SetValueInstantly);
    curBarValue = valuePart;
    targetBarValue = valuePart;
    Apply(mainFillImage, valuePart);
    if (IsBackgroundReadyForChange())
        Apply(backgroundFillImage, valuePart);
    SetState(State::None);
}

void Bar::SetValue(float valuePart, EndCallback endCallback)
{
    targetBarValue = valuePart;
    const bool instant = fillSpeed <= 0 || valuePart == curBarValue;
    const State kind = instant    ? State::SetValueInstantly
        : valuePart < curBarValue ? State::DecreaseValueSlowly
                                  : State::IncreaseValueSlowly;
    // Only a change in the same direction can reuse the routine, because Fill assigns the images
    // their roles once, at its start. The earlier callback runs now, before its value is reached,
    // and the new one takes its place.
    if (!instant && _curState == kind) {
        // The running fill goes on toward the new target.
        RunPendingEndCallback();
        pendingEndCallback = std::move(endCallback);
        return;
    }
    if (fillRoutine.IsRunning()) {
        // A shrinking background would otherwise stay visible at a halfway value; Fill enables it
        // again if the new change is a decrease.
        HideBackground();
        StopRoutine(fillRoutine);
    }
    fillRoutine = {};
    RunPendingEndCallback();
    if (instant) {
        SetValueInstantly(valuePart);
        if (endCallback)
            endCallback();
        return;
    }
    pendingEndCallback = std::move(endCallback);
    SetState(kind);
    if (Object().ActiveInHierarchy()) {
        // The callback run above may have set this bar and started a fill of its own, and two
        // routines would both advance the value.
        StopFill();
        fillRoutine = StartRoutine(Fill());
    } else {
        // Parks the fill for OnEnable: prevState now holds its kind, and the time noted here is
        // where catching up would begin.
        lastStepTime = Now();
        SetState(State::Paused);
    }
}

void Bar::Advance(float deltaTime)
{
    const float cur = curBarValue;
    const float target = targetBarValue;
    const float next = target >= cur ? cur + fillSpeed * deltaTime : cur - fillSpeed * deltaTime;
    // Clamping to the target prevents overshoot: from 0.9 toward 1 at speed 1, a step of 0.2 s
    // gives 1.1, cut to 1.
    curBarValue = target >= cur ? Engine::Clamp(next, cur, target) : Engine::Clamp(next, target, cur);
    for (const auto& image : slowImages)
        Apply(image, curBarValue);
    // Applied again on each step because SetValue may have moved the target during the fill.
    if (jumpingImage)
        Apply(jumpingImage, targetBarValue);
}

Engine::Routine Bar::Fill()
{
    slowImages.clear();
    jumpingImage = {};
    const bool backgroundReady = IsBackgroundReadyForChange();
    if ((_curState == State::SetValueInstantly || _curState == State::DecreaseValueSlowly) && backgroundReady)
        backgroundFillImage->SetEnabled(true);
    if (_curState == State::IncreaseValueSlowly) {
        slowImages.push_back(mainFillImage);
    } else if (_curState == State::DecreaseValueSlowly) {
        // With a background, the main image shows the new value at once while the background
        // shrinks toward it; without one, the main image shrinks itself.
        if (backgroundReady) {
            jumpingImage = mainFillImage;
            slowImages.push_back(backgroundFillImage);
        } else {
            slowImages.push_back(mainFillImage);
        }
    }
    if (jumpingImage)
        Apply(jumpingImage, targetBarValue);
    for (const auto& image : slowImages)
        Apply(image, curBarValue);
    // prevState is Paused when OnEnable has just resumed the fill. The catch-up covers the time
    // since the last noted step: 3 s hidden at speed 0.1 moves the bar by 0.3. Without it the
    // hidden time is dropped, as the loop notes a fresh time first.
    if (prevState == State::Paused && continueUpdateWhileDisabled)
        Advance(Now() - lastStepTime);
    while (!FloatExt::NearlyEqual(curBarValue, targetBarValue)) {
        lastStepTime = Now();
        co_await Engine::NextFrame();
        Advance(Now() - lastStepTime);
    }
    HideBackground();
    SetState(State::None);
    // State and handle are cleared before the callback, so a SetValue made from it starts a new
    // fill instead of trying to stop this routine.
    fillRoutine = {};
    RunPendingEndCallback();
}

void Bar::OnEnable()
{
    if (_curState != State::Paused)
        return;
    HideBackground();
    StopFill();
    // Swaps the pair back: _curState regains the kind of fill and prevState becomes Paused, which
    // is how Fill recognises a resume.
    SetState(prevState);
    // A routine that finishes in its first step leaves no handle.
    fillRoutine = StartRoutine(Fill());
}

void Bar::OnDisable()
{
    // A fill that has not finished keeps its handle (deactivation may have ended it already).
    if (fillRoutine == Engine::RoutineHandle {})
        return;
    // Disabling the component alone leaves routines running: stop the fill here.
    StopFill();
    SetState(State::Paused);
}

} // namespace Kestrum::UI
