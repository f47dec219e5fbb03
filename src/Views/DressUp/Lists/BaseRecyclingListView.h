#pragma once

#include "Framework/RecyclingList/RecyclingListView.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Instantiator.h"
#include "Platform/Engine/Template.h"
#include "Platform/Engine/Tweens/Tweens.h"

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
{

// The recycling list of a dress-up list: its rows are made from `childTemplate` through the
// container (every card receives its services), and `ScrollToRow` animates, never over more than
// about `ScrollDistance` rows (a farther row is first reached by a jump). One scroll tween runs at
// a time. Main thread only.
template <typename T> class BaseRecyclingListView : public ::RecyclingList::RecyclingListView<T>
{
public:
    static constexpr int ScrollDistance = 8;
    static constexpr float DefaultScrollSeconds = 0.5f;

    Platform::Engine::TypedTemplate<T> childTemplate;

    void Construct(Platform::DI::DiContainer& container) { _container = &container; }
    using InjectMethod = Platform::DI::Method<&BaseRecyclingListView::Construct>;

    void ScrollToRow(int row) override { ScrollToRow(row, DefaultScrollSeconds); }
    // The content's height again, after a change of the padding below the rows.
    void RecomputeContentHeight() { this->UpdateContentHeight(); }

    void ScrollToRow(int row, float duration)
    {
        const float target = this->GetRowScrollPosition(row, -0.01f);
        const int current = this->GetCurrentRowNumberOnScrollPosition(this->VerticalNormalizedPosition());
        if (row - current > ScrollDistance)
            this->SetVerticalNormalizedPosition(this->GetRowScrollPosition(row - ScrollDistance, 0.0f));
        else if (row - current < -ScrollDistance)
            this->SetVerticalNormalizedPosition(this->GetRowScrollPosition(row + ScrollDistance, 0.0f));
        StopScroll();
        Platform::Engine::Ref<BaseRecyclingListView> self(*this);
        Platform::Engine::Tweens::To<float>([self] { return self ? self->VerticalNormalizedPosition() : 0.0f; },
                                            [self](float position)
                                            {
                                                if (auto* live = self.Get())
                                                    live->SetVerticalNormalizedPosition(position);
                                            },
                                            target, duration)
            .SetTarget(this);
    }

protected:
    T& InstantiateChildItem() override
    {
        if (_container == nullptr || !childTemplate)
            throw Platform::InvalidOperationException(this->Name() + ": the list has no card template or container");
        return Platform::Engine::Instantiator(*_container).InstantiateTemplateForComponent(childTemplate, nullptr);
    }

    void OnDestroy() override
    {
        StopScroll();
        ::RecyclingList::RecyclingListView<T>::OnDestroy();
    }

private:
    void StopScroll() { Platform::Engine::Tweens::Kill(this); }

    Platform::DI::DiContainer* _container = nullptr;
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
