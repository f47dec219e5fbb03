#include "Views/Tutorial/Microonboarding/RectProvider.h"

#include "Platform/Engine/GameObject.h"

namespace Drapo::PresentationLayer::Views::Tutorial::Microonboarding
{

using Platform::Engine::RectTransform;

RectTransform* RectChildProvider::Rect()
{
    RectTransform* parent = rect.Get();
    if (parent == nullptr)
        return nullptr;
    if (useIndex)
    {
        if (index < parent->ChildCount())
            _child = Platform::Engine::Ref<RectTransform>(dynamic_cast<RectTransform*>(&parent->GetChild(index)));
    }
    else if (RectTransform* kept = _child.Get(); kept == nullptr || kept->GetGameObject().Name() != childName)
    {
        _child = nullptr;
        for (std::size_t i = 0; i < parent->ChildCount(); ++i)
            if (auto* child = dynamic_cast<RectTransform*>(&parent->GetChild(i));
                child != nullptr && child->GetGameObject().Name() == childName)
            {
                _child = Platform::Engine::Ref<RectTransform>(child);
                break;
            }
    }
    RectTransform* child = _child.Get();
    return child != nullptr ? child : parent;
}

} // namespace Drapo::PresentationLayer::Views::Tutorial::Microonboarding
