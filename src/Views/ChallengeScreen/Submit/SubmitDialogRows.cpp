/*
 * Fills the submit dialog's rows and summary labels from the look currently worn. The bonus list,
 * dress-code line and look value each ask the dress-up service for that look when they become
 * active, so they show the state at that moment and do not follow later changes. Bonus rows are
 * borrowed from the shared default pool and handed back before the next drawing. Construct has to
 * run before activation; a missing service or look gives an empty result instead of a failure.
 */
#include "Views/ChallengeScreen/Submit/SubmitDialogRows.h"

#include "Platform/Engine/RichText.h"
#include "Platform/Engine/Transform.h"
#include "Services/DressUp/Look.h"
#include "Views/ChallengeScreen/Submit/SubmitDialogTexts.h"

namespace Drapo::PresentationLayer::Views::ChallengeScreen::Submit
{

using ApplicationLayer::ViewPool::IPoolService;

void CheckMarkItem::Show(const CheckMark& mark)
{
    if (auto* tick = checkMark.Get())
        tick->SetActive(mark.Finished);
    if (auto* image = circle.Get())
        image->SetColor(mark.Finished ? finishedColor : notFinishedColor);
    if (auto* text = label.Get())
        text->SetText(Platform::Engine::RichText::Escape(mark.Name));
}

void BonusItem::Show(const BonusModel& model)
{
    // The bonus passes as its CheckMark base, so the nested item sees just the name and the
    // finished flag.
    if (auto* mark = checkMarkItem.Get())
        mark->Show(model);
    // The value and star share this colour, while a finished plus turns white. With the template's
    // colours, an earned bonus has a gold value and star beside a white plus.
    const Platform::Engine::Color colour = model.Finished ? finishedBonus : notFinishedBonus;
    if (auto* image = plus.Get())
        image->SetColor(model.Finished ? Platform::Engine::Color::White() : notFinishedBonus);
    if (auto* text = value.Get())
    {
        text->SetColor(colour);
        text->SetText(SubmitDialogTexts::BonusValue(model.Value));
    }
    if (auto* image = star.Get())
        image->SetColor(colour);
}

// --- BonusItems ---

void BonusItems::Construct(std::shared_ptr<IPoolService> pool,
                           std::shared_ptr<ApplicationLayer::DressUpServices::IBonusService> bonusService,
                           std::shared_ptr<::Drapo::DressUpServices::IDressUpService> dressUpService)
{
    _pool = std::move(pool);
    _bonusService = std::move(bonusService);
    _dressUpService = std::move(dressUpService);
}

void BonusItems::OnEnable()
{
    // Rows from the previous activation go back first; otherwise reopening the panel would list
    // them twice.
    ReleaseAll();
    auto look = _dressUpService ? _dressUpService->CurrentLook() : nullptr;
    if (_pool && _bonusService && look)
    {
        auto& pool = _pool->GetPool(IPoolService::DefaultPoolId);
        for (const auto& bonus : _bonusService->GetBonusesFor(*look))
        {
            auto& row = pool.Get<BonusItem>(&GetTransform());
            row.Show(BonusModel(bonus));
            // A reused row may sit anywhere among the children, so moving it last keeps the rows
            // in the service's order and below the title.
            row.GetTransform().SetAsLastSibling();
            _shown.emplace_back(row);
        }
    }
    if (auto* heading = title.Get())
        heading->SetActive(!_shown.empty());
}

// Drops the references without returning the rows to the pool.
void BonusItems::OnDestroy()
{
    _shown.clear();
}

void BonusItems::ReleaseAll()
{
    if (_pool)
    {
        auto& pool = _pool->GetPool(IPoolService::DefaultPoolId);
        // A row destroyed in the meantime yields null here and is skipped.
        for (auto& row : _shown)
            if (auto* view = row.Get())
                pool.Release(*view);
    }
    _shown.clear();
}

// --- DressCodeItems ---

void DressCodeItems::Construct(std::shared_ptr<::Drapo::DressUpServices::IDressCodeService> dressCodeService,
                               std::shared_ptr<::Drapo::DressUpServices::IDressUpService> dressUpService)
{
    _dressCodeService = std::move(dressCodeService);
    _dressUpService = std::move(dressUpService);
}

void DressCodeItems::Start()
{
    _started = true;
    Draw();
}

void DressCodeItems::OnEnable()
{
    // An activation before Start draws nothing; Start does the first drawing and later activations
    // repeat it.
    if (_started)
        Draw();
}

void DressCodeItems::Draw()
{
    std::string line;
    auto look = _dressUpService ? _dressUpService->CurrentLook() : nullptr;
    if (_dressCodeService && look)
    {
        const auto counters = _dressCodeService->GetConditionCounters(*look);
        line = SubmitDialogTexts::DressCodeLine(counters);
    }
    // Written even when the line is empty, which clears the text of an earlier look.
    if (auto* text = requirements.Get())
        text->SetText(line);
    for (auto& element : elements)
        if (auto* object = element.Get())
            object->SetActive(!line.empty());
}

// --- LookValue ---

void LookValue::Construct(std::shared_ptr<::Drapo::DressUpServices::IDressUpService> dressUpService,
                          std::shared_ptr<Api::Localization::ILocalization> localization)
{
    _dressUpService = std::move(dressUpService);
    _localization = std::move(localization);
}

void LookValue::OnEnable()
{
    // Two items priced 100 and 250 give a count of 2 and a total of 350. Without a look both stay
    // 0 and the label is still written.
    int count = 0;
    int total = 0;
    if (auto look = _dressUpService ? _dressUpService->CurrentLook() : nullptr)
        for (const auto& item : look->Items())
        {
            ++count;
            if (item)
                total += item->Price;
        }
    const std::string pieces = _localization ? _localization->GetLocalization(PiecesKey) : std::string();
    if (auto* label = itemValuedLabel.Get())
        label->SetText(SubmitDialogTexts::LookValue(count, pieces, total));
}

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::Submit
