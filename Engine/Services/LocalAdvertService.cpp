/*
 * Runs one advert card at a time and posts its answers to the main-thread queue. Load marks a
 * placement ready, Show uses that mark up and puts up the card, and Update, or Skip where allowed,
 * ends it through Finish. State set in Show and Finish changes at once while callbacks run later,
 * so IsShowing can change before the caller hears of it.
 */
#include "Engine/Services/LocalAdvertService.h"

#include "Engine/Device/MainThreadQueue.h"

namespace Engine {

LocalAdvertService::LocalAdvertService(ServiceMode mode_)
    : mode(mode_)
{
}

void LocalAdvertService::Later(std::function<void()> answer)
{
    // The weak pointer expires with the service, so a queued answer that captured `this` is
    // dropped instead of touching a destroyed object.
    std::weak_ptr<int> token = alive;
    MainThreadQueue::Post([token, answer = std::move(answer)] {
        if (!token.expired())
            answer();
    });
}

AdvertError LocalAdvertService::ModeError() const
{
    return mode == ServiceMode::Offline ? AdvertError::NoConnection : AdvertError::Internal;
}

void LocalAdvertService::Initialize(const std::string&, bool, AdvertInitCallbacks callbacks)
{
    // Set on the request, not in the answer, so that a Load made straight afterwards is accepted.
    initRequested = true;
    if (mode != ServiceMode::Local) {
        AdvertError error = ModeError();
        Later([callbacks, error] {
            if (callbacks.failed)
                callbacks.failed(error, "adverts are not available");
        });
        return;
    }
    Later([callbacks] {
        if (callbacks.complete)
            callbacks.complete();
    });
}

void LocalAdvertService::Load(const std::string& placement, AdvertLoadCallbacks callbacks)
{
    std::optional<AdvertError> error;
    if (mode != ServiceMode::Local)
        error = ModeError();
    else if (!initRequested)
        error = AdvertError::NotInitialized;
    if (error) {
        Later([callbacks, placement, error] {
            if (callbacks.failed)
                callbacks.failed(placement, *error, "cannot load " + placement);
        });
        return;
    }
    // The load asked for after the initialisation answers after it, as answers keep their order.
    Later([this, callbacks, placement] {
        // The placement becomes ready only when this answer runs; a Show before then gets
        // NotReady.
        loaded.insert(placement);
        if (callbacks.loaded)
            callbacks.loaded(placement);
    });
}

void LocalAdvertService::Show(const std::string& placement, AdvertShowCallbacks callbacks)
{
    std::optional<AdvertError> error;
    if (mode != ServiceMode::Local)
        error = ModeError();
    else if (card)
        error = AdvertError::AlreadyShowing;
    else if (!loaded.contains(placement))
        error = AdvertError::NotReady;
    if (error) {
        Later([callbacks, placement, error] {
            if (callbacks.failure)
                callbacks.failure(placement, *error, "cannot show " + placement);
        });
        return;
    }
    // Each show uses up one load. The failures above return before this, which is why they leave
    // the placement loaded.
    loaded.erase(placement);
    card = Card {placement, 0, placement == skippablePlacement, callbacks};
    Later([callbacks, placement] {
        if (callbacks.start)
            callbacks.start(placement);
    });
}

void LocalAdvertService::Update(double realSeconds)
{
    if (!card)
        return;
    // Negative time counts as zero. Steps of 1.5, 1.0 and 0.6 add up to 3.1, so the third one
    // completes the card.
    card->elapsed += realSeconds > 0 ? realSeconds : 0;
    if (card->elapsed >= cardSeconds)
        Finish(AdvertCompletion::Completed);
}

void LocalAdvertService::Skip()
{
    if (card && card->skippable)
        Finish(AdvertCompletion::Skipped);
}

void LocalAdvertService::Click()
{
    if (!card)
        return;
    auto click = card->callbacks.click;
    std::string placement = card->placement;
    Later([click, placement] {
        if (click)
            click(placement);
    });
}

// Needs a showing card. The callback and placement are copied out first because the reset destroys
// them.
void LocalAdvertService::Finish(AdvertCompletion completion)
{
    auto complete = card->callbacks.complete;
    std::string placement = card->placement;
    card.reset();
    Later([complete, placement, completion] {
        if (complete)
            complete(placement, completion);
    });
}

} // namespace Engine
