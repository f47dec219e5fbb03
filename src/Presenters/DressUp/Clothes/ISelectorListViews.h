#pragma once

#include "Drapo/Shared/Models/Dressup/Bidirectional/HairGroupModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/HairModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/MakeupModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/SkinToneResponse.h"
#include "Presenters/DressUp/Clothes/IBaseItemsView.h"

namespace Drapo::PresentationLayer::Presenters::DressUp::Clothes
{

// The hair styles' list: owned styles first; every card re-checks its lock on `UpdateAll`.
class IHairGroupBlockView : public IBaseItemsView<Shared::Models::Dressup::Bidirectional::HairGroupModel>
{
public:
    virtual void UpdateAll() = 0;
    virtual void SetOwnedIndex(int itemsOwnedCount) = 0;
};

// The colours of one hair style.
class IHairColorView : public IBaseItemsView<Shared::Models::Dressup::Bidirectional::HairModel>
{
};

// The make-ups: owned first.
class IMakeUpBlockView : public IBaseItemsView<Shared::Models::Dressup::Bidirectional::MakeupModel>
{
public:
    virtual void SetOwnedIndex(int itemsOwnedCount) = 0;
};

// The skin tones.
class ISkinView : public IBaseItemsView<Shared::Models::Dressup::Bidirectional::SkinToneResponse>
{
};

} // namespace Drapo::PresentationLayer::Presenters::DressUp::Clothes
