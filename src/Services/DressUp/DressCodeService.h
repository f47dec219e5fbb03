/*
 * Declares the dress code checker, which holds two independent pieces of state: the list of
 * challenge conditions and the outfit validator. The conditions are added and cleared as
 * challenges change, while the validator comes from Initialize. The const methods take the look to
 * judge as an argument and leave both pieces as they are.
 */
#pragma once

#include "Api/DressUp/IDressCodeService.h"
#include "Api/DressUp/IGlamPointsService.h"
#include "Drapo/Shared/Services/ILooksValidatorFactory.h"
#include "Platform/DI/Injection.h"

#include <memory>
#include <vector>

namespace Drapo::DressUpServices
{

// A condition with a sticker part counts the worn stickers that pass it, any other the worn
// clothes that pass its clothes filter (a filter that sets nothing passes every item). The
// validator is asked with the worn clothes and the key fields of every worn sticker.
class DressCodeService final : public IDressCodeService
{
public:
    using Interfaces = Platform::DI::Interfaces<IDressCodeService>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<ApplicationLayer::DressUpServices::IGlamPointsService>,
                                             std::shared_ptr<Shared::Services::ILooksValidatorFactory>>;

    DressCodeService(std::shared_ptr<ApplicationLayer::DressUpServices::IGlamPointsService> glamPointsService,
                     std::shared_ptr<Shared::Services::ILooksValidatorFactory> looksValidatorFactory);

    void AddNewChallengeConditions(std::span<const Requirement> conditions) override;
    float CalculateCurrentProgress(const Network::Data::Look& look) const override;
    // Uses the requirements and glam value handed in instead of the stored ones, so progress can
    // be worked out for a challenge that was not added. It still needs the validator.
    float CalculateProgressForConditions(const Network::Data::Look& look, std::span<const Requirement> requirements,
                                         int glamRequirements) const override;
    bool HasShoes(const Network::Data::Look& look) const override;
    bool HasDraft(const Network::Data::Look& look) const override;
    bool HasTopAndBottomOrDress(const Network::Data::Look& look) const override;
    bool HasLookElement(const Network::Data::Look& look, Shared::Services::FailedLooksValidationRules element) const override;
    std::optional<Requirement> IncompleteDressCode(const Network::Data::Look& look) const override;
    // Returns the live list, not a copy: a later add or Clear changes what the caller sees and can
    // invalidate its iterators.
    const std::vector<Requirement>& GetConditions() const override { return _conditions; }
    std::vector<DressCodeCounter> GetConditionCounters(const Network::Data::Look& look) const override;
    // Sums matched pieces over the conditions, not the number of conditions that are met.
    int GetReadyConditionsCount(const Network::Data::Look& look) const override;
    // Drops the conditions but keeps the validator, so Initialize need not be repeated for the
    // next challenge.
    void Clear() override { _conditions.clear(); }
    void Initialize(std::span<const std::shared_ptr<const Shared::Models::Dressup::Bidirectional::CategoryModel>> categoryModels) override;
    bool IsDresscodeComplete(const Network::Data::Look& look) const override;

private:
    static int GetCounter(const Network::Data::Look& look, const Requirement& condition);
    Shared::Services::FailedLooksValidationRules Validate(const Network::Data::Look& look) const;

    // Order matters: IncompleteDressCode returns the first unmet entry, and the counters come out
    // in this same order.
    std::vector<Requirement> _conditions;
    std::shared_ptr<ApplicationLayer::DressUpServices::IGlamPointsService> _glamPointsService;
    std::shared_ptr<Shared::Services::ILooksValidatorFactory> _looksValidatorFactory;
    // Null until Initialize has run.
    std::shared_ptr<Shared::Services::ILooksValidator> _looksValidator;
};

} // namespace Drapo::DressUpServices
