#pragma once

#include <string_view>

namespace Kel::Pack {

/// What a formula can name: the row's number in its table, and its number from 0 within its line.
struct RowNumbers {
    int n = 0;
    int i = 0;
};

/// Computes arithmetic such as "20 * 1.17^n". Throws for anything else.
long double Evaluate(std::string_view _formula, RowNumbers _row);

} // namespace Kel::Pack
