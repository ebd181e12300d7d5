#pragma once

#include <cstdint>

namespace Kel {

/// With the service inside the game the server's clock is the device's, which a player may set back after playing
/// ahead. Once the game finds its clock behind the latest time that it knew, every stamp that it made ahead is moved
/// back by as much as the clock went back, and saved with upload: what a stamp started has run as long as it had, what
/// had run out stays out, and no later read corrects anything. A server's own clock is never found so.
class StampMend {
public:
    StampMend(int64_t _now, int64_t _back) : m_now(_now), m_back(_back) {}

    /// Finds a clock set back and mends every stamped record once; cheap when it was not. Before the game begins, the
    /// login may still replace the records with the server's copies, and only the device's own stamps are mended.
    static void MendSetBack();
    static void MendSetBack(bool _areRecordsSettled);

    /// Moves a stamp that lies ahead of the clock back; true when it did. Never leaves one ahead.
    bool Mend(int64_t& _ticks) const;
    /// Every one of them; true when any moved.
    template <class... Ticks>
    bool Mend(int64_t& _ticks, Ticks&... _more) const
    {
        return (Mend(_ticks) + ... + Mend(_more)) > 0;
    }
    int64_t Now() const { return m_now; }

private:
    int64_t m_now;
    int64_t m_back;
};

} // namespace Kel
