#pragma once

#include "engine/scene/Component.h"

namespace Kel {

/// Makes the character on its node ready for battle, when a developer asks it to.
class CharacterValidater : public Component {
public:
    /// Adds the receiver of animation events if it is missing, and takes the layered sprite's components off.
    void Check();

private:
    void EnsureEventReceiver();
};

/// Marks a node whose hit box is still to be drawn. It does nothing.
class BoxColliderMaker : public Component {};

} // namespace Kel
