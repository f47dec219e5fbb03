/*
 * Holds the look being edited, a history of frames with a position in it, and the flags that go
 * with them, and publishes changes through five subjects. A caller hands in a look with
 * `PrepareNewLook`, changes it with the edit methods and follows the result through the
 * observables. The getters written out here answer from stored fields and work nothing out at the
 * call. The collaborators all come in through the constructor.
 */
#pragma once

#include "Api/Cache/ICacheService.h"
#include "Api/DressUp/IDressUpService.h"
#include "Api/DressUp/IItemUpdateNotifier.h"
#include "Api/DressUp/ISaveLookService.h"
#include "Api/DressUp/IUserClothesService.h"
#include "Api/Profile/IProfileService.h"
#include "Api/Tutorial/ITutorialService.h"
#include "Api/User/ISelectedChallengeService.h"
#include "Api/User/IUserStickersService.h"
#include "Api/User/IUserTattoosService.h"
#include "Drapo/Shared/Models/Looks/NotTransferred/CategoryType.h"
#include "Platform/DI/Injection.h"
#include "Platform/Rx/Subject.h"
#include "Services/DressUp/Look.h"

#include <memory>
#include <set>
#include <vector>

namespace Drapo::DressUpServices
{

// Frames are copies of the look's containers (the records are shared), one per edit, kept
// until the next `PrepareNewLook`. An edit while no look is prepared does nothing.
class DressUpService final : public IDressUpService
{
public:
    using Interfaces = Platform::DI::Interfaces<IDressUpService, Api::LifeCycle::IAppFocusListener>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<IItemUpdateNotifier>, std::shared_ptr<IUserClothesService>,
                                             std::shared_ptr<ApplicationLayer::UserServices::IUserStickersService>,
                                             std::shared_ptr<ApplicationLayer::UserServices::IUserTattoosService>,
                                             std::shared_ptr<ApplicationLayer::Cache::ICacheService>,
                                             std::shared_ptr<ApplicationLayer::Profile::IProfileService>,
                                             std::shared_ptr<ISaveLookService>,
                                             std::shared_ptr<ApplicationLayer::UserServices::ISelectedChallengeService>,
                                             std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService>>;

    // The parameters repeat the types of the `Inject` list in the same order. A new dependency has
    // to go into both at the same place, and into a field below.
    DressUpService(std::shared_ptr<IItemUpdateNotifier> itemUpdateNotifier,
                   std::shared_ptr<IUserClothesService> userClothesService,
                   std::shared_ptr<ApplicationLayer::UserServices::IUserStickersService> userStickersService,
                   std::shared_ptr<ApplicationLayer::UserServices::IUserTattoosService> userTattoosService,
                   std::shared_ptr<ApplicationLayer::Cache::ICacheService> cacheService,
                   std::shared_ptr<ApplicationLayer::Profile::IProfileService> profileService,
                   std::shared_ptr<ISaveLookService> saveLookService,
                   std::shared_ptr<ApplicationLayer::UserServices::ISelectedChallengeService> selectedChallengeService,
                   std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService);

    // Subscribers get just the observable side. The subjects stay private, so nobody outside this
    // class can push a value into them.
    Platform::Rx::Observable<LookPtr> LookModelsUpdated() const override { return _lookModelsUpdated.AsObservable(); }
    Platform::Rx::Observable<LookPtr> LookImagesUpdated() const override { return _lookImagesUpdated.AsObservable(); }
    // An abort has a stream of its own and is not a special value on the images stream, so a
    // listener that waits for pictures has to subscribe to both to learn of either ending.
    Platform::Rx::Observable<LookPtr> LookImagesUpdateAborted() const override
    {
        return _lookImagesUpdateAborted.AsObservable();
    }
    Platform::Rx::Observable<bool> ShowRedo() const override { return _showRedo.AsObservable(); }
    Platform::Rx::Observable<bool> ShowUndo() const override { return _showUndo.AsObservable(); }

    // Has to come before the edits. The frames of the previous look end here, so stepping through
    // the history cannot cross from one look into another.
    void PrepareNewLook(LookPtr oldLook) override;
    // Hands out the stored pointer and not a copy of the look, so the caller sees the very object
    // that is being edited. Until a look is set the pointer has its default value.
    LookPtr CurrentLook() const override { return _currentLook; }
    bool IsFirstLoad() const override { return _isFirstLoad; }
    // The flag starts as true and this setter is open to callers, so the service alone does not
    // decide when the first load is over.
    void SetIsFirstLoad(bool value) override { _isFirstLoad = value; }
    void GoToStep(int step) override;
    void RemoveAllItems() override;
    void Remove(const Shared::Models::Dressup::Bidirectional::ShortClothesModel& clothes) override;
    void InvokeLookLoadCompletion(bool success) override;
    void UpdateStoryButtonsAvailability() override;
    // Takes the look by non-const reference: it is the caller's object that gets changed, and it
    // need not be the current look.
    void RemoveHiddenItems(Network::Data::Look& look) override;
    void SaveCurrentLook() override;
    void SetTuckState(bool tucked) override;
    // Gives the flag as it was last stored, false at the start. It does not look at the clothes at
    // the moment of the call.
    bool TuckAvailable() const override { return _tuckAvailable; }

