/*
 * Stores sizes, a priority and an ignore flag set by hand, and marks the layout for rebuild only
 * when a value differs from the stored one, so repeating a setting costs no layout pass.
 */
#include "Platform/Engine/UI/LayoutElement.h"

#include "Platform/Engine/UI/LayoutRebuilder.h"
#include "Platform/Engine/UI/RectTransform.h"

namespace Platform::Engine
{

void LayoutElement::SetIgnoreLayout(bool value)
{
    if (_ignoreLayout == value)
        return;
    _ignoreLayout = value;
    SetDirty();
}

void LayoutElement::SetLayoutPriority(int value)
{
    if (_layoutPriority == value)
        return;
    _layoutPriority = value;
    SetDirty();
}

void LayoutElement::Set(float& field, float value)
{
    if (field == value)
        return;
    field = value;
    SetDirty();
}

void LayoutElement::SetDirty()
{
    LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

} // namespace Platform::Engine
