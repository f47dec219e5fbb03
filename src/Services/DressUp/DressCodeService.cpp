/*
 * Judges a look against the dress code: basic outfit rules, which go through a validator, and the
 * challenge conditions gathered in `_conditions`. GetCounter measures one condition, and the
 * completeness, counter and progress methods build on it. The outfit checks go through Validate,
 * so Initialize has to run before them and before either progress method. Looks are passed in for
 * each call and none is kept.
 */
#include "Services/DressUp/DressCodeService.h"

#include "Platform/Core/Exceptions.h"
#include "Services/DressUp/FilterExtensions.h"
#include "Services/DressUp/Look.h"

#include <algorithm>
#include <ranges>

namespace Drapo::DressUpServices
{

using ApplicationLayer::DressUpServices::FilterExtensions;
using Shared::Models::Dressup::Bidirectional::StickerBase;
using Shared::Services::FailedLooksValidationRules;

DressCodeService::DressCodeService(std::shared_ptr<ApplicationLayer::DressUpServices::IGlamPointsService> glamPointsService,
                                   std::shared_ptr<Shared::Services::ILooksValidatorFactory> looksValidatorFactory)
    : _glamPointsService(std::move(glamPointsService)), _looksValidatorFactory(std::move(looksValidatorFactory))
{
}

void DressCodeService::Initialize(
    std::span<const std::shared_ptr<const Shared::Models::Dressup::Bidirectional::CategoryModel>> categoryModels)
{
    Shared::Services::LooksValidatorCategories categories;
    // Null categories are skipped; the others are keyed by their default name. Calling Initialize
    // again replaces the validator with one for the new categories.
    for (const auto& category : categoryModels)
        if (category != nullptr)
            categories.emplace(category->DefaultName.Get(), category);
    _looksValidator = _looksValidatorFactory->CreateValidator(std::move(categories));
}

void DressCodeService::AddNewChallengeConditions(std::span<const Requirement> conditions)
{
    // Appends to what is there, so conditions of an earlier challenge keep counting until Clear is
    // called.
    _conditions.insert(_conditions.end(), conditions.begin(), conditions.end());
}

int DressCodeService::GetCounter(const Network::Data::Look& look, const Requirement& condition)
{
    // The sticker filter has precedence: when it exists, the clothes filter of the same condition
    // is not evaluated.
    if (condition.StickerFilter.Get().DoesExist())
        return static_cast<int>(std::ranges::distance(FilterExtensions::Evaluate(look.Stickers(), condition.StickerFilter.Get())));
    const auto clothes = look.Items();
    return static_cast<int>(std::ranges::distance(FilterExtensions::Evaluate(clothes, condition.Filter.Get())));
}

FailedLooksValidationRules DressCodeService::Validate(const Network::Data::Look& look) const
{
    // Without a validator there is no answer to give, so a call out of order throws instead of
    // reporting a valid outfit.
    if (_looksValidator == nullptr)
        throw Platform::InvalidOperationException("DressCodeService: the outfit is checked before Initialize");
    std::vector<StickerBase> stickers;
    for (const auto& sticker : look.Stickers())
        stickers.push_back(StickerBase{sticker->Id, sticker->LocationId, sticker->SubjectId, sticker->CategoryId});
    return _looksValidator->IsLookValid(look.Items(), stickers);
}

bool DressCodeService::HasShoes(const Network::Data::Look& look) const
{
    // The validator reports what is missing, so the answer is negated: a clear ShoesMissing flag
    // means the look has shoes.
    return !Shared::Services::HasAny(Validate(look), FailedLooksValidationRules::ShoesMissing);
}

bool DressCodeService::HasLookElement(const Network::Data::Look& look, FailedLooksValidationRules element) const
{
    return !Shared::Services::HasAny(Validate(look), element);
}

bool DressCodeService::HasTopAndBottomOrDress(const Network::Data::Look& look) const
{
    // A dress is not tested for separately; the look passes when the validator reports neither the
    // top nor the bottom as uncovered.
    return HasLookElement(look, FailedLooksValidationRules::TopNotCovered) &&
           HasLookElement(look, FailedLooksValidationRules::BottomNotCovered);
}

bool DressCodeService::HasDraft(const Network::Data::Look& look) const
{
    // Hair and make-up are single slots that may be empty, so each is tested for null before its
    // flag is read.
    const auto clothes = look.Items();
    return std::ranges::any_of(clothes, [](const auto& item) { return item->IsDraft; }) ||
           std::ranges::any_of(look.Stickers(), [](const auto& sticker) { return sticker->IsDraft; }) ||
           (look.Hair() != nullptr && look.Hair()->IsDraft) || (look.MakeUp() != nullptr && look.MakeUp()->IsDraft);
}

std::optional<IDressCodeService::Requirement> DressCodeService::IncompleteDressCode(const Network::Data::Look& look) const
{
    // Conditions are tried in the order they were added and the first one short of its count is
    // returned as a copy. With no conditions the result is empty, which IsDresscodeComplete takes
    // as complete.
    for (const auto& condition : _conditions)
        if (GetCounter(look, condition) < condition.ExpectedCount)
            return condition;
    return std::nullopt;
}

bool DressCodeService::IsDresscodeComplete(const Network::Data::Look& look) const
{
    return !IncompleteDressCode(look).has_value();
}

std::vector<DressCodeCounter> DressCodeService::GetConditionCounters(const Network::Data::Look& look) const
{
    // Counts are passed on uncapped: three matching items for a condition that expects two give 3
    // of 2.
    std::vector<DressCodeCounter> counters;
    for (const auto& condition : _conditions)
        counters.emplace_back(GetCounter(look, condition), condition.ExpectedCount, condition.Text.Get());
    return counters;
}

int DressCodeService::GetReadyConditionsCount(const Network::Data::Look& look) const
{
    int ready = 0;
    // Each count is capped at its expectation, so a surplus can't make up for another condition.
    // Counts of 5 and 0 against expectations of 2 and 1 give 2, not 5.
    for (const auto& condition : _conditions)
        ready += std::min(GetCounter(look, condition), condition.ExpectedCount);
    return ready;
}

float DressCodeService::CalculateCurrentProgress(const Network::Data::Look& look) const
{
    return CalculateProgressForConditions(look, _conditions, _glamPointsService->GlamRequirement());
}

float DressCodeService::CalculateProgressForConditions(const Network::Data::Look& look,
                                                       std::span<const Requirement> requirements,
                                                       int glamRequirements) const
{
    // Shoes, top and bottom make up the base of three points; a glam requirement of at least 1
    // adds a fourth. The base also keeps the division below from having a zero divisor when there
    // are no requirements.
    int base = 3;
    int score = 0;
    if (glamRequirements >= 1)
    {
        base = 4;
        score = _glamPointsService->RequirementsFulfilledForLook(look, glamRequirements) ? 1 : 0;
    }
    if (HasShoes(look))
        ++score;
    if (HasLookElement(look, FailedLooksValidationRules::TopNotCovered))
        ++score;
    if (HasLookElement(look, FailedLooksValidationRules::BottomNotCovered))
        ++score;
    // A condition earns its point only when fully met; partial counts add nothing here, unlike in
    // GetReadyConditionsCount.
    for (const auto& condition : requirements)
        if (GetCounter(look, condition) >= condition.ExpectedCount)
            ++score;
    // With no glam requirement, shoes and top present, the bottom missing and one of two
    // conditions met, this is (2 + 1) / (3 + 2) = 0.6.
    return static_cast<float>(score) / static_cast<float>(base + static_cast<int>(requirements.size()));
}

} // namespace Drapo::DressUpServices
