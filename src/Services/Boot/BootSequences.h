#pragma once

#include "Platform/DI/Injection.h"
#include "Services/Boot/BackgroundBootList.h"
#include "Services/Boot/IBootSequences.h"
#include "Services/Boot/ProgressBootList.h"
#include "Services/Boot/StartUpBootLists.h"

#include <memory>

namespace Drapo::ApplicationLayer::Boot
{

// The four boot lists with their steps bound to the services they call. Main thread only; one
// instance for the run (the lists keep pointers to their builders).
class BootSequences final : public IBootSequences
{
public:
    using Interfaces = Platform::DI::Interfaces<IBootSequences>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<ProgressBootList>, std::shared_ptr<StartUpBootLists>,
                                             std::shared_ptr<BackgroundBootList>>;

    BootSequences(std::shared_ptr<ProgressBootList> progress, std::shared_ptr<StartUpBootLists> startUp,
                  std::shared_ptr<BackgroundBootList> background)
        : _progress(std::move(progress)), _startUp(std::move(startUp)), _background(std::move(background))
    {
    }

    BootSequence BuildProgressLoaderBootSequence() override { return _progress->Build(); }
    BootSequence BuildTutorialInitializationSequence() override { return _startUp->BuildTutorial(); }
    BootSequence BuildDefaultInitializationSequence() override { return _startUp->BuildDefault(); }
    BootSequence BuildBackgroundBootSequence() override { return _background->Build(); }

private:
    std::shared_ptr<ProgressBootList> _progress;
    std::shared_ptr<StartUpBootLists> _startUp;
    std::shared_ptr<BackgroundBootList> _background;
};

} // namespace Drapo::ApplicationLayer::Boot
