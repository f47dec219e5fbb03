#pragma once

#include "Api/Localization/ILocalization.h"
#include "Platform/Core/Disposable.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/RichText.h"
#include "Views/DressUp/Cards/BaseCardView.h"
#include "Views/DressUp/Cards/CardHint.h"

#include <functional>
#include <string>
#include <utility>

namespace Drapo::DressUp::Views::Clothes
{

// The card of a list whose presenter takes the taps: one tap handler at a time (a recycled card
// never carries two), and the passing hint that a locked card shows instead of acting. Main
// thread only.
template <typename T> class SelectorCardView : public BaseCardView<T>
{
public:
    using ItemPtr = typename BaseCardView<T>::ItemPtr;
    static constexpr float HintSeconds = 0.5f;

    Platform::Engine::Ref<PresentationLayer::Views::DressUp::Views::Clothes::CardHint> cardHint;

    // A new handler replaces the old; none removes it.
    void SetClickHandler(std::function<void(const ItemPtr&)> handler)
    {
        auto old = std::exchange(_clickHandler, Platform::Disposable::Empty());
        old.Dispose();
        if (handler)
            _clickHandler = this->Click().Subscribe(std::move(handler));
    }

protected:
    SelectorCardView() = default;

    // The translated "Common/UnlocksAt" with the level, for half a second.
    void ShowUnlockHint(const std::shared_ptr<Api::Localization::ILocalization>& localization, int level)
    {
        auto* hint = cardHint.Get();
        if (hint == nullptr)
            return;
        const std::string message =
            localization ? localization->GetLocalizationWithDefaultParams("Common/UnlocksAt", {std::to_string(level)}) : std::string();
        hint->Show(Platform::Engine::RichText::Escape(message), HintSeconds);
    }

    void OnDestroy() override
    {
        SetClickHandler(nullptr);
        BaseCardView<T>::OnDestroy();
    }

private:
    Platform::Disposable _clickHandler;
};

} // namespace Drapo::DressUp::Views::Clothes
