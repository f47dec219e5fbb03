#pragma once

#include "Platform/Engine/Template.h"
#include "Views/Levels/LevelUpDialog.h"

namespace Drapo::PresentationLayer::Views::Levels
{

// The level dialogs' templates, made in code.
class LevelDialogTemplates
{
public:
    static constexpr float LevelTweenSeconds = 0.3f;
    static constexpr float CollectTweenSeconds = 0.15f;

    // A full-screen backdrop with the header, the level in a badge ringed by sparkles, the gift
    // grid under it and the collect button at the bottom, the close button top right.
    static Platform::Engine::TypedTemplate<LevelUpDialog> LevelUp();
};

} // namespace Drapo::PresentationLayer::Views::Levels
