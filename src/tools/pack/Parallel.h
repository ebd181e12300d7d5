#pragma once

#include <functional>

namespace Kel::Pack {

/// Calls for every index on all cores, and throws the errors together afterwards.
void ForEachInParallel(size_t _count, const std::function<void(size_t)>& _work);

} // namespace Kel::Pack
