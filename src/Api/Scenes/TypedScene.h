#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Drapo::ApplicationLayer::Scenes
{

// The game's scenes. The engine scene of a value is named exactly as the value.
enum class TypedScene : std::int32_t
{
    Root = 0, // the root scene of the composition root; also the current scene when no other is
    Challenges = 1,
    DressUp = 2,
    Voting = 3,
    Profile = 4,
    StarPass = 5,
    TutorialScene = 6,
};

// The value's name ("Root", "Challenges", ...); the number as text for a value outside the list.
inline std::string TypedSceneName(TypedScene scene)
{
    switch (scene)
    {
    case TypedScene::Root:
        return "Root";
    case TypedScene::Challenges:
        return "Challenges";
    case TypedScene::DressUp:
        return "DressUp";
    case TypedScene::Voting:
        return "Voting";
    case TypedScene::Profile:
        return "Profile";
    case TypedScene::StarPass:
        return "StarPass";
    case TypedScene::TutorialScene:
        return "TutorialScene";
    }
    return std::to_string(static_cast<std::int32_t>(scene));
}

} // namespace Drapo::ApplicationLayer::Scenes
