/*
 * Keeps one saved look per challenge, in memory and in the application storage under a single key.
 * The constructor loads the map; saving reduces a look to its ids, replaces the challenge's entry,
 * drops closed challenges, writes the whole map and then announces the challenge id. Loading reads
 * only the map in memory.
 */
#include "Services/DressUp/SaveLookService.h"

#include "Platform/Text/Json.h"
#include "Platform/Text/JsonException.h"
#include "Services/DressUp/Look.h"

#include <algorithm>

namespace Drapo::DressUpServices
{

SaveLookService::SaveLookService(
    std::shared_ptr<ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService> challengeCardsService,
    std::shared_ptr<::Framework::Storage::IApplicationStorage> applicationStorage,
    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService, std::shared_ptr<Platform::ILogger> logger)
    : _challengeCardsService(std::move(challengeCardsService)), _applicationStorage(std::move(applicationStorage)),
      _tutorialService(std::move(tutorialService)), _logger(std::move(logger))
{
    // Unreadable JSON must not stop the service from being built: the map stays empty and a
    // warning is logged. Other exceptions pass through to the caller.
    try
    {
        if (auto stored = _applicationStorage->LoadValue<Platform::Text::OrderedMap<int, SafeLookInfo>>(SavedLooksKey))
            _savedLooks = std::move(*stored);
    }
    catch (const Platform::Text::JsonException& error)
    {
        _logger->LogWarning(LogTag, std::string("The saved looks could not be read and start empty: ") + error.what());
    }
}

void SaveLookService::Save(int challengeId, const Network::Data::Look& look)
{
    // While the tutorial is available, nothing is stored, purged or announced.
    if (_tutorialService->Available())
        return;
    SafeLookInfo info;
    info.Clothes = look.GetIds();
    info.TuckClothes = std::vector<int>(look.TuckedClothesIds().begin(), look.TuckedClothesIds().end());
    // An empty slot has no id to read, so the field keeps the default of SafeLookInfo.
    if (look.MakeUp() != nullptr)
        info.MakeUp = look.MakeUp()->Id;
    if (look.Hair() != nullptr)
        info.Hair = look.Hair()->Id;
    if (look.SkinTone() != nullptr)
        info.SkinTone = static_cast<int>(look.SkinTone()->Id);
    info.Stickers = look.GetStickersIds();
    info.Tattoos = look.GetTattooIds();
    _savedLooks.Set(challengeId, std::move(info));
    // Runs after the new entry is set and before the write, so the stored map holds open
    // challenges only.
    PurgeClosedChallenges();
    _applicationStorage->Save(SavedLooksKey, _savedLooks);
    _saved.OnNext(challengeId);
}

void SaveLookService::PurgeClosedChallenges()
{
    // The replaying list hands its latest value inside Subscribe; the subscription ends at once.
    std::shared_ptr<const ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService::ChallengeList> open;
    _challengeCardsService->OpenChallenges().Subscribe([&open](const auto& list) { open = list; }).Dispose();
    Platform::Text::OrderedMap<int, SafeLookInfo> kept;
    for (auto& [id, info] : _savedLooks)
    {
        // With looks saved for 3, 5 and 8 and challenges 5, 8 and 9 open, 5 and 8 are kept.
        // Without a list of open challenges, no entry is kept.
        const bool isOpen = open != nullptr && std::ranges::any_of(*open, [id = id](const auto& challenge) {
                                return challenge != nullptr && challenge->Id == id;
                            });
        // The move empties the entry in the old map, which must not be read again before it is
        // replaced below.
        if (isOpen)
            kept.Add(id, std::move(info));
    }
    _savedLooks = std::move(kept);
}

std::optional<SafeLookInfo> SaveLookService::Load(int challengeId) const
{
    // Returns a copy, so the caller's look info stays valid when a later save or delete changes
    // the map.
    if (const auto* info = _savedLooks.TryGetValue(challengeId))
        return *info;
    return std::nullopt;
}

void SaveLookService::DeleteSavedLooks()
{
    // Memory and storage are cleared together; otherwise the next save would write the old looks
    // back.
    _savedLooks.Clear();
    _applicationStorage->Delete(SavedLooksKey);
}

} // namespace Drapo::DressUpServices
