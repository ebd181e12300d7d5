#include "engine/core/Event.h"

namespace Kel {

// Nearly every file uses these two; they are compiled once.
template class Callback<void()>;
template class Event<>;

} // namespace Kel
