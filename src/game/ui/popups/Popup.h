#pragma once

#include "engine/scene/Canvas.h"
#include "game/core/WND.h"

namespace Kel {

/// The base of every dialog. Its layout is "Popup/" + the class name and has the root <popup> or <sheet>.
///
///     Popup::Make<PopupOK>().Show(Localize::Get(TEXT_SAVED));
class Popup : public WND {
public:
    /// What closing does; the layout's keep="true" chooses the second.
    enum class eType : uint8_t { destroy, dont_destroy };

    /// A bool for overloads that also take a text there, which would otherwise convert to one.
    struct Flag {
        Flag(std::same_as<bool> auto _value) : value(_value) {}
        operator bool() const { return value; }
        bool value;
    };

    static constexpr int BASE_CANVAS_ORDER = 10;

    /// Builds the popup, locked and not yet shown.
    template <class T>
    static T& Make(std::string_view _name = ClassNameOf(typeid(T)))
    {
        return Build(_name).As<T>();
    }

    /// Whether any popup is active.
    static bool IsShowing() { return !GetShowing().empty(); }
    /// The active popups, lowest first.
    static std::vector<Popup*> GetShowing();
    /// The sort order given last.
    static int CanvasOrder() { return m_canvasOrder; }

    virtual void Show() { Show(false, nullptr); }
    virtual void Show(Action _onClose) { Show(false, std::move(_onClose)); }
    /// Puts the popup above all others. The callback runs once, after it has closed.
    virtual void Show(bool _ani, Action _onClose);
    void SetOnClose(Action _onClose) { m_onClose = std::move(_onClose); }
    /// Plays the opening again.
    void InitShow();

    /// Closes, unless the popup is still opening or already closing.
    void ClickBack() override;
    virtual void Hide();
    void Hide(bool _ani);

    /// True from the end of the opening until the popup has closed.
    bool IsReady() const { return m_isReady; }
    bool IsEnableAnimating = false;
    /// Played by Show; empty for silence.
    std::string SoundName = "SFX_UI_003";

protected:
    void OnLoad(const Element& _element) override;
    void OnDestroy() override;
    /// The opening has finished.
    virtual void OnShow() {}

    /// Closes, and runs the action afterwards in place of the close callback.
    void Confirm(Action _action);

    Child<Canvas> m_canvas{this, "."};
    Child<Node> m_panel{this, "Panel"};
    /// Swallows touches, and stands for "ignore the back key".
    Child<Node> m_lockObj{this, "InputLock"};
    Action m_onClose;

private:
    static Node& Build(std::string_view _name);
    void Enlist();
    Sequence ProcessShow();
    Sequence ProcessHide();
    Sequence ProcessScale(float _from, float _to);
    void HideFinish();
    void CloseEvent();

    static inline std::vector<Ref<Popup>> m_listPopup;
    static inline int m_canvasOrder = BASE_CANVAS_ORDER;

    eType m_type = eType::destroy;
    bool m_isReady = false;
};

} // namespace Kel
