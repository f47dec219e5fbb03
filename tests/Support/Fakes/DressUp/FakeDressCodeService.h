#pragma once

#include "Api/DressUp/IDressCodeService.h"
#include "Services/DressUp/Look.h"
#include "Support/Fakes/CallLog.h"

#include <functional>
#include <optional>
#include <vector>

namespace Support::Fakes
{

// The dress code as a test sets it: no conditions, no progress (0) and every check false until
// `onProgress` answers the progress of a look (for `CalculateProgressForConditions` and
// `CalculateCurrentProgress`). A progress asked for is logged with the look's clothes, stickers and
// tattoos counted, the conditions counted and the glam requirement ("Progress(2, 0, 1, 3, 50)");
// `IsDresscodeComplete` answers `dresscodeComplete`; the outfit checks, the first unmet condition, the
// counters and the ready count answer the fields of their names.
class FakeDressCodeService : public Drapo::DressUpServices::IDressCodeService
{
public:
    using Look = Network::Data::Look;

    void AddNewChallengeConditions(std::span<const Requirement> added) override
    {
        calls.Record("AddNewChallengeConditions", static_cast<int>(added.size()));
        conditions.insert(conditions.end(), added.begin(), added.end());
    }
    float CalculateCurrentProgress(const Look& look) const override
    {
        return CalculateProgressForConditions(look, conditions, 0);
    }
    float CalculateProgressForConditions(const Look& look, std::span<const Requirement> requirements,
                                         int glamRequirements) const override
    {
        calls.Record("Progress", look.Count(), static_cast<int>(look.Stickers().size()),
                     static_cast<int>(look.Tattoos().size()), static_cast<int>(requirements.size()), glamRequirements);
        return onProgress ? onProgress(look, requirements, glamRequirements) : 0.0f;
    }
    bool HasShoes(const Look&) const override { return hasShoes; }
    bool HasDraft(const Look&) const override { return hasDraft; }
    bool HasTopAndBottomOrDress(const Look&) const override { return hasTopAndBottomOrDress; }
    bool HasLookElement(const Look&, Drapo::Shared::Services::FailedLooksValidationRules) const override
    {
        return false;
    }
    std::optional<Requirement> IncompleteDressCode(const Look&) const override { return incomplete; }
    const std::vector<Requirement>& GetConditions() const override { return conditions; }
    std::vector<Drapo::DressUpServices::DressCodeCounter> GetConditionCounters(const Look&) const override
    {
        return counters;
    }
    int GetReadyConditionsCount(const Look&) const override { return readyCount; }
    void Clear() override
    {
        calls.Record("Clear");
        conditions.clear();
    }
    void Initialize(
        std::span<const std::shared_ptr<const Drapo::Shared::Models::Dressup::Bidirectional::CategoryModel>> categories)
        override
    {
        calls.Record("Initialize", static_cast<int>(categories.size()));
    }
    bool IsDresscodeComplete(const Look&) const override { return dresscodeComplete; }

    std::vector<Requirement> conditions;
    bool dresscodeComplete = false;
    bool hasShoes = false;
    bool hasDraft = false;
    bool hasTopAndBottomOrDress = false;
    std::optional<Requirement> incomplete;
    std::vector<Drapo::DressUpServices::DressCodeCounter> counters;
    int readyCount = 0;
    std::function<float(const Look&, std::span<const Requirement>, int)> onProgress;
    mutable CallLog calls;
};

} // namespace Support::Fakes
