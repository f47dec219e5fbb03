/*
 * Keeps the glam requirement and the outcome of the last look measured against it. The order of
 * calls matters: set the requirement, call `CalculateGlamProgress`, then read the deficiency,
 * renewable and fulfilled getters, which compute nothing themselves.
 */
#pragma once

#include "Api/DressUp/IGlamPointsService.h"
#include "Api/DressUp/IUserClothesService.h"
#include "Platform/DI/Injection.h"

#include <cstdint>
#include <memory>

namespace Drapo::ApplicationLayer::DressUpServices
{

// Sums are taken in 64 bits, so that a catalogue of large prices cannot wrap a look's glam round
// below its requirement.
class GlamPointsService final : public IGlamPointsService
{
public:
    using Interfaces = Platform::DI::Interfaces<IGlamPointsService>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<::Drapo::DressUpServices::IUserClothesService>>;

    explicit GlamPointsService(std::shared_ptr<::Drapo::DressUpServices::IUserClothesService> clothesService);

    int GlamRequirement() const override { return _glamRequirement; }
    // Stores the number only; the getters below keep the previous outcome until the next
    // `CalculateGlamProgress`.
    void SetGlamRequirement(int value) override { _glamRequirement = value; }
    int GlamDeficiency() const override { return _glamDeficiency; }
    bool Renewable() const override { return _renewable; }
    bool RequirementsFulfilled() const override { return _requirementsFulfilled; }
    // Compares against the caller's target, not the stored requirement, and leaves the stored
    // outcome untouched.
    bool RequirementsFulfilledForLook(const Network::Data::Look& look, int targetPoints) const override;
    float CalculateGlamProgress(const Network::Data::Look& look) override;

private:
    // Price totals of one look, kept apart because dirty garments do not count towards the
    // requirement but do decide `Renewable`.
    struct Sums
    {
        int64_t Glam = 0;
        int64_t Dirty = 0;
    };
    Sums Measure(const Network::Data::Look& look) const;

    int _glamRequirement = 0;
    int _glamDeficiency = 0;
    bool _renewable = false;
    // Stays false until the first calculation, even though the initial requirement of 0 would be
    // met by any look.
    bool _requirementsFulfilled = false;
    std::shared_ptr<::Drapo::DressUpServices::IUserClothesService> _clothesService;
    int64_t _dirtyAmount = 0;
    int64_t _glamAmount = 0;
};

} // namespace Drapo::ApplicationLayer::DressUpServices
