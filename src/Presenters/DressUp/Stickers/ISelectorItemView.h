#pragma once

namespace Drapo::PresentationLayer::Presenters::DressUp::Stickers
{

// A lockable entry of the bottom bar (the stickers, the tattoos) as its presenter draws it: the
// presenter decides the lock and what a tap does; the entry only shows it.
class ISelectorItemView
{
public:
    virtual ~ISelectorItemView() = default;

    // Locked: the badge with the level, the locked colour, taps do nothing.
    virtual void SetLockState(int unlockLevel) = 0;
    // Unlocked: no badge, the unlocked colour, a tap runs the presenter's selection.
    virtual void SetUnlockState() = 0;
    // The entry is not offered at all.
    virtual void DisableState() = 0;
};

} // namespace Drapo::PresentationLayer::Presenters::DressUp::Stickers
