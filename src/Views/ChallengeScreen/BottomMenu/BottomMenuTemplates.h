#pragma once

#include "Platform/Engine/Template.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Views/ChallengeScreen/BottomMenu/BottomMenuItemView.h"

#include <memory>

namespace Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu
{

class BottomMenuView;

// The bottom menu built in code: the pooled button (the pool's "bottomMenuItem"), the six states'
// styles with icons drawn in code, and the menu bar at the foot of a screen.
class BottomMenuTemplates
{
public:
    static constexpr float BarHeight = 200.0f;

    static Platform::Engine::TypedTemplate<BottomMenuItemView> Item();
    static std::shared_ptr<const BottomMenuStyleDictionary> Styles();
    // The bar "BottomMenu" at the bottom of `screen`, its buttons' row "Items".
    static BottomMenuView& AddMenu(Platform::Engine::RectTransform& screen);
};

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu
