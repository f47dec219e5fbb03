#pragma once

#include "Api/DressUp/DressCodeCounter.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/CategoryModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/ChallengeRequirementModel.h"
#include "Drapo/Shared/Services/FailedLooksValidationRules.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Network::Data
{
class Look; // Services/DressUp/Look.h
}

namespace Drapo::DressUpServices
{

// The selected challenge's dress code: its conditions (each a number of worn items that pass a
// filter), the outfit rules (shoes, a covered top and bottom, through the look validator), draft
// items, and the progress that sums them up with the glam requirement. The conditions are
// replaced each time a challenge's dress-up scene opens; the validator exists once `Initialize`
// has run with the catalogue's categories (the outfit checks throw InvalidOperationException
// before). Main thread only.
class IDressCodeService
{
public:
    using Requirement = Shared::Models::Rewards::Responses::ChallengeRequirementModel;

    virtual ~IDressCodeService() = default;

    // Appends the conditions, in challenge order.
    virtual void AddNewChallengeConditions(std::span<const Requirement> conditions) = 0;
    // The progress over the held conditions and the glam requirement in force.
    virtual float CalculateCurrentProgress(const Network::Data::Look& look) const = 0;
    // From 0 to 1: one step each for shoes, top, bottom, every condition met and (with a glam
    // requirement of 1 or more) the glam; 1 only when every step is met.
    virtual float CalculateProgressForConditions(const Network::Data::Look& look, std::span<const Requirement> requirements,
                                                 int glamRequirements) const = 0;
    virtual bool HasShoes(const Network::Data::Look& look) const = 0;
    // A worn clothes item, sticker, the hair or the make-up is a draft (tattoos are not looked at).
    virtual bool HasDraft(const Network::Data::Look& look) const = 0;
    virtual bool HasTopAndBottomOrDress(const Network::Data::Look& look) const = 0;
    // The validator reports none of the flags of `element`.
    virtual bool HasLookElement(const Network::Data::Look& look, Shared::Services::FailedLooksValidationRules element) const = 0;
    // The first condition, in challenge order, that the look does not meet; none when it meets all.
    virtual std::optional<Requirement> IncompleteDressCode(const Network::Data::Look& look) const = 0;
    virtual const std::vector<Requirement>& GetConditions() const = 0;
    // One per condition, in order.
    virtual std::vector<DressCodeCounter> GetConditionCounters(const Network::Data::Look& look) const = 0;
    // The matching items over all conditions, each counted up to what its condition asks.
    virtual int GetReadyConditionsCount(const Network::Data::Look& look) const = 0;
    virtual void Clear() = 0;
    // Makes the validator over the categories, keyed by their default names.
    virtual void Initialize(std::span<const std::shared_ptr<const Shared::Models::Dressup::Bidirectional::CategoryModel>> categoryModels) = 0;
    virtual bool IsDresscodeComplete(const Network::Data::Look& look) const = 0;
};

} // namespace Drapo::DressUpServices
