#pragma once

#include "engine/animation/Effect.h"
#include "engine/animation/Rig.h"

namespace Kel {

/// The rigs, clip sets and effects of all files in content/figures, by name. Each is read when it is first asked for,
/// and lasts for the run. The getters throw for an unknown name and for a mistake in the entry.
class FigureLibrary {
public:
    static const Rig& GetRig(std::string_view _name);
    static const ClipSet& GetClips(std::string_view _name);
    static const Effect& GetEffect(std::string_view _name);

    static bool HasRig(std::string_view _name);
    /// Decodes the pictures of the rig's parts ahead, on other threads, for a figure that a wait comes before. Nothing
    /// for an unknown name.
    static void PrepareArt(std::string_view _rig);
    static bool HasEffect(std::string_view _name);
    static std::vector<std::string> ListRigs();
    static std::vector<std::string> ListEffects();
};

} // namespace Kel
