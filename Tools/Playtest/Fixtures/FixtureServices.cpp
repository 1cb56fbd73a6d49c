/*
 * Runs an advert or the achievements screen through the engine's services on a script's request.
 * Both work by callbacks, so the operations can return before anything has been shown; a script
 * learns an advert's outcome by watching `lastCompletion`.
 */
#include "Tools/Playtest/Fixtures/FixtureServices.h"

#include "Engine/Services/Services.h"

void FixtureServices::Describe(Engine::TypeBuilder<FixtureServices>& type)
{
    type.Field("lastCompletion", &FixtureServices::lastCompletion);
    type.Operation("ShowAdvert", &FixtureServices::ShowAdvert);
    type.Operation("OpenAchievements", &FixtureServices::OpenAchievements);
}

// Prepares the callbacks first, then initializes and loads. A successful load shows the advert,
// and the end of that show writes the result; a failure in loading or in showing writes "failed".
void FixtureServices::ShowAdvert(std::string placement)
{
    // Cleared first, so a script that waits for a non-empty result cannot take the previous
    // advert's result for this one.
    lastCompletion.clear();
    // The callbacks may run after this call has returned, so they hold a Ref and test it before
    // they write to the component.
    const Engine::Ref<FixtureServices> self(this);
    Engine::AdvertLoadCallbacks load;
    load.loaded = [self](const std::string& loaded) {
        Engine::AdvertShowCallbacks show;
        show.complete = [self](const std::string&, Engine::AdvertCompletion completion) {
            if (self)
                self->lastCompletion = completion == Engine::AdvertCompletion::Skipped ? "skipped"
                    : completion == Engine::AdvertCompletion::Completed                ? "completed"
                                                                                       : "unknown";
        };
        show.failure = [self](const std::string&, Engine::AdvertError, const std::string&) {
            if (self)
                self->lastCompletion = "failed";
        };
        // Show gets the identifier that the load reported, not the placement captured from the
        // call.
        Engine::Services::Adverts().Show(loaded, show);
    };
    load.failed = [self](const std::string&, Engine::AdvertError, const std::string&) {
        if (self)
            self->lastCompletion = "failed";
    };
    Engine::Services::Adverts().Initialize("fixture", true, {});
    Engine::Services::Adverts().Load(placement, load);
}

void FixtureServices::OpenAchievements()
{
    // The screen opens for a signed-in player, as the game asks for it.
    Engine::Services::Game().Authenticate([](bool signedIn) {
        // When sign-in fails nothing is reported and no screen opens; `lastCompletion` is not
        // touched either.
        if (signedIn) {
            // Progress is reported before the screen is asked for, so that there is one full and
            // one partial entry to show.
            Engine::Services::Game().ReportProgress("FirstSteps", 100, {});
            Engine::Services::Game().ReportProgress("Explorer", 40, {});
            Engine::Services::Game().ShowAchievements();
        }
    });
}
