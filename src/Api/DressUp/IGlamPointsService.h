#pragma once

namespace Network::Data
{
class Look; // Services/DressUp/Look.h
}

namespace Drapo::ApplicationLayer::DressUpServices
{

// The glam of a look: the prices of its clean clothes and its stickers (any currency), measured
// against the selected challenge's requirement. Dirty clothes, tattoos, hair and make-up add
// nothing. The three results describe the last `CalculateGlamProgress`; nothing else changes
// them. Main thread only.
class IGlamPointsService
{
public:
    virtual ~IGlamPointsService() = default;

    virtual int GlamRequirement() const = 0;
    virtual void SetGlamRequirement(int value) = 0;
    // What the look still lacks, at least 0.
    virtual int GlamDeficiency() const = 0;
    // Renewing the look's dirty clothes would reach the requirement.
    virtual bool Renewable() const = 0;
    virtual bool RequirementsFulfilled() const = 0;
    // The look's glam reaches `targetPoints`; no result changes.
    virtual bool RequirementsFulfilledForLook(const Network::Data::Look& look, int targetPoints) const = 0;
    // The share of the requirement the look reaches, from 0 to 1 (1 without a requirement).
    virtual float CalculateGlamProgress(const Network::Data::Look& look) = 0;
};

} // namespace Drapo::ApplicationLayer::DressUpServices
