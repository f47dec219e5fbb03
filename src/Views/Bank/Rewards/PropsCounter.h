#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Text/EnumTraits.h"

#include <cstdint>

namespace Drapo::PresentationLayer::Views::Bank::Rewards
{

// How a count badge writes its count.
enum class PropsCounterFormat : std::int32_t
{
    // "x3": the count of a gift.
    Gift = 0,
    // "3", and "9+" from 11 on: the count owned.
    Display = 1,
    // "+3": the count to buy.
    Buy = 2,
};

constexpr auto EnumMembers(PropsCounterFormat)
{
    using enum PropsCounterFormat;
    return Platform::Text::Enumeration<PropsCounterFormat>({
        {Gift, "Gift"},
        {Display, "Display"},
        {Buy, "Buy"},
    });
}

// A count badge: the main frame with the count, moved to its single or plural place, and a back
// frame behind it shown for more than one. Every part may be left unset by the template. Main
// thread only.
class PropsCounter : public Platform::Engine::Behaviour
{
public:
    Platform::Engine::Ref<Platform::Engine::Transform> mainFrame;
    Platform::Engine::Ref<Platform::Engine::GameObject> backFrame;
    Platform::Engine::Ref<Platform::Engine::Transform> singlePosition;
    Platform::Engine::Ref<Platform::Engine::Transform> pluralPosition;
    Platform::Engine::Ref<Platform::Engine::Label> propsAmount;

    void Set(PropsCounterFormat format, int count);

    // The badge's text of `count`.
    static std::string Text(PropsCounterFormat format, int count);
};

} // namespace Drapo::PresentationLayer::Views::Bank::Rewards
