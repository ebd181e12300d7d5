#pragma once

#include "game/ui/popups/PopupIndicator.h"

namespace Kel {

/// The busy indicator around a request that the player waits for.
///
///     Busy::Begin();
///     Ranking::DownloadTrainingRanking(Busy::Then(open), &Busy::End);
struct Busy {
    static void Begin() { PopupIndicator::Instance().Show(); }
    static void End() { PopupIndicator::Instance().Hide(); }
    /// Ends the wait, and goes on with the action.
    static Action Then(Action _action)
    {
        return [_action] {
            End();
            _action();
        };
    }
};

} // namespace Kel
