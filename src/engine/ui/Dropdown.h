#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace Kel {

/// One choice among several texts. A tap opens the list below it; a tap beside the list closes it.
class Dropdown : public Button {
public:
    Event<int> Changed;

    /// Keeps the chosen position where the new options have it.
    void SetOptions(std::vector<std::string> _options);
    int GetValue() const { return m_value; }
    /// Raises Changed if the choice changes.
    void SetValue(int _index);
    void SetValueWithoutNotify(int _index);

    void OnTap() override;

protected:
    void OnLoad(const Element& _element) override;
    void OnDisable() override;

private:
    void Open();
    void Close();

    Child<Text> m_label{this, "Label"};
    Child<Node> m_list{this, "List"};
    Child<Node> m_frame{this, "Frame"};
    Child<Button> m_outside{this, "Outside"};
    Child<ScrollView> m_scroll{this, "Options"};
    Child<Node> m_optionTemplate{this, "Option"};
    std::vector<Ref<Node>> m_optionNodes;
    std::vector<std::string> m_options;
    int m_value = 0;
};

} // namespace Kel
