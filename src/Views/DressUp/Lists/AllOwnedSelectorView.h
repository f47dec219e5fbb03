#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Color.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/ScrollRect.h"
#include "Platform/Rx/Subject.h"

namespace Drapo::DressUp::Views::BottomBar
{

// A header button of a list: it raises `Click` when tapped and is highlighted or not.
class SnapHeader : public Platform::Engine::Behaviour
{
public:
    Platform::Engine::Ref<Platform::Engine::Button> button;

    Platform::Rx::Observable<Platform::Unit> Click() const { return _click.AsObservable(); }
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;

protected:
    void Start() override
    {
        // The listener ends with the header, which its button never outlives.
        if (auto* live = button.Get())
            live->OnClick().AddListener([this] { OnButtonClick(); }).AddTo(*this);
    }
    virtual void OnButtonClick() { _click.OnNext(Platform::Unit{}); }

private:
    Platform::Rx::Subject<Platform::Unit> _click;
};

// A header tinted `activeColor` while highlighted, `disabledColor` otherwise.
class AllOwnedHeader final : public SnapHeader
{
public:
    Platform::Engine::Ref<Platform::Engine::Image> image;
    Platform::Engine::Color activeColor{0.0f, 0.0f, 0.0f, 1.0f};
    Platform::Engine::Color disabledColor{0.0f, 0.0f, 0.0f, 1.0f};

    void Activate() override { Tint(activeColor); }
    void Deactivate() override { Tint(disabledColor); }

private:
    void Tint(const Platform::Engine::Color& color)
    {
        if (auto* live = image.Get())
            live->SetColor(color);
    }
};

// The highlight of a list's owned/shop header, following the scroll position: the owned header
// while the list stands above the shop section's start (`availableOffset`, a vertical position,
// 1 at the top), the all header at or below it. An offset above 1 (a list shorter than its
// viewport) highlights the owned header at every scroll event. Starts on the all header.
class AllOwnedSelectorView final : public Platform::Engine::Behaviour
{
public:
    Platform::Engine::Ref<AllOwnedHeader> allHeader;
    Platform::Engine::Ref<AllOwnedHeader> ownedHeader;
    Platform::Engine::Ref<Platform::Engine::ScrollRect> scrollRect;

    void SetUpModel(float availableOffset) { _availableOffset = availableOffset; }
    float AvailableOffset() const { return _availableOffset; }
    bool OwnedHighlighted() const { return _available; }

    void OnScroll(Platform::Engine::Vector2 position)
    {
        const float vertical = position.y < 0.0f ? 0.0f : (position.y > 1.0f ? 1.0f : position.y);
        if ((!_available && vertical > _availableOffset) || _availableOffset > 1.0f)
        {
            _available = true;
            Apply(ownedHeader, allHeader);
        }
        else if (_available && vertical <= _availableOffset)
        {
            _available = false;
            Apply(allHeader, ownedHeader);
        }
    }

protected:
    void Start() override
    {
        Apply(allHeader, ownedHeader);
        // The listener ends with the view, which its scroll area never outlives.
        if (auto* scroll = scrollRect.Get())
            scroll->OnValueChanged().AddListener([this](Platform::Engine::Vector2 position) { OnScroll(position); }).AddTo(*this);
    }

private:
    static void Apply(const Platform::Engine::Ref<AllOwnedHeader>& active, const Platform::Engine::Ref<AllOwnedHeader>& inactive)
    {
        if (auto* live = inactive.Get())
            live->Deactivate();
        if (auto* live = active.Get())
            live->Activate();
    }

    float _availableOffset = 0.0f;
    bool _available = false;
};

} // namespace Drapo::DressUp::Views::BottomBar
