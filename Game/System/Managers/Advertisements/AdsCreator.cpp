/*
 * Runs adverts through the engine's advert service, with one load flag per placement and a single
 * slot for the pending show's callback. Init registers the object and starts the service; success
 * there requests the first loads, and each finished show requests the next one. A failed load
 * starts a pause that OnFrame counts down before loading again. The service answers through
 * callbacks that first test a Ref to this object, so a report that arrives after it is gone does
 * nothing.
 */
#include "Game/System/Managers/Advertisements/AdsCreator.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Find.h"
#include "Engine/Services/Services.h"
#include "Game/Kestrum/Extentions/EnumUtils.h"

void AdsCreator::Describe(Engine::TypeBuilder<AdsCreator>& type)
{
    type.Enum<AdPlacement>(
        "AdPlacement", {{AdPlacement::video, "video"}, {AdPlacement::rewardedVideo, "rewardedVideo"}});
    type.Field("gameId", &AdsCreator::gameId);
}

Engine::Ref<AdsCreator> AdsCreator::Instance()
{
    // Init does the registering, so _instance is filled as a side effect of found->Init(). With no
    // such object in the scene the returned Ref is empty.
    if (!_instance)
        if (Engine::Ref<AdsCreator> found = Engine::FindObjectOfType<AdsCreator>())
            found->Init();
    return _instance;
}

std::string AdsCreator::PlacementId(AdPlacement placement)
{
    return placement == AdPlacement::rewardedVideo ? rewardedVideoPlacementId : skippableVideoPlacementId;
}

AdsCreator::AdPlacement AdsCreator::PlacementOf(const std::string& placementId)
{
    return placementId == rewardedVideoPlacementId ? AdPlacement::rewardedVideo : AdPlacement::video;
}

bool AdsCreator::IsLoaded(AdPlacement placement) const
{
    // find instead of operator[] keeps this const and makes a placement without an entry, as
    // before Init, count as not loaded.
    const auto found = adLoadStates.find(placement);
    return found != adLoadStates.end() && found->second;
}

void AdsCreator::OnBegin() { Init(); }

void AdsCreator::Init()
{
    // Instance() may have run Init before OnBegin does; the second call must not start the service
    // again or clear the load flags.
    if (isInitialized)
        return;
    _instance = Engine::Ref<AdsCreator>(this);
    adPlacements = Kestrum::EnumUtils::ToList<AdPlacement>();
    for (AdPlacement placement : adPlacements)
        adLoadStates[placement] = false;
    Engine::Ref<AdsCreator> self(this);
    Engine::Services::Adverts().Initialize(gameId, false,
        {[self] {
             if (self)
                 self->OnInitializationComplete();
         },
            [self](Engine::AdvertError error, const std::string& message) {
                if (self)
                    self->OnInitializationFailed(error, message);
            }});
    // Says only that start-up was requested; the outcome comes through the two callbacks above.
    isInitialized = true;
}

void AdsCreator::OnFrame()
{
    // The timer starts out elapsed, so this does nothing until OnAdFailedToLoad restarts it.
    // LoadAll then runs once, in the frame where the pause runs out.
    if (adLoadPauseTimer.Elapsed())
        return;
    adLoadPauseTimer.Update(Engine::Time::Delta());
    if (adLoadPauseTimer.Elapsed())
        LoadAll();
}

void AdsCreator::LoadAll()
{
    for (AdPlacement placement : adPlacements)
        if (!adLoadStates[placement])
            Load(PlacementId(placement));
}

void AdsCreator::Load(const std::string& placementId)
{
    Engine::Ref<AdsCreator> self(this);
    Engine::Services::Adverts().Load(placementId,
        {[self](const std::string& id) {
             if (self)
                 self->OnAdLoaded(id);
         },
            [self](const std::string& id, Engine::AdvertError error, const std::string& message) {
                if (self)
                    self->OnAdFailedToLoad(id, error, message);
            }});
}

void AdsCreator::OnInitializationComplete()
{
    Engine::Log::Info("Ads initialize SUCCESS");
    LoadAll();
}

