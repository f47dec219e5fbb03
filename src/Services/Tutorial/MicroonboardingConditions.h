#pragma once

#include "Api/DressUp/IDressCodeService.h"
#include "Api/DressUp/IDressUpService.h"
#include "Api/DressUp/IDressUpViewService.h"
#include "Api/Tutorial/IMicroonboardingConditions.h"
#include "Api/Tutorial/ITutorialService.h"
#include "Platform/DI/Injection.h"
#include "Platform/Rx/Subject.h"

#include <array>
#include <memory>

namespace Drapo::ApplicationLayer::Tutorial
{

// The guided steps of the dress-up screen, each active on its views while the tutorial's look is
// not yet submitted (the dress-code reminder after the tutorial, until it is passed):
//
//   TutorialDressCodeSelect      the dress code shown, its entry not yet complete
//   TutorialDressCodeItemSelect  the dress code's clothes shown (category -1), entry not complete
//   TutorialDressCodeBackSelect  the same list once the entry is complete, no hair view seen yet
//   TutorialHairCategorySelect   the dress code or the categories, entry complete, no hair view seen
//   TutorialShoesCategorySelect  the same once a hair view was seen, while the look has no shoes
//   DressCodeReminder            the dress code with its entry not complete, after the tutorial
//
// A hair view (hair styles or colours) counts as seen once a check has run while it was shown; it
// stays seen for the rest of the run.
class MicroonboardingConditions final : public IMicroonboardingConditions
{
public:
    static constexpr std::array<Step, 6> MicroonboardingSteps{
        Step::TutorialDressCodeSelect,     Step::TutorialDressCodeItemSelect, Step::TutorialDressCodeBackSelect,
        Step::TutorialHairCategorySelect,  Step::TutorialShoesCategorySelect, Step::DressCodeReminder,
    };

    MicroonboardingConditions(std::shared_ptr<::Drapo::DressUpServices::IDressUpService> dressUpService,
                              std::shared_ptr<UserServices::IDressUpViewService> dressUpViewService,
                              std::shared_ptr<::Drapo::DressUpServices::IDressCodeService> dressCodeService,
                              std::shared_ptr<ITutorialService> tutorialService);
    using Inject = Platform::DI::Constructor<std::shared_ptr<::Drapo::DressUpServices::IDressUpService>,
                                             std::shared_ptr<UserServices::IDressUpViewService>,
                                             std::shared_ptr<::Drapo::DressUpServices::IDressCodeService>,
                                             std::shared_ptr<ITutorialService>>;

    Platform::Rx::Observable<StepsStatus> StepsStatusUpdated() const override { return _stepsStatusUpdated.AsObservable(); }
    void CheckConditionChanges() override;

private:
    bool IsActive(Step step) const;
    bool DressCodeEntryComplete() const;
    const Network::Data::Look& CurrentLook() const;

    std::shared_ptr<::Drapo::DressUpServices::IDressUpService> _dressUpService;
    std::shared_ptr<UserServices::IDressUpViewService> _dressUpViewService;
    std::shared_ptr<::Drapo::DressUpServices::IDressCodeService> _dressCodeService;
    std::shared_ptr<ITutorialService> _tutorialService;
    Platform::Rx::Subject<StepsStatus> _stepsStatusUpdated;
    bool _hairVisited = false;
    // The look the current check reads, kept alive for it.
    mutable std::shared_ptr<Network::Data::Look> _look;
};

} // namespace Drapo::ApplicationLayer::Tutorial
