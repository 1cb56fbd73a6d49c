/*
 * Walks the registered switches each frame and calls UpdateByTime on those whose list index falls
 * on the current frame of the period. Inactive switches are passed over but still take up an
 * index.
 */
#include "Game/Kestrum/Other/ProcessingSwitch/ProcessingSwitchUpdater.h"

#include "Engine/Core/Time.h"
#include "Game/Kestrum/Other/ProcessingSwitch/LoadBalancingUtils.h"
#include "Game/Kestrum/Other/ProcessingSwitch/ProcessingSwitch.h"

void ProcessingSwitchUpdater::Describe(Engine::TypeBuilder<ProcessingSwitchUpdater>& type) { static_cast<void>(type); }

void ProcessingSwitchUpdater::OnFrame()
{
    const auto& instances = ProcessingSwitch::Instances();
    // The empty check also protects the front() call below.
    if (Engine::Time::Delta() == 0 || instances.empty())
        return;
    // The interval of the switch at the head of the list rules them all.
    const std::int64_t period = Kestrum::LoadBalancingUtils::FramePeriod(instances.front()->UpdateFrequency());
    const std::int64_t frame = Engine::Time::FrameCount() % period;
    // The list is fetched anew on each pass because an update can run listeners that add or remove
    // switches.
    for (std::size_t i = 0; i < ProcessingSwitch::Instances().size(); ++i) {
        ProcessingSwitch* processingSwitch = ProcessingSwitch::Instances()[i];
        if (processingSwitch->IsActiveAndEnabled() && static_cast<std::int64_t>(i) % period == frame)
            processingSwitch->UpdateByTime();
    }
}
