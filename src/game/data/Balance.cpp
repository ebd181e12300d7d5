/*
 * Stores rows under their enum key and looks values up; AddBook passes over a row whose type does
 * not parse.
 */
#include "game/data/Balance.h"

namespace Kel {

KEL_TABLE(Balance)

void Balance::AddBook(Books& _books, const Book& _book)
{
    if (const std::optional<eBalanceType> type = ParseEnum<eBalanceType>(_book.type))
        _books.Add(*type, _book.value);
}

void Balance::CheckBook(const Book& _book)
{
    // The converted value is dropped; only a failure to convert matters here.
    FromText<eBalanceType>(_book.type);
}

int Balance::GetValue(eBalanceType _type)
{
    return GetBooks().Get(_type);
}

} // namespace Kel
