/*
 * Imitates the survey provider with a flag, a log and one stream of statuses. The calls themselves
 * emit nothing, so a test that expects a reaction to a status has to raise it after the call.
 */
#pragma once

#include "Framework/Provider/TapResearch/ITapResearchProvider.h"
#include "Platform/Rx/Subject.h"
#include "Support/Fakes/CallLog.h"

namespace Support::Fakes
{

// The survey provider: its calls logged ("InitializeByUserId(42)", "ShowContent(tag)"); the test
// raises its statuses with `Raise`.
class FakeTapResearchProvider : public Kelbrin::Framework::Provider::TapResearch::Api::ITapResearchProvider
{
public:
    using Info = Kelbrin::Framework::Provider::TapResearch::Api::TapResearchPlacementInfo;
    using Status = Kelbrin::Framework::Provider::TapResearch::Api::TapResearchPlacementStatus;

    Platform::Rx::Observable<Info> TapResearchPlacementStatusChanged() const override { return statuses.AsObservable(); }
    void InitializeByUserId(const std::string& userId) override
    {
        calls.Record("InitializeByUserId", userId);
        // Initialization counts as done at once, with no status sent. Nothing here clears the flag
        // again, and `UpdateUserId` leaves it as it is.
        inited = true;
    }
    void UpdateUserId(const std::string& userId) override { calls.Record("UpdateUserId", userId); }
    void ShowContent(const std::string& placementId) override { calls.Record("ShowContent", placementId); }
    bool IsInited() const override { return inited; }

    // The default placement suits tests that look only at the status.
    void Raise(Status status, std::string placementId = "placement") { statuses.OnNext(Info{std::move(placementId), status}); }

    bool inited = false;
    Platform::Rx::Subject<Info> statuses;
    CallLog calls;
};

} // namespace Support::Fakes
