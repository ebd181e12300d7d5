#pragma once

#include "game/ui/popups/Popup.h"
#include "game/ui/widgets/GoodsCounter.h"

namespace Kel {

/// The end of a trial. The first success grants its reward, and the popup cannot be left until it has.
class PopupTrainingResult : public Popup {
public:
    void Show(int _lv, const BigInteger& _record);
    void ClickBack() override;
    void ClickNext() override { StartTrial(m_trainingLv + 1); }
    void ClickRetry() { StartTrial(m_trainingLv); }

private:
    void OnLoad(const Element& _element) override;
    void StartTrial(int _lv);
    Sequence ProcessReward();

    /// Of a failure, and of a success.
    Children<Node> m_GameObjectTitles{this, "Outcome"};
    Child<Text> m_TextResult{this, "Result"};
    Child<Text> m_TextDesc{this, "Task"};
    Child<Text> m_TextDmg{this, "Damage"};
    Child<GoodsCounter> m_GoodsCounter{this, "Reward"};
    Child<Node> m_buttonRetry{this, "Retry"};
    Child<Node> m_buttonNext{this, "Next"};
    int m_trainingLv = 0;
    bool m_isProcessing = false;
};

} // namespace Kel
