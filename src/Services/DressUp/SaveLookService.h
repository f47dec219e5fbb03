/*
 * Keeps looks under challenge ids, with application storage behind the in-memory map and a stream
 * of ints for those who follow saves. Callers pass a challenge id to Save and to Load, and both
 * work on the same map. The four collaborators are shared and come in through the constructor, in
 * the order in which Inject lists their types.
 */
#pragma once

#include "Api/ChallengeScreen/IChallengeCardsService.h"
#include "Api/DressUp/ISaveLookService.h"
#include "Api/Tutorial/ITutorialService.h"
#include "Framework/Storage/IApplicationStorage.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Rx/Subject.h"
#include "Platform/Text/OrderedMap.h"

#include <memory>

namespace Drapo::DressUpServices
{

// The saved looks in memory, read once from "SavedLooks" when made (a text that is not a saved
// set starts an empty one, with a warning) and written whole at every save.
class SaveLookService final : public ISaveLookService
{
public:
    static constexpr const char* LogTag = "SaveLookService";
    static constexpr const char* SavedLooksKey = "SavedLooks";

    using Interfaces = Platform::DI::Interfaces<ISaveLookService>;
    using Inject = Platform::DI::Constructor<
        std::shared_ptr<ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService>,
        std::shared_ptr<::Framework::Storage::IApplicationStorage>, std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService>,
        std::shared_ptr<Platform::ILogger>>;

    SaveLookService(std::shared_ptr<ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService> challengeCardsService,
                    std::shared_ptr<::Framework::Storage::IApplicationStorage> applicationStorage,
                    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService,
                    std::shared_ptr<Platform::ILogger> logger);

    void Save(int challengeId, const Network::Data::Look& look) override;
    // Subscribers get a read-only view and cannot publish through it. A subject keeps no past
    // values, so a late subscriber misses what was sent before.
    Platform::Rx::Observable<int> Saved() const override { return _saved.AsObservable(); }
    // An empty optional stands for no look to give, so callers must test the result before using
    // it.
    std::optional<SafeLookInfo> Load(int challengeId) const override;
    void DeleteSavedLooks() override;

private:
    // Keeps only the entries of challenges open now.
    void PurgeClosedChallenges();

    Platform::Rx::Subject<int> _saved;
    // Members are built in the order declared, so this map exists before _applicationStorage is
    // set; an initialiser here must not read that member.
    Platform::Text::OrderedMap<int, SafeLookInfo> _savedLooks;
    std::shared_ptr<ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService> _challengeCardsService;
    std::shared_ptr<::Framework::Storage::IApplicationStorage> _applicationStorage;
    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> _tutorialService;
    std::shared_ptr<Platform::ILogger> _logger;
};

} // namespace Drapo::DressUpServices
