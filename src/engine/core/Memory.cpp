#include "engine/core/Memory.h"

#include "engine/core/Workers.h"

#include <malloc.h>

namespace Kel {

namespace {

std::shared_future<bool> walk;

} // namespace

void Memory::Collect()
{
    // A walk that the workers let go of as a program quit holds a broken promise, and is ready.
    if (walk.valid() && walk.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    walk = Workers::RunAside([] { return malloc_trim(0) != 0; });
}

} // namespace Kel