void AdsCreator::OnInitializationFailed(Engine::AdvertError, const std::string&)
{
    Engine::Log::Info("Ads initialize FAILURE");
}

void AdsCreator::OnAdLoaded(const std::string& placementId)
{
    const AdPlacement placement = PlacementOf(placementId);
    adLoadStates[placement] = true;
    if (placement == AdPlacement::rewardedVideo)
        rewardedAdLoadedEvent.Raise();
    Engine::Log::Info("Ad load SUCCESS. Placement id = " + placementId);
}

void AdsCreator::OnAdFailedToLoad(const std::string& placementId, Engine::AdvertError error, const std::string& message)
{
    Engine::Log::Info("Ad load FAILURE: Error = {0}, message = {1}", Engine::ToString(error), message);
    adLoadStates[PlacementOf(placementId)] = false;
    // One pause serves both placements: if the second fails 10 into the first one's pause of 30,
    // the wait starts over and a single LoadAll retries both.
    adLoadPauseTimer.Restart();
}

void AdsCreator::ShowAd(ShowCallback endCallback, AdPlacement adPlacement)
{
    if (!IsLoaded(adPlacement)) {
        Engine::Log::Info("Can not show Ad. Because it is not loaded. Placement = {0}", PlacementId(adPlacement));
        if (endCallback)
            endCallback(false);
        return;
    }
    // Slot and flag are set before Show, so that a report arriving while Show still runs finds
    // them.
    adShowCallback = std::move(endCallback);
    showInProgress = true;
    adShowStartEvent.Raise();
    Engine::Ref<AdsCreator> self(this);
    Engine::AdvertShowCallbacks callbacks;
    callbacks.start = [self](const std::string& id) {
        if (self)
            self->OnShowStart(id);
    };
    callbacks.click = [self](const std::string& id) {
        if (self)
            self->OnShowClick(id);
    };
    callbacks.complete = [self](const std::string& id, Engine::AdvertCompletion completion) {
        if (self)
            self->OnShowComplete(id, completion);
    };
    callbacks.failure = [self](const std::string& id, Engine::AdvertError error, const std::string& message) {
        if (self)
            self->OnShowFailure(id, error, message);
    };
    Engine::Services::Adverts().Show(PlacementId(adPlacement), std::move(callbacks));
}

void AdsCreator::TestShowAd(AdPlacement adPlacement)
{
    // A show started now would take the pending caller's callback, and that caller would wait for ever.
    if (showInProgress || Engine::Services::Adverts().IsShowing())
        return;
    if (IsLoaded(adPlacement))
        ShowAd({}, adPlacement);
}

void AdsCreator::OnShowStart(const std::string& placementId) { Engine::Log::Info("Ad show start: " + placementId); }

void AdsCreator::OnShowClick(const std::string& placementId) { Engine::Log::Info("Ad show click: " + placementId); }

void AdsCreator::OnShowComplete(const std::string& placementId, Engine::AdvertCompletion completion)
{
    Engine::Log::Info("Ad show complete. State = {0}, placement id = {1}", Engine::ToString(completion), placementId);
    const AdPlacement placement = PlacementOf(placementId);
    // A skippable advert counts as shown even when skipped, a rewarded one only when completed:
    // Skipped gives true for video and false for rewardedVideo.
    const bool success = completion == Engine::AdvertCompletion::Completed
        || (completion == Engine::AdvertCompletion::Skipped && placement == AdPlacement::video);
    // The slot is cleared before the call: the callback may start the next show.
    ShowCallback callback = std::move(adShowCallback);
    adShowCallback = {};
    showInProgress = false;
    if (callback)
        callback(success);
    Load(placementId);
}

void AdsCreator::OnShowFailure(const std::string&, Engine::AdvertError error, const std::string& message)
{
    Engine::Log::Info("Ad show FAILURE: Error = {0}, message = {1}", Engine::ToString(error), message);
    // Same order as in OnShowComplete: empty the slot and the flag, then report, so that a
    // callback that starts another show does not have its own callback wiped.
    ShowCallback callback = std::move(adShowCallback);
    adShowCallback = {};
    showInProgress = false;
    if (callback)
        callback(false);
}
