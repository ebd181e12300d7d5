#pragma once

#include "game/core/BigInteger.h"

#include <stdexcept>

namespace Kel {

/// An amount kept as its decimal text, as the wallet saves it. It converts to BigInteger, whose operators serve it;
/// a text that is no number throws when it is first read as one.
class INT {
public:
    INT() = default;
    INT(const BigInteger& _a) : m_value(_a.ToString()) {}
    INT(std::signed_integral auto _a) : m_value(std::to_string(_a)) {}
    explicit INT(std::string _a) : m_value(std::move(_a)) {}

    BigInteger m_num() const { return m_value.empty() ? 0 : BigInteger::TryParsePlain(m_value).value(); }
    operator BigInteger() const { return m_num(); }
    explicit operator int() const { return m_num().ToInt(); }
    const std::string& ToString() const { return m_value; }
    bool Equals(const INT& _other) const { return m_num() == _other.m_num(); }

    INT& operator++() { return *this = m_num() + 1; }
    INT& operator--() { return *this = m_num() - 1; }

private:
    std::string m_value;
};

// Declared again outside their class, so that they are also found for two operands that are not BigInteger.
BigInteger operator+(const BigInteger& _a, const BigInteger& _b);
BigInteger operator-(const BigInteger& _a, const BigInteger& _b);
BigInteger operator*(const BigInteger& _a, const BigInteger& _b);
BigInteger operator/(const BigInteger& _a, const BigInteger& _b);
std::strong_ordering operator<=>(const BigInteger& _a, const BigInteger& _b);
bool operator==(const BigInteger& _a, const BigInteger& _b);

} // namespace Kel
