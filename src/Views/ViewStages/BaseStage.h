#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Views/ViewStages/ViewStage.h"

#include <optional>

namespace Drapo::PresentationLayer::Views::ViewStages
{

// A stage of a staged view: it subscribes to its controls once its show has played, unsubscribes
// before its hide plays, and once the hide has played gives up the wait for the player's choice
// that it set in `InputCompletionSource` (the waiter receives the cancellation). Collect and Load
// leave both alone.
template <typename TInput> class BaseStage : public Platform::Engine::Behaviour, public IViewStageListener
{
public:
    void Before(ViewStage viewStage) override
    {
        if (viewStage == ViewStage::Hide)
            Unsubscribe();
    }

    void After(ViewStage viewStage) override
    {
        if (viewStage == ViewStage::Show)
            Subscribe();
        else if (viewStage == ViewStage::Hide && InputCompletionSource)
            InputCompletionSource->TrySetCanceled();
    }

protected:
    BaseStage() = default;

    virtual void Subscribe() {}
    virtual void Unsubscribe() {}

    std::optional<Platform::TaskCompletionSource<TInput>> InputCompletionSource;
};

} // namespace Drapo::PresentationLayer::Views::ViewStages
