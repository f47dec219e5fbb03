#pragma once

#include "Platform/Engine/Template.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Views/DressUp/DressCode/DressCodeViews.h"
#include "Views/DressUp/GlamPoints/GlamPointsView.h"

namespace Drapo::PresentationLayer::Views::DressUp::Views::DressCode
{

// The dress-code and glam indicators of the dress-up scene, made in code.
class DressCodeTemplates
{
public:
    static constexpr float RowHeight = 120.0f;

    // "DressCodeTotal": the pill with "ready/total", blinking while the dress code is incomplete.
    static Platform::Engine::TypedTemplate<::Drapo::DressUp::Views::DressCode::DressCodeTotalView> Total();
    // "DressCodeItem": one condition's row (the pool's "dressCodeItem").
    static Platform::Engine::TypedTemplate<::Drapo::DressUp::Views::DressCode::DressCodeItemView> Item();
    // "DressCodeList": the rows of the conditions, top down.
    static Platform::Engine::TypedTemplate<::Drapo::DressUp::Views::DressCode::DressCodeView> List();
    // "GlamPoints": the glam bar with its "points/requirement" text; a tap on it may explain.
    static Platform::Engine::TypedTemplate<GlamPoints::GlamPointsView> Glam();

    // The total button and the glam bar into the top bar's "DressCodePlace".
    static void Populate(Platform::Engine::Transform& dressCodePlace);
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::DressCode
