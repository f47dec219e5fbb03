#pragma once

#include "Api/ChallengeScreen/IScroller.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Tweens/Tweener.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/ScrollRect.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Rx/Subject.h"

#include <memory>
#include <utility>
#include <vector>

namespace Drapo::PresentationLayer::Views::ChallengeScreen
{

using ScrollZones = ::Sources::Drapo::PresentationLayer::Views::ChallengeScreen::Scroll::ScrollZones;

// The dividers of the scroll content, each at the top of a zone, with the zone below it, in the
// order they were set (a divider set again keeps its place and takes the new zone).
class ScrollDividerDictionary final
{
public:
    using Entry = std::pair<Platform::Engine::Ref<Platform::Engine::Transform>, ScrollZones>;

    void Set(Platform::Engine::Ref<Platform::Engine::Transform> divider, ScrollZones zone)
    {
        for (auto& entry : _entries)
            if (entry.first == divider)
            {
                entry.second = zone;
                return;
            }
        _entries.emplace_back(std::move(divider), zone);
    }
    bool empty() const { return _entries.empty(); }
    std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
};

// The home screen's scroll area. On every move of the scroll area it tells which zone is in view:
// the zone of the highest divider once that divider has risen past the bottom edge of the visible
// area, else the default zone. It scrolls to the top (the way home from another screen) and to a
// point (the results notifier's tap), each over `Duration`; the two exclude each other. Main
// thread only.
class ScrollerView final : public Platform::Engine::Behaviour,
                           public ::Sources::Drapo::PresentationLayer::Views::ChallengeScreen::Scroll::IScroller
{
public:
    static constexpr float ScrollPos = 1.0f;
    static constexpr float Duration = 1.0f;

    Platform::Engine::Ref<Platform::Engine::ScrollRect> scrollRect;
    Platform::Engine::Ref<Platform::Engine::CanvasGroup> canvasGroup;
    ScrollDividerDictionary scrollDividerZones;
    float scrollSensitivity = 50.0f;

    void Construct(std::shared_ptr<Platform::ILogger> logger);
    using InjectMethod = Platform::DI::Method<&ScrollerView::Construct>;

    bool Busy() const override { return _busy; }
    Platform::Rx::Observable<ScrollZones> ScrollZoneChanged() const override { return _scrollZoneChanged.AsObservable(); }
    ScrollZones CurrentZone() const override { return _currentZone; }
    Platform::Task<> ScrollToTop() override;
    Platform::Task<> ScrollToPoint(Platform::Engine::Vector2 position, Platform::Engine::Vector2 offset) override;
    Platform::Engine::Transform& GetTransform() const override { return Component::GetTransform(); }

    // The bottom edge of the visible area in the scroll area's own coordinates.
    Platform::Engine::Vector3 ScreenBottomPosition() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateZone();
    static Platform::Task<> RunScrollToTop(Platform::Engine::Ref<ScrollerView> self);
    static Platform::Task<> RunScrollToPoint(Platform::Engine::Ref<ScrollerView> self, Platform::Engine::Vector2 position,
                                             Platform::Engine::Vector2 offset);

    bool _busy = false;
    ScrollZones _currentZone = ScrollZones::Default;
    Platform::Rx::Subject<ScrollZones> _scrollZoneChanged;
    std::shared_ptr<Platform::ILogger> _logger;
    Platform::Engine::Tweener<float> _scrollToTop;
    Platform::Engine::Tweener<Platform::Engine::Vector2> _scrollToPoint;
};

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen
