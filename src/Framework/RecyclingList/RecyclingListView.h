#pragma once

// RecyclingList: a vertical list for long data that makes only as many row views as fill its
// viewport, plus one spare row above and one below, and reuses them as a ring buffer while the
// list scrolls; each row view is bound to its data row through `ItemCallback` when it comes into
// view. The list is a component on the object of a vertical scroll view (a viewport and a
// content rectangle whose vertical normalized position runs from 1 at the top to 0 at the
// bottom); the content's rows hang from its top-left corner.
//
// Ownership: the row views are made by the subclass (`InstantiateChildItem`, through the
// container in the dress-up lists), moved under the scroll view's content and kept there; the
// list never destroys them (the scene does, with the content). Rows are made only when the
// height to fill grows.
//
// Order of events: the scroll view's value changes reach `OnScrollChanged` while the list is
// enabled (never while it resizes its own content); setting `RowCount` jumps back to the top
// unless `ScrollTopOnRefresh(false)` was called, and rebinds every row view. A row height that is
// not positive (template height plus padding) builds nothing and logs an error. Content no taller
// than the viewport counts as the top: position 1, row 0. Main thread only.

#include "Framework/RecyclingList/Detail/RecyclingListMath.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Logger.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/ScrollRect.h"
#include "Platform/Engine/UI/UIEvent.h"
#include "Platform/Rx/Disposable.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <type_traits>
#include <vector>

