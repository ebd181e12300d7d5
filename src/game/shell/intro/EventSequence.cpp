/*
 * Finds an intro line by a scan for its scene and step, the first match winning, and localizes it.
 */
#include "game/shell/intro/EventSequence.h"

#include "game/core/Localize.h"

namespace Kel {

KEL_TABLE(EventSequence)

std::string EventSequence::GetText(int _scene, int _step)
{
    for (const Book& book : GetBooks())
        if (book.scene == _scene && book.step == _step)
            return Localize::Get(book.text_id);
    return {};
}

} // namespace Kel
