#pragma once

#include "Platform/Engine/UI/ILayoutController.h"
#include "Platform/Engine/UI/ILayoutElement.h"
#include "Platform/Engine/UI/UIBehaviour.h"

namespace Platform::Engine
{

// Sizes set by hand for the layout group above: each value is "not set" (−1) until given, and
// then overrides the other elements of the object (priority 1). `IgnoreLayout` takes the object
// out of its parent group's layout altogether. Every change marks the layout for rebuild.
class LayoutElement final : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer
{
public:
    static constexpr float Unset = -1.0f;

    bool IgnoreLayout() const override { return _ignoreLayout; }
    void SetIgnoreLayout(bool value);

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float MinWidth() const override { return _minWidth; }
    void SetMinWidth(float value) { Set(_minWidth, value); }
    float MinHeight() const override { return _minHeight; }
    void SetMinHeight(float value) { Set(_minHeight, value); }
    float PreferredWidth() const override { return _preferredWidth; }
    void SetPreferredWidth(float value) { Set(_preferredWidth, value); }
    float PreferredHeight() const override { return _preferredHeight; }
    void SetPreferredHeight(float value) { Set(_preferredHeight, value); }
    float FlexibleWidth() const override { return _flexibleWidth; }
    void SetFlexibleWidth(float value) { Set(_flexibleWidth, value); }
    float FlexibleHeight() const override { return _flexibleHeight; }
    void SetFlexibleHeight(float value) { Set(_flexibleHeight, value); }
    int LayoutPriority() const override { return _layoutPriority; }
    void SetLayoutPriority(int value);

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void OnTransformParentChanged() override { SetDirty(); }

private:
    void Set(float& field, float value);
    void SetDirty();

    bool _ignoreLayout = false;
    float _minWidth = Unset;
    float _minHeight = Unset;
    float _preferredWidth = Unset;
    float _preferredHeight = Unset;
    float _flexibleWidth = Unset;
    float _flexibleHeight = Unset;
    int _layoutPriority = 1;
};

} // namespace Platform::Engine
