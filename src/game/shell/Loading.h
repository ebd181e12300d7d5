#pragma once

#include "game/core/WND.h"
#include "game/ui/widgets/UIGauge.h"

namespace Kel {

/// Every change of scene goes through here, and leaves no back-key handler of the old scene behind.
class Loading : public WND {
public:
    /// At the end of the frame.
    static void LoadScene(std::string _scene);
    /// By way of the loading screen, which stays for a second. Asking again for the same scene does nothing, and asking
    /// for another while the screen is up changes where it leads.
    static void LoadSceneAsync(std::string _scene);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    Sequence ProcessLoad();
    void ShowProgress(float _share);

    /// Empty while no load is under way.
    static inline std::string SCENE;
    /// The loading screen that is up and has not yet asked for its scene.
    static inline Ref<Loading> WAITING;
    std::string m_loaded;
    /// Gives back what the scene before left, while the bar fills.
    SequenceHandle m_gc;

    Child<UIGauge> m_Gauge{this, "Progress"};
};

} // namespace Kel
