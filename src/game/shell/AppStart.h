#pragma once

#include "engine/scene/Component.h"

namespace Kel {

/// The first scene: starts the services, asks for consent once, and goes on to the logo.
class AppStart : public Component {
private:
    void OnCreate() override;
    void OnStart() override;
    Sequence ProcessLaunch();
    /// Runs again after each thing that stopped it: a missing network, the terms.
    void GoLogo();
    void AcceptTerms();

    bool m_isLaunchReported = false;
};

} // namespace Kel
