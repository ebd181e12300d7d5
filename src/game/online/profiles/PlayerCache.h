#pragma once

#include "engine/time/Clock.h"
#include <map>
#include <string>

namespace Kel {

/// What was last read of other players, by nickname.
template <class Data>
class PlayerCache {
public:
    static constexpr double FRESH_SECONDS = 300;

    /// Null for a player of whom nothing is known.
    const Data* Find(const std::string& _nickname) const
    {
        const auto entry = m_entries.find(_nickname);
        return entry != m_entries.end() && entry->second.data ? &*entry->second.data : nullptr;
    }
    bool IsFresh(const std::string& _nickname) const
    {
        return Find(_nickname) && Clock::RealTime() < m_entries.at(_nickname).refreshTime + FRESH_SECONDS;
    }
    /// Also ends the request.
    void Store(const std::string& _nickname, Data _data)
    {
        m_entries[_nickname] = {std::move(_data), Clock::RealTime(), false};
    }

    /// Lets the next request through, even after an answer that is never asked again, and keeps what is known until
    /// the answer replaces it.
    void Expire(const std::string& _nickname)
    {
        if (const auto entry = m_entries.find(_nickname); entry != m_entries.end())
            entry->second = {entry->second.data, -FRESH_SECONDS, false};
    }

    bool IsRequesting(const std::string& _nickname) { return m_entries[_nickname].isRequesting; }
    void SetRequesting(const std::string& _nickname, bool _isRequesting)
    {
        m_entries[_nickname].isRequesting = _isRequesting;
    }

private:
    struct Entry {
        std::optional<Data> data;
        double refreshTime = 0;
        bool isRequesting = false;
    };

    std::map<std::string, Entry> m_entries;
};

} // namespace Kel
