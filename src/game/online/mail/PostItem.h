#pragma once

#include "engine/records/Json.h"
#include "game/core/DateTime.h"
#include "game/data/ItemData.h"
#include "services/backend/Calls.h"

namespace Kel {

/// One mail.
struct PostItem {
    ePostType postType = ePostType::admin;
    std::string title;
    std::string author;
    std::string content;
    DateTime expirationDate;
    DateTime reservationDate;
    DateTime sentDate;
    std::string nickname;
    /// The mail's key.
    std::string inDate;
    std::vector<ItemData> items;

    static PostItem Read(ePostType _postType, const Json& _mail);
    /// For reading in a debugger: the fields, then a line per item.
    std::string ToString() const;
    /// The item entries of a mail, a receipt or a coupon. One that cannot be granted is skipped.
    static std::vector<ItemData> ReadItems(const Json& _entries);
};

} // namespace Kel
