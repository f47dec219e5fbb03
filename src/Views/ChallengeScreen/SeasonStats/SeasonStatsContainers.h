#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Label.h"

#include <optional>
#include <string>

namespace Drapo::PresentationLayer::Views::ChallengeScreen::SeasonStats
{

// The three blocks of the season statistics. `Setup` shows the block and writes its texts: the
// digits of the looks and stars texts in bold, the score with one decimal and a point.

class LooksStatsContainer final : public Platform::Engine::Behaviour
{
public:
    Platform::Engine::Ref<Platform::Engine::Label> looksPerSeason;

    void Setup(const std::string& looks);
};

class LooksAndStarsContainer final : public Platform::Engine::Behaviour
{
public:
    Platform::Engine::Ref<Platform::Engine::Label> looksPerSeason;
    Platform::Engine::Ref<Platform::Engine::Label> starsPerSeason;

    void Setup(const std::string& looks, const std::string& stars);
};

class AllStatsContainer final : public Platform::Engine::Behaviour
{
public:
    Platform::Engine::Ref<Platform::Engine::Label> looksPerSeason;
    Platform::Engine::Ref<Platform::Engine::Label> starsPerSeason;
    Platform::Engine::Ref<Platform::Engine::Label> userScore;

    void Setup(const std::string& looks, const std::string& stars, std::optional<double> score);
};

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::SeasonStats
