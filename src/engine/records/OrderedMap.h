#pragma once

#include <map>
#include <stdexcept>
#include <vector>

namespace Kel {

/// A map that is walked in the order in which its keys were first stored. As in a vector, adding may move the values.
template <class Key, class Value>
class OrderedMap {
public:
    /// Null for a key that is not there.
    Value* Find(const Key& _key)
    {
        const auto position = m_positions.find(_key);
        return position == m_positions.end() ? nullptr : &m_entries[position->second].second;
    }
    const Value* Find(const Key& _key) const { return const_cast<OrderedMap*>(this)->Find(_key); }
    bool Contains(const Key& _key) const { return m_positions.contains(_key); }

    /// Throws for a key that is not there.
    const Value& At(const Key& _key) const { return m_entries[m_positions.at(_key)].second; }
    /// An empty value for a key that is not there, which is not stored.
    const Value& Get(const Key& _key) const
    {
        static const Value EMPTY{};
        const Value* value = Find(_key);
        return value ? *value : EMPTY;
    }
    /// Stores an empty value for a key that is not there.
    Value& operator[](const Key& _key)
    {
        Value* value = Find(_key);
        return value ? *value : Add(_key, {});
    }
    /// Throws for a key that is there already.
    Value& Add(const Key& _key, Value _value)
    {
        if (!m_positions.emplace(_key, m_entries.size()).second)
            throw std::invalid_argument("a key stands twice");
        return m_entries.emplace_back(_key, std::move(_value)).second;
    }

    void clear() { *this = {}; }
    bool empty() const { return m_entries.empty(); }
    size_t size() const { return m_entries.size(); }
    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    std::vector<std::pair<Key, Value>> m_entries;
    std::map<Key, size_t> m_positions;
};

} // namespace Kel
