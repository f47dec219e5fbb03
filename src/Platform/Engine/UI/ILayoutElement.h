#pragma once

namespace Platform::Engine
{

// What a component says about the size its object would like in a layout: minimum, preferred
// and flexible (share of the leftover space) sizes per axis, and a priority. A value below 0 means
// "no opinion". Among the elements of one object the highest priority with an opinion wins, and
// among equal priorities the largest value (LayoutUtility). The calculate calls run bottom-up
// before the values are read: the horizontal one, then, once widths are set, the vertical one.
class ILayoutElement
{
public:
    virtual ~ILayoutElement() = default;

    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual float MinWidth() const = 0;
    virtual float PreferredWidth() const = 0;
    virtual float FlexibleWidth() const = 0;
    virtual float MinHeight() const = 0;
    virtual float PreferredHeight() const = 0;
    virtual float FlexibleHeight() const = 0;
    virtual int LayoutPriority() const = 0;
};

} // namespace Platform::Engine
