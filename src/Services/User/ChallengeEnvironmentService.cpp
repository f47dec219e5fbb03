/*
 * Finds the content ids for whichever challenge is selected, using the challenge's id as the key
 * into environment models that Initialize stored earlier. Both lookups answer nullopt until a
 * model with the wanted id has been stored.
 */
#include "Services/User/ChallengeEnvironmentService.h"

#include <utility>

namespace Drapo::ApplicationLayer::UserServices
{

using Shared::Models::Dressup::Bidirectional::ContentIds;
using Shared::Models::Dressup::Bidirectional::EnvironmentContentModel;

ChallengeEnvironmentService::ChallengeEnvironmentService(
    std::shared_ptr<ISelectedChallengeService> selectedChallengeService)
    : _selectedChallengeService(std::move(selectedChallengeService))
{
}

std::optional<ContentIds> ChallengeEnvironmentService::CurrentChallengeContents() const
{
    const auto challenge = _selectedChallengeService->SelectedChallenge();
    if (challenge == nullptr)
        return std::nullopt;
    auto found = _environmentContentModels.find(challenge->Id);
    if (found == _environmentContentModels.end())
        return std::nullopt;
    return found->second.ContentIds.ToOptional();
}

void ChallengeEnvironmentService::Initialize(std::span<const EnvironmentContentModel> models)
{
    // Models are added or replaced and none is removed: after ids 1 and 2, a call with 2 and 3
    // leaves 1, the new 2, and 3.
    for (const EnvironmentContentModel& model : models)
        _environmentContentModels.insert_or_assign(model.Id, model);
}

std::optional<EnvironmentContentModel> ChallengeEnvironmentService::GetChallengeEnvironmentById(int id) const
{
    auto found = _environmentContentModels.find(id);
    if (found == _environmentContentModels.end())
        return std::nullopt;
    return found->second;
}

} // namespace Drapo::ApplicationLayer::UserServices
