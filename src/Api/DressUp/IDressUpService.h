#pragma once

#include "Api/DressUp/ITuckService.h"
#include "Api/DressUp/IWearingService.h"
#include "Api/LifeCycle/IAppFocusListener.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/HairModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/MakeupModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/ShortClothesModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/SkinToneResponse.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/StickerModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/TattooModel.h"
#include "Platform/Rx/Observable.h"

#include <memory>

namespace Network::Data
{
class Look; // Services/DressUp/Look.h
}

namespace Drapo::DressUpServices
{

// The look being edited in the dress-up scene and the own-profile editor, with every wear rule
// (replacement within a sub-category, conflicting sub-categories, one sticker and one tattoo per
// body location, tucking, hidden items the player does not own) and undo and redo over frames,
// each a private copy of the look.
//
// Order of events: an edit changes the look, announces every item it put on or took off on the
// item-update bus (by id, inside the call), saves a frame, then raises `LookModelsUpdated` and
// `ShowUndo`, `ShowRedo`. Every edit needs a prepared look (`PrepareNewLook`). The look is shared,
// not copied: `PrepareNewLook` edits the very object it is given. Main thread only.
class IDressUpService : public ITuckService,
                        public IWearingService<Shared::Models::Dressup::Bidirectional::HairModel>,
                        public IWearingService<Shared::Models::Dressup::Bidirectional::MakeupModel>,
                        public IWearingService<Shared::Models::Dressup::Bidirectional::ShortClothesModel>,
                        public IWearingService<Shared::Models::Dressup::Bidirectional::SkinToneResponse>,
                        public IWearingService<Shared::Models::Dressup::Bidirectional::StickerModel>,
                        public IWearingService<Shared::Models::Dressup::Bidirectional::TattooModel>,
                        public Api::LifeCycle::IAppFocusListener
{
public:
    using LookPtr = std::shared_ptr<Network::Data::Look>;

    using IWearingService<Shared::Models::Dressup::Bidirectional::HairModel>::Wear;
    using IWearingService<Shared::Models::Dressup::Bidirectional::HairModel>::IsWearingNow;
    using IWearingService<Shared::Models::Dressup::Bidirectional::MakeupModel>::Wear;
    using IWearingService<Shared::Models::Dressup::Bidirectional::MakeupModel>::IsWearingNow;
    using IWearingService<Shared::Models::Dressup::Bidirectional::ShortClothesModel>::Wear;
    using IWearingService<Shared::Models::Dressup::Bidirectional::ShortClothesModel>::IsWearingNow;
    using IWearingService<Shared::Models::Dressup::Bidirectional::SkinToneResponse>::Wear;
    using IWearingService<Shared::Models::Dressup::Bidirectional::SkinToneResponse>::IsWearingNow;
    using IWearingService<Shared::Models::Dressup::Bidirectional::StickerModel>::Wear;
    using IWearingService<Shared::Models::Dressup::Bidirectional::StickerModel>::IsWearingNow;
    using IWearingService<Shared::Models::Dressup::Bidirectional::TattooModel>::Wear;
    using IWearingService<Shared::Models::Dressup::Bidirectional::TattooModel>::IsWearingNow;

    // The current look changed (after each frame and each step).
    virtual Platform::Rx::Observable<LookPtr> LookModelsUpdated() const = 0;
    // The model finished drawing the current look.
    virtual Platform::Rx::Observable<LookPtr> LookImagesUpdated() const = 0;
    // Drawing the current look was given up.
    virtual Platform::Rx::Observable<LookPtr> LookImagesUpdateAborted() const = 0;
    virtual Platform::Rx::Observable<bool> ShowRedo() const = 0;
    virtual Platform::Rx::Observable<bool> ShowUndo() const = 0;

    // Starts editing `oldLook` itself: the frames start again from it.
    virtual void PrepareNewLook(LookPtr oldLook) = 0;
    // None before the first `PrepareNewLook`; it stays after the scene closes.
    virtual LookPtr CurrentLook() const = 0;
    // Kept for the model presenter; this service never reads it.
    virtual bool IsFirstLoad() const = 0;
    virtual void SetIsFirstLoad(bool value) = 0;
    // -1 undo, +1 redo, the smallest integer back to the first frame; the index stops at the ends.
    virtual void GoToStep(int step) = 0;
    // Takes every clothes item off (stickers, tattoos, make-up, hair and skin tone stay).
    virtual void RemoveAllItems() = 0;
    // Empties the item's sub-category; no frame.
    virtual void Remove(const Shared::Models::Dressup::Bidirectional::ShortClothesModel& clothes) = 0;
    // Told by the model renderer when the current look is drawn (true) or the drawing was given up.
    virtual void InvokeLookLoadCompletion(bool success) = 0;
    virtual void UpdateStoryButtonsAvailability() = 0;
    // Takes out the hidden clothes, stickers and tattoos the player does not own; notifies nothing.
    virtual void RemoveHiddenItems(Network::Data::Look& look) = 0;
    // Saves the current look for the selected challenge on the device (not during the tutorial).
    virtual void SaveCurrentLook() = 0;
};

} // namespace Drapo::DressUpServices
