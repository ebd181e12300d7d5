/*
 * Rolls percentage chances and writes a Json object's members as lines of text.
 */
#include "game/core/Util.h"

#include "engine/records/Format.h"
#include "game/core/Math.h"

namespace Kel {

bool Util::IsChance(float _chance)
{
    // A draw of exactly 0 would pass the <= test, so a chance of 0 is refused first.
    return _chance > 0 && Math::GetRand(0.0f, 100.0f) <= _chance;
}

std::string Util::ListMembers(const Json& _object)
{
    std::string lines;
    for (const std::string& key : _object.Keys())
        lines += Format("{0} = {1}\n", key, _object[key].AsText());
    return lines;
}

} // namespace Kel
