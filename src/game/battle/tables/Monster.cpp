/*
 * Keeps the first row for each name and finds rows by position or by a piece of a figure's name.
 */
#include "game/battle/tables/Monster.h"

namespace Kel {

KEL_TABLE(Monster)

void Monster::AddBook(Books& _books, const Book& _book)
{
    if (!_books.Contains(_book.res_name))
        _books.Add(_book.res_name, _book);
}

const Monster::Book& Monster::GetBook(int _idx)
{
    if (_idx < 0 || _idx >= MAX_BOOK_CNT())
        throw std::out_of_range("no such monster row");
    return (GetBooks().begin() + _idx)->second;
}

int Monster::GetSize(std::string_view _name)
{
    // With pieces "bat" and "bat_king" in that order, "bat_king_01" gets the size of "bat".
    for (const auto& [piece, book] : GetBooks())
        if (_name.find(piece) != std::string_view::npos)
            return book.size;
    return 1;
}

} // namespace Kel
