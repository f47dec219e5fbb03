#pragma once

#include "Api/DressUp/IGlamPointsService.h"
#include "Services/DressUp/Look.h"
#include "Support/Fakes/CallLog.h"

namespace Support::Fakes
{

// The glam points as a test sets them: `CalculateGlamProgress` answers `progress` (logged as
// "CalculateGlamProgress(<clothes count>)"); the flags and the requirement are plain fields.
class FakeGlamPointsService : public Drapo::ApplicationLayer::DressUpServices::IGlamPointsService
{
public:
    int GlamRequirement() const override { return requirement; }
    void SetGlamRequirement(int value) override { requirement = value; }
    int GlamDeficiency() const override { return deficiency; }
    bool Renewable() const override { return renewable; }
    bool RequirementsFulfilled() const override { return fulfilled; }
    bool RequirementsFulfilledForLook(const Network::Data::Look&, int) const override { return fulfilled; }
    float CalculateGlamProgress(const Network::Data::Look& look) override
    {
        calls.Record("CalculateGlamProgress", look.Count());
        return progress;
    }

    int requirement = 0;
    int deficiency = 0;
    bool renewable = false;
    bool fulfilled = true;
    float progress = 1.0f;
    CallLog calls;
};

} // namespace Support::Fakes
