#pragma once

#include "Api/DressUp/Bonus.h"
#include "Api/DressUp/DressCodeCounter.h"
#include "Api/DressUp/IBonusService.h"
#include "Api/DressUp/IDressCodeService.h"
#include "Api/DressUp/IDressUpService.h"
#include "Api/Localization/ILocalization.h"
#include "Framework/Core/Views/BaseView.h"
#include "Framework/ViewPool/IPoolService.h"
#include "Framework/ViewPool/IPoolingGameObject.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Color.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/Label.h"

#include <memory>
#include <string>
#include <vector>

namespace Drapo::PresentationLayer::Views::ChallengeScreen::Submit
{

// One line of the submit dialog's lists: a name and whether the look meets it.
struct CheckMark
{
    CheckMark() = default;
    CheckMark(std::string name, bool finished) : Name(std::move(name)), Finished(finished) {}
    explicit CheckMark(const ::Drapo::DressUpServices::DressCodeCounter& counter) : Name(counter.Name), Finished(counter.Finished()) {}

    std::string Name;
    bool Finished = false;
};

// A look bonus as a line: finished when the look earns some of it.
struct BonusModel : CheckMark
{
    BonusModel() = default;
    explicit BonusModel(const ApplicationLayer::DressUpServices::Bonus& bonus)
        : CheckMark(bonus.Name, bonus.IsFinished()), Value(bonus.Value)
    {
    }

    double Value = 0;
};

// A tick, its circle and a label. Kept in the "default" view pool.
class CheckMarkItem : public Framework::Core::Views::BaseView, public ApplicationLayer::ViewPool::IPoolingGameObject
{
public:
    Platform::Engine::Ref<Platform::Engine::GameObject> checkMark;
    Platform::Engine::Ref<Platform::Engine::Image> circle;
    Platform::Engine::Color finishedColor = Platform::Engine::Color::White();
    Platform::Engine::Color notFinishedColor = Platform::Engine::Color::White();
    Platform::Engine::Ref<Platform::Engine::Label> label;

    void Show(const CheckMark& mark);
};

// A bonus line: its check mark, a plus, the value with one decimal and a star, coloured by
// whether the look earns it. Kept in the "default" view pool.
class BonusItem : public Framework::Core::Views::BaseView, public ApplicationLayer::ViewPool::IPoolingGameObject
{
public:
    Platform::Engine::Ref<CheckMarkItem> checkMarkItem;
    Platform::Engine::Ref<Platform::Engine::Image> plus;
    Platform::Engine::Ref<Platform::Engine::Image> star;
    Platform::Engine::Ref<Platform::Engine::Label> value;
    Platform::Engine::Color finishedBonus = Platform::Engine::Color::White();
    Platform::Engine::Color notFinishedBonus = Platform::Engine::Color::White();

    void Show(const BonusModel& model);
};

// The bonuses of the current look, drawn again each time the panel becomes active; the title
// shows only over at least one line.
class BonusItems : public Platform::Engine::Behaviour
{
public:
    Platform::Engine::Ref<Platform::Engine::GameObject> title;

    void Construct(std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> pool,
                   std::shared_ptr<ApplicationLayer::DressUpServices::IBonusService> bonusService,
                   std::shared_ptr<::Drapo::DressUpServices::IDressUpService> dressUpService);
    using InjectMethod = Platform::DI::Method<&BonusItems::Construct>;

    const std::vector<Platform::Engine::Ref<BonusItem>>& Shown() const { return _shown; }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ReleaseAll();

    std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> _pool;
    std::shared_ptr<ApplicationLayer::DressUpServices::IBonusService> _bonusService;
    std::shared_ptr<::Drapo::DressUpServices::IDressUpService> _dressUpService;
    std::vector<Platform::Engine::Ref<BonusItem>> _shown;
};

// The dress-code conditions of the current look on one line (see SubmitDialogTexts), drawn when
// the panel starts and each later time it becomes active; `elements` show only over a line.
class DressCodeItems : public Platform::Engine::Behaviour
{
public:
    std::vector<Platform::Engine::Ref<Platform::Engine::GameObject>> elements;
    Platform::Engine::Ref<Platform::Engine::Label> requirements;

    void Construct(std::shared_ptr<::Drapo::DressUpServices::IDressCodeService> dressCodeService,
                   std::shared_ptr<::Drapo::DressUpServices::IDressUpService> dressUpService);
    using InjectMethod = Platform::DI::Method<&DressCodeItems::Construct>;

protected:
    void Start() override;
    void OnEnable() override;

private:
    void Draw();

    std::shared_ptr<::Drapo::DressUpServices::IDressCodeService> _dressCodeService;
    std::shared_ptr<::Drapo::DressUpServices::IDressUpService> _dressUpService;
    bool _started = false;
};

// The number of clothes the current look wears and what they are worth together, written each
// time the label becomes active.
class LookValue : public Platform::Engine::Behaviour
{
public:
    static constexpr const char* PiecesKey = "Gameplay/LookValue_Pieces";

    Platform::Engine::Ref<Platform::Engine::Label> itemValuedLabel;

    void Construct(std::shared_ptr<::Drapo::DressUpServices::IDressUpService> dressUpService,
                   std::shared_ptr<Api::Localization::ILocalization> localization);
    using InjectMethod = Platform::DI::Method<&LookValue::Construct>;

protected:
    void OnEnable() override;

private:
    std::shared_ptr<::Drapo::DressUpServices::IDressUpService> _dressUpService;
    std::shared_ptr<Api::Localization::ILocalization> _localization;
};

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::Submit
