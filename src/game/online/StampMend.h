#pragma once

#include <cstdint>

namespace Kel {

/// With the service inside the game the server's clock is the device's, which a player may set anywhere. Within one
/// boot of the device its boot clock tells how much time really passed between readings, and a reading that differs
/// from it either way finds the clock moved: every stamp of the game moves by as much, so that every span runs as long
/// as it really did. Across a reboot only the latest time that the game knew is left: a reading behind it finds the
/// clock set back, and every stamp made ahead is moved back by as much as the clock went back, so that what a stamp
/// started has run as long as it had and what had run out stays out; a clock moved forward then counts as time away.
/// Either is mended once, where it is found, and saved with upload; no later read corrects anything. A server's own
/// clock rules and is never found moved.
class StampMend {
public:
    /// A clock set back by `_back` to `_now`: stamps ahead of it move back.
    StampMend(int64_t _now, int64_t _back) : m_now(_now), m_back(_back) {}
    /// A clock that moved by `_moved` within one boot, to `_now`: every stamp moves with it.
    static StampMend Moved(int64_t _now, int64_t _moved);
    /// Such a move that takes the clock past `_latest`, the latest moment that the game knew when the boot began behind
    /// it. The mend of that set-back let the reboot take no time, and the move shows that it took some: a stamp of a
    /// day that it carried past that moment goes back to it, so that the midnights the reboot really passed are passed.
    /// The mend had put that moment at `_seam`, and left the day of the last reset at `_heldDay`, as the clock has them
    /// now.
    static StampMend MovedPast(int64_t _now, int64_t _moved, int64_t _latest, int64_t _seam, int64_t _heldDay);

    /// Whether the game's clock is the device's, that of the service inside it.
    static bool IsClockTheDevice();

    /// Finds a clock moved at the last reading and mends every stamped record once; cheap when it was not. Before the
    /// game begins, the login may still replace the records: the withdrawal is mended at once and the rest once they
    /// are settled.
    static void MendMovedClock();
    static void MendMovedClock(bool _areRecordsSettled);

    /// Moves a stamp as the clock moved; true when it did. A set-back never leaves one ahead.
    bool Mend(int64_t& _ticks) const;
    /// Moves a stamp that dates a reset, the day, week or month that it was made in, as Mend does, and back out of the
    /// time that a reboot took (MovedPast).
    bool MendDay(int64_t& _ticks) const;
    /// Every one of them; true when any moved.
    template <class... Ticks>
    bool Mend(int64_t& _ticks, Ticks&... _more) const
    {
        return (Mend(_ticks) + ... + Mend(_more)) > 0;
    }
    int64_t Now() const { return m_now; }
    /// True for a move within one boot, which every stamp follows; false for a set-back found across a reboot.
    bool MovesEveryStamp() const { return m_isMove; }

private:
    int64_t m_now;
    int64_t m_back;
    bool m_isMove = false;
    int64_t m_latest = 0;
    int64_t m_seam = 0;
    int64_t m_heldDay = 0;
};

} // namespace Kel
