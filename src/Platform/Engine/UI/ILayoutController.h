#pragma once

namespace Platform::Engine
{

// A component that sets rectangles during a layout pass, top-down: the horizontal call for the
// whole tree, then the vertical one. A layout group sets its children's rectangles; a
// self-controller (a fitter) sets its own, before the groups of its object run.
class ILayoutController
{
public:
    virtual ~ILayoutController() = default;

    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// A controller of its children's rectangles.
class ILayoutGroup : public ILayoutController
{
};

// A controller of its own rectangle.
class ILayoutSelfController : public ILayoutController
{
};

// A component that can take its object out of its parent's layout.
class ILayoutIgnorer
{
public:
    virtual ~ILayoutIgnorer() = default;

    virtual bool IgnoreLayout() const = 0;
};

} // namespace Platform::Engine
