#pragma once

#include "Platform/Engine/UI/HorizontalOrVerticalLayoutGroup.h"

namespace Drapo::PresentationLayer::Views
{

// A vertical layout whose laid-out children are tilted by 15 degrees after every layout pass;
// with a footer (the default) the first child stays upright.
class AngleLayoutGroup : public Platform::Engine::VerticalLayoutGroup
{
public:
    static constexpr float TiltDegrees = 15.0f;

    bool IsContainFooter() const { return _isContainFooter; }
    void SetIsContainFooter(bool value) { _isContainFooter = value; }

protected:
    void OnChildrenLaidOut() override;

private:
    bool _isContainFooter = true;
};

} // namespace Drapo::PresentationLayer::Views