namespace RecyclingList
{

template <typename T> class RecyclingListView : public Platform::Engine::Behaviour
{
    static_assert(std::is_base_of_v<Platform::Engine::Component, T>, "row views are engine components");

public:
    // Binds a row view to a data row.
    using ItemDelegate = Platform::Engine::UIEvent<T&, int>;

    // A row view of the scene whose rectangle gives the row geometry (width, height, pivot).
    Platform::Engine::Ref<T> ChildPrefab;
    float RowPadding = 0.0f;
    // The least height that row views are made for, even when the viewport is smaller.
    float PreAllocHeight = 0.0f;
    float lowerPadding = 700.0f;
    float minPadding = 150.0f;

    ItemDelegate& ItemCallback() { return _itemCallback; }

    int RowCount() const { return _rowCount; }
    void SetRowCount(int value)
    {
        if (value == _rowCount)
            return;
        _rowCount = value;
        _ignoreScrollChange = true;
        UpdateContentHeight();
        _ignoreScrollChange = false;
        ReorganiseContent(true);
    }

    // Rebinds every row view.
    virtual void Refresh() { ReorganiseContent(true); }
    // Rebinds the bound row views of rows rowStart .. rowStart + count - 1.
    virtual void Refresh(int rowStart, int count)
    {
        if (count < 1)
            return;
        const int n = ChildCount();
        for (int row = rowStart; row < rowStart + count; ++row)
        {
            if (row < _sourceDataRowStart || row >= _sourceDataRowStart + n)
                continue;
            const int index = Wrap(_childBufferStart + row - _sourceDataRowStart);
            if (_childItems[static_cast<std::size_t>(index)])
                UpdateChild(index, row);
        }
    }
    // Rebinds the one row view whose rectangle this is, with the row it shows; nothing for a
    // rectangle of no row view.
    virtual void Refresh(const Platform::Engine::RectTransform& item)
    {
        for (int index = 0; index < ChildCount(); ++index)
        {
            if (_childItemsRectTransforms[static_cast<std::size_t>(index)].Get() != &item)
                continue;
            UpdateChild(index, _sourceDataRowStart + Wrap(index - _childBufferStart));
            return;
        }
    }
    virtual void Clear() { SetRowCount(0); }
    virtual void ScrollToRow(int row)
    {
        Scroll().SetVerticalNormalizedPosition(GetRowScrollPosition(row, 0.0f));
    }

    // The normalized position that shows `row` (and `offset` rows more) at the top; not clamped.
    float GetRowScrollPosition(int row, float offset) const
    {
        const auto h = RowShare();
        if (!h)
            return 1.0f;
        return *h * offset + (1.0f - *h * static_cast<float>(row));
    }
    int GetCurrentRowNumberOnScrollPosition(float scrollPosition) const
    {
        const auto h = RowShare();
        if (!h)
            return 0;
        return static_cast<int>((1.0f - scrollPosition) / *h);
    }
    float VerticalNormalizedPosition() const { return Scroll().VerticalNormalizedPosition(); }
    void SetVerticalNormalizedPosition(float value) { Scroll().SetVerticalNormalizedPosition(value); }

    // The row view bound to `row`, or null.
    T* GetRowItem(int row) const
    {
        const int n = ChildCount();
        if (n == 0 || row < _sourceDataRowStart || row >= _sourceDataRowStart + n || row >= _rowCount)
            return nullptr;
        return _childItems[static_cast<std::size_t>(Wrap(row + _childBufferStart - _sourceDataRowStart))]
            .Get();
    }

    // The bottom padding for `itemsLeft` remaining rows; it reaches the content at the next
    // UpdateContentHeight.
    void ConfigurePadding(int itemsLeft)
    {
        _currentLowerPadding = Detail::LowerPadding(itemsLeft, _paddingMaxItems, lowerPadding, minPadding);
    }
    void ScrollTopOnRefresh(bool value) { _hardScrollToTop = value; }

    virtual void DisableAllChildren()
    {
        for (const auto& child : _childItems)
            if (T* item = child.Get())
                item->GetGameObject().SetActive(false);
    }

    float RawHeight() const { return _rawHeight; }
    int ChildBufferStart() const { return _childBufferStart; }
    int SourceDataRowStart() const { return _sourceDataRowStart; }
    int ChildCount() const { return static_cast<int>(_childItems.size()); }
    const std::vector<Platform::Engine::Ref<T>>& ChildItems() const { return _childItems; }

protected:
    static constexpr int rowsAboveBelow = 1;

    RecyclingListView() = default;

    void Awake() override
    {
        _scrollRect =
            Platform::Engine::Ref<Platform::Engine::ScrollRect>(GetComponent<Platform::Engine::ScrollRect>());
        if (T* prefab = ChildPrefab.Get())
            _childPrefabRect = Platform::Engine::Ref<Platform::Engine::RectTransform>(
                static_cast<Platform::Engine::RectTransform&>(prefab->GetTransform()));
    }
    void OnEnable() override
    {
        // Disposed in OnDisable, which always comes before the end: `this` is alive whenever a
        // change arrives.
        _scrollChanged = Scroll().OnValueChanged().AddListener([this](Platform::Engine::Vector2 position)
                                                               { OnScrollChanged(position); });
        _ignoreScrollChange = false;
    }
    void OnDisable() override
    {
        _scrollChanged.Dispose();
        _scrollChanged = {};
    }

    // Whether the row views were (re)built.
    virtual bool CheckChildItems()
    {
        const float buildHeight = std::max(ViewportHeight(), PreAllocHeight);
        if (!_childItems.empty() && buildHeight <= _previousBuildHeight)
            return false;
        const float rowHeight = RowHeight();
        if (!(rowHeight > 0.0f))
        {
            Platform::DefaultLogger().LogError(
                "RecyclingListView",
                "The row height must be above 0 (template height plus row padding); no rows are made.");
            return false;
        }
        const int count = Detail::RowViewCount(buildHeight, rowHeight, rowsAboveBelow);
        if (static_cast<int>(_childItems.size()) < count)
        {
            _childItems.resize(static_cast<std::size_t>(count));
            _childItemsRectTransforms.resize(static_cast<std::size_t>(count));
        }
        Platform::Engine::RectTransform* content = Scroll().Content();
        for (std::size_t i = 0; i < _childItems.size(); ++i)
        {
            if (_childItems[i])
                continue;
            T& made = InstantiateChildItem();
            _childItems[i] = Platform::Engine::Ref<T>(made);
            auto& rect = static_cast<Platform::Engine::RectTransform&>(made.GetTransform());
            _childItemsRectTransforms[i] = Platform::Engine::Ref<Platform::Engine::RectTransform>(rect);
            rect.SetParent(content, false);
            made.GetGameObject().SetActive(false);
        }
        _previousBuildHeight = buildHeight;
        return true;
    }
    // Makes one new row view.
    virtual T& InstantiateChildItem() = 0;

    virtual void OnScrollChanged(Platform::Engine::Vector2)
    {
        if (!_ignoreScrollChange)
            ReorganiseContent(false);
    }

    virtual void ReorganiseContent(bool clearContents)
    {
        if (clearContents && _hardScrollToTop)
        {
            Scroll().StopMovement();
            Scroll().SetVerticalNormalizedPosition(1.0f);
        }
        const bool rebuilt = CheckChildItems();
        const float rowHeight = RowHeight();
        const int n = ChildCount();
        if (n == 0 || !(rowHeight > 0.0f))
            return;
        const int newFirst = static_cast<int>(ScrolledDistance() / rowHeight) - 1;
        const int diff = newFirst - _sourceDataRowStart;
        if (rebuilt || clearContents || std::abs(diff) >= n)
        {
            _childBufferStart = 0;
            _sourceDataRowStart = newFirst;
            for (int i = 0; i < n; ++i)
                UpdateChild(i, newFirst + i);
            return;
        }
        if (diff == 0)
            return;
        if (diff > 0)
        {
            for (int i = 0; i < diff; ++i)
                UpdateChild(Wrap(_childBufferStart + n + i), _sourceDataRowStart + n + i);
        }
        else
        {
            for (int i = 1; i <= -diff; ++i)
                UpdateChild(Wrap(_childBufferStart - i), _sourceDataRowStart - i);
        }
        _childBufferStart = Wrap(_childBufferStart + diff);
        _sourceDataRowStart = newFirst;
    }

    virtual void UpdateChild(int index, int rowIdx)
    {
        T* item = _childItems[static_cast<std::size_t>(index)].Get();
        if (item == nullptr)
            return;
        if (rowIdx < 0 || rowIdx >= _rowCount)
        {
            item->GetGameObject().SetActive(false);
            return;
        }
        if (_itemCallback.ListenerCount() == 0)
        {
            Platform::DefaultLogger().LogFormat(
                Platform::LogType::Error, this,
                "RecyclingListView is missing an ItemCallback, cannot function", {});
            return;
        }
        const Platform::Engine::RectTransform& prefab = PrefabRect();
        const Platform::Engine::Vector2 size{prefab.Rect().width, prefab.Rect().height};
        const Platform::Engine::Vector2 pivot = prefab.Pivot();
        _childItemsRectTransforms[static_cast<std::size_t>(index)]->SetAnchoredPosition(
            {pivot.x * size.x, -(RowHeight() * static_cast<float>(rowIdx) + (1.0f - pivot.y) * size.y)});
        _itemCallback.Invoke(*item, rowIdx);
        item->GetGameObject().SetActive(true);
    }

    virtual void UpdateContentHeight()
    {
        _rawHeight = std::max(0.0f, TemplateHeight() * static_cast<float>(_rowCount) +
                                        RowPadding * static_cast<float>(_rowCount - 1));
        const float screenRatio = static_cast<float>(Platform::Engine::Screen::Height()) /
                                  static_cast<float>(Platform::Engine::Screen::Width());
        Scroll().Content()->SetSizeWithCurrentAnchors(Platform::Engine::RectTransform::Axis::Vertical,
                                                      _rawHeight + _currentLowerPadding * screenRatio);
    }

    Platform::Engine::ScrollRect& Scroll() const
    {
        Platform::Engine::ScrollRect* scroll = _scrollRect.Get();
        if (scroll == nullptr)
            throw Platform::NullReferenceException("RecyclingListView needs a ScrollRect on its object.");
        return *scroll;
    }

private:
    const Platform::Engine::RectTransform& PrefabRect() const
    {
        const Platform::Engine::RectTransform* rect = _childPrefabRect.Get();
        if (rect == nullptr)
            throw Platform::NullReferenceException("RecyclingListView needs its ChildPrefab.");
        return *rect;
    }
    float TemplateHeight() const { return PrefabRect().Rect().height; }
    float RowHeight() const { return TemplateHeight() + RowPadding; }
    float ViewportHeight() const { return Scroll().ViewRect().Rect().height; }
    // How far the content's top edge has moved up past the viewport's top edge, whatever the pivots
    // of the two (the content hangs in the viewport).
    float ScrolledDistance() const
    {
        const Platform::Engine::RectTransform& content = *Scroll().Content();
        return content.LocalPosition().y + content.Rect().YMax() - Scroll().ViewRect().Rect().YMax();
    }
    int Wrap(int x) const { return Detail::Wrap(x, ChildCount()); }
    // The template height's share of the hidden content; none when nothing is hidden.
    std::optional<float> RowShare() const
    {
        const float hidden = Scroll().Content()->Rect().height - ViewportHeight();
        if (!(hidden > 0.0f))
            return std::nullopt;
        return TemplateHeight() / hidden;
    }

    Platform::Engine::Ref<Platform::Engine::RectTransform> _childPrefabRect;
    float _currentLowerPadding = 0.0f;
    bool _hardScrollToTop = true;
    int _paddingMaxItems = 5;
    int _rowCount = 0;
    float _rawHeight = 0.0f;
    ItemDelegate _itemCallback;
    Platform::Engine::Ref<Platform::Engine::ScrollRect> _scrollRect;
    std::vector<Platform::Engine::Ref<T>> _childItems;
    std::vector<Platform::Engine::Ref<Platform::Engine::RectTransform>> _childItemsRectTransforms;
    int _childBufferStart = 0;
    int _sourceDataRowStart = 0;
    bool _ignoreScrollChange = false;
    float _previousBuildHeight = 0.0f;
    Platform::Rx::Disposable _scrollChanged;
};

} // namespace RecyclingList
