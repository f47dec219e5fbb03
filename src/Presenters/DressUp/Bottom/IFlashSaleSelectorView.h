#pragma once

#include <string>

namespace Drapo::PresentationLayer::Presenters::DressUp::Bottom
{

// The bar's flash-sale entry: shown exactly while a flash sale runs, with the sale's caption.
class IFlashSaleSelectorView
{
public:
    virtual ~IFlashSaleSelectorView() = default;

    virtual void SetActive(bool isActive) = 0;
    virtual void SetLocalization(const std::string& localizedText) = 0;
};

} // namespace Drapo::PresentationLayer::Presenters::DressUp::Bottom
