#pragma once

#include <algorithm>
#include <cstddef>
#include <unordered_set>
#include <vector>

namespace Drapo::ApplicationLayer::DressUpServices::Filters
{

// A set of ids that iterates in the order the ids were added; an id removed and added again goes
// to the end. The filter maps hold many small sets (the related options of one option) and a few
// large ones (the items of one option), so membership is a scan while the set is small and a hash
// lookup once it grows.
class OrderedIdSet
{
public:
    using const_iterator = std::vector<int>::const_iterator;

    OrderedIdSet() = default;
    OrderedIdSet(std::initializer_list<int> ids)
    {
        for (int id : ids)
            Add(id);
    }

    // False when the id was there already.
    bool Add(int id)
    {
        if (Contains(id))
            return false;
        _ids.push_back(id);
        if (!_index.empty())
            _index.insert(id);
        else if (_ids.size() > IndexThreshold)
            _index.insert(_ids.begin(), _ids.end());
        return true;
    }

    bool Remove(int id)
    {
        auto at = std::find(_ids.begin(), _ids.end(), id);
        if (at == _ids.end())
            return false;
        _ids.erase(at);
        if (!_index.empty())
            _index.erase(id);
        return true;
    }

    bool Contains(int id) const
    {
        if (!_index.empty())
            return _index.contains(id);
        return std::find(_ids.begin(), _ids.end(), id) != _ids.end();
    }

    void Clear()
    {
        _ids.clear();
        _index.clear();
    }

    std::size_t size() const { return _ids.size(); }
    bool empty() const { return _ids.empty(); }
    const_iterator begin() const { return _ids.begin(); }
    const_iterator end() const { return _ids.end(); }
    const std::vector<int>& Ids() const { return _ids; }

    bool operator==(const OrderedIdSet& other) const { return _ids == other._ids; }

private:
    static constexpr std::size_t IndexThreshold = 16;

    std::vector<int> _ids;
    std::unordered_set<int> _index;
};

} // namespace Drapo::ApplicationLayer::DressUpServices::Filters
