/*
 * Registers the weapon table, keys its rows by type and checks them for the packer.
 */
#include "game/data/Weapon.h"

#include "game/data/Stat.h"

namespace Kel {

KEL_TABLE(Weapon)

void Weapon::Derive(Book& _book)
{
    _book.intAtk = Stat::ConvertStatValue(_book.atk);
}

void Weapon::AddBook(Books& _books, Book _book)
{
    // A type that does not parse is filed under none.
    const eEquipType type = ParseEnum<eEquipType>(_book.type).value_or(eEquipType::none);
    _books.Add(type, std::move(_book));
}

void Weapon::CheckBook(const Book& _book)
{
    TableInfo::Expect(IsWeapon(FromText<eEquipType>(_book.type)), "a weapon type");
    // Concerns the whole table, though it runs for each row.
    TableInfo::Expect(GetBooks().size() == WEAPON_TYPES.size(), "a row for each weapon type");
}

} // namespace Kel