    // Each `Wear` takes a shared pointer to a const record, so the look and its frames can hold
    // one record together and none of them can change it through that pointer. The `IsWearingNow`
    // questions are const and need just a reference.
    void Wear(std::shared_ptr<const Shared::Models::Dressup::Bidirectional::HairModel> hair) override;
    bool IsWearingNow(const Shared::Models::Dressup::Bidirectional::HairModel& hair) const override;
    void Wear(std::shared_ptr<const Shared::Models::Dressup::Bidirectional::MakeupModel> makeup) override;
    bool IsWearingNow(const Shared::Models::Dressup::Bidirectional::MakeupModel& makeup) const override;
    void Wear(std::shared_ptr<const Shared::Models::Dressup::Bidirectional::ShortClothesModel> clothes) override;
    bool IsWearingNow(const Shared::Models::Dressup::Bidirectional::ShortClothesModel& clothes) const override;
    void Wear(std::shared_ptr<const Shared::Models::Dressup::Bidirectional::SkinToneResponse> model) override;
    bool IsWearingNow(const Shared::Models::Dressup::Bidirectional::SkinToneResponse& model) const override;
    void Wear(std::shared_ptr<const Shared::Models::Dressup::Bidirectional::StickerModel> model) override;
    bool IsWearingNow(const Shared::Models::Dressup::Bidirectional::StickerModel& model) const override;
    void Wear(std::shared_ptr<const Shared::Models::Dressup::Bidirectional::TattooModel> model) override;
    bool IsWearingNow(const Shared::Models::Dressup::Bidirectional::TattooModel& model) const override;

    // The class has `IDressUpService` as its one direct base, so this override reaches the focus
    // callback through it. The listener interface still stands in `Interfaces`, which is what gets
    // it bound in the container.
    void OnFocusChanged(bool isInFocus) override;

private:
    using CategoryType = Shared::Models::Looks::NotTransferred::CategoryType;

    // Asks about a group of categories in one call, in the form of the two tuck sets below: tops
    // are one category, bottoms are three.
    bool Worn(const std::set<CategoryType>& categories) const;
    void TuckCheck();
    void SaveFrame();
    void UpdateViews();
    void NotifyLook(const Network::Data::Look& look);

    bool _tuckAvailable = false;
    Platform::Rx::Subject<LookPtr> _lookModelsUpdated;
    Platform::Rx::Subject<LookPtr> _lookImagesUpdated;
    Platform::Rx::Subject<LookPtr> _lookImagesUpdateAborted;
    Platform::Rx::Subject<bool> _showRedo;
    Platform::Rx::Subject<bool> _showUndo;
    LookPtr _currentLook;
    bool _isFirstLoad = true;
    // Frames are held by value and not as `LookPtr`, so a later change to the containers of the
    // current look leaves the stored ones as they were. Ten edits add ten sets of containers, but
    // a dress worn through all of them is still one record.
    std::vector<Network::Data::Look> _frames;
    // Here -1 stands for no frame, as no element has that index. The type is signed while
    // `_frames.size()` is unsigned: in a direct comparison -1 turns into a huge number, so cast
    // the size to int first.
    int _currentIndex = -1;
    // The const sets are filled once per object and also rule out assigning one service to
    // another.
    const std::set<CategoryType> _topTuckCategories{CategoryType::Tops};
    const std::set<CategoryType> _bottomTuckCategories{CategoryType::Shorts, CategoryType::Pants, CategoryType::Skirts};
    // Shared ownership keeps the collaborators alive at least as long as this service. Members are
    // initialized in the order of declaration, whatever order an initializer list has.
    std::shared_ptr<IItemUpdateNotifier> _itemUpdateNotifier;
    std::shared_ptr<IUserClothesService> _userClothesService;
    std::shared_ptr<ApplicationLayer::UserServices::IUserStickersService> _userStickersService;
    std::shared_ptr<ApplicationLayer::UserServices::IUserTattoosService> _userTattoosService;
    std::shared_ptr<ApplicationLayer::Cache::ICacheService> _cacheService;
    std::shared_ptr<ApplicationLayer::Profile::IProfileService> _profileService;
    std::shared_ptr<ISaveLookService> _saveLookService;
    std::shared_ptr<ApplicationLayer::UserServices::ISelectedChallengeService> _selectedChallengeService;
    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> _tutorialService;
};

} // namespace Drapo::DressUpServices
