#pragma once

namespace Kel {

/// Logs an error for each cached stat total that a fresh sum of its sources no longer gives, and marks it stale so
/// that one fault is told once. The driver runs it after every step.
void CheckStatTotals();

} // namespace Kel
