#pragma once

namespace Kel {

/// The memory of the process as the system sees it.
class Memory {
public:
    /// Gives the pages that the heap holds free back to the system, on a worker, since walking a large heap takes
    /// longer than a frame has. Nothing waits for it, and a walk that has not begun yet stands for this one too.
    static void Collect();
};

} // namespace Kel
