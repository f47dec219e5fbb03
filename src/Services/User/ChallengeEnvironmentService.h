#pragma once

#include "Api/User/IChallengeEnvironmentService.h"
#include "Api/User/ISelectedChallengeService.h"
#include "Platform/DI/Injection.h"

#include <map>
#include <memory>

namespace Drapo::ApplicationLayer::UserServices
{

// The environments by challenge id. Only the tutorial's initialization fills it (with its one
// environment); in a run without the tutorial it stays empty.
class ChallengeEnvironmentService final : public IChallengeEnvironmentService
{
public:
    using Interfaces = Platform::DI::Interfaces<IChallengeEnvironmentService>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<ISelectedChallengeService>>;

    explicit ChallengeEnvironmentService(std::shared_ptr<ISelectedChallengeService> selectedChallengeService);

    std::optional<Shared::Models::Dressup::Bidirectional::ContentIds>
    CurrentChallengeContents() const override;
    void Initialize(
        std::span<const Shared::Models::Dressup::Bidirectional::EnvironmentContentModel> models) override;
    std::optional<Shared::Models::Dressup::Bidirectional::EnvironmentContentModel>
    GetChallengeEnvironmentById(int id) const override;

private:
    std::map<int, Shared::Models::Dressup::Bidirectional::EnvironmentContentModel> _environmentContentModels;
    std::shared_ptr<ISelectedChallengeService> _selectedChallengeService;
};

} // namespace Drapo::ApplicationLayer::UserServices
