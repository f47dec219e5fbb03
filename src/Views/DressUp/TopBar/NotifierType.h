#pragma once

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Sprite.h"

#include <cstdint>
#include <map>
#include <optional>

namespace Drapo::PresentationLayer::Views::DressUp::Views::TopBar
{

// What the currency bar's badge tells of: a daily bonus to collect, a running offer, or nothing.
enum class NotifierType : std::int32_t
{
    Daily = 0,
    Offer = 1,
    None = 2,
};

// One look of the badge.
struct BankNotifierModel
{
    std::optional<Platform::Engine::Sprite> NotifierIconSprite;
    Platform::Engine::Color IconColor = Platform::Engine::Color::White();
    Platform::Engine::Color BackgroundColor = Platform::Engine::Color::White();
    // Sides of the square icon and of the square backing.
    float NotifierIconSize = 0.0f;
    float NotifierBackSize = 0.0f;
    // Whether the badge shows at all.
    bool Active = false;
    int Priority = 0;
};

// The badge's look for each notifier type; a type without an entry shows no badge.
using NotifierPresets = std::map<NotifierType, BankNotifierModel>;

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::TopBar
