#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Tweens/Tweener.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Tasks/Task.h"

// A horizontal pager: the component's own rectangle is the moving content, whose children are
// pages laid side by side one content width apart. Pinning moves the content to a page over
// `pinSpeed` seconds per page of travel; a pin while pinning does nothing. The callers check the
// page range. `IsPinning` is cleared however the move ends (completed, killed, failed, or the
// pager destroyed).
class HorizontalScroll : public Platform::Engine::Behaviour
{
public:
    float pinSpeed = 0.5f;

    int PinnedPage() const { return _pinnedPage; }
    bool IsPinning() const { return _isPinning; }

    // Content back at (0, 0), page 0, every child (inactive ones too) placed at its page.
    void UpdateChildrenPositions();
    Platform::Task<> PinToNext();
    Platform::Task<> PinToPrevious();
    // True when there is no next page, or it is not active in the hierarchy.
    bool NextIsEmpty() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Task<> PinToChild(int page);
    static Platform::Task<> AwaitPin(Platform::Engine::Tween move,
                                     Platform::Engine::Ref<HorizontalScroll> self);

    Platform::Engine::RectTransform* _rectTransform = nullptr;
    int _pinnedPage = 0;
    Platform::Engine::Tweener<Platform::Engine::Vector2> _pinTween;
    float _localInterval = 0.0f;
    bool _isPinning = false;
};
