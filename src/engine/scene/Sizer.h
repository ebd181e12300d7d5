#pragma once

namespace Kel {

/// The part of a component that knows how large its node would like to be, and may place the node's children.
class Sizer {
public:
    virtual float PreferredWidth() const = 0;
    virtual float PreferredHeight(float _width) const = 0;
    /// Gives each child that is not free its rectangle, with Node::PlaceAt.
    virtual void Arrange() {}

    bool IsArranging() const { return m_isArranging; }

protected:
    explicit Sizer(bool _isArranging = false) : m_isArranging(_isArranging) {}
    ~Sizer() = default;

private:
    bool m_isArranging;
};

} // namespace Kel
