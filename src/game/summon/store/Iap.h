#pragma once

#include "engine/core/Callback.h"
#include "game/data/Table.h"

namespace Kel {

class PurchaseService;

/// The products that cost money, and what all their purchases share.
class Iap : public Table<Iap> {
public:
    static constexpr std::string_view FILE_NAME = "iap.csv";

    struct Book {
        std::string id;
        /// Whoever sells the product grants these.
        int gain_ancient_coin = 0;
        /// The id by which the purchase service knows the product.
        std::string google_pid;
        std::string apple_pid;
        std::string product_type;
        /// In US dollars.
        std::string price;
        KEL_FIELDS(id, gain_ancient_coin, google_pid, apple_pid, product_type, price)
    };
    using Books = OrderedMap<std::string, Book>;
    static void CheckBook(const Book& _book);

    /// Gets the price text and the order id.
    using OnPurchased = Callback<void(std::string_view, std::string_view)>;

    static int MaxBookCount() { return MAX_BOOK_CNT(); }
    /// Both give an empty row for an id without one.
    static const Book& GetBook(std::string_view _id) { return GetBooks().Get(std::string(_id)); }
    static const Book& GetBookByProductID(std::string_view _productId);
    static std::string GetProductID(std::string_view _id) { return GetBook(_id).google_pid; }
    /// As the player sees it.
    static std::string GetPrice(std::string_view _id);

    /// Replaces the stand-in.
    static void SetService(std::unique_ptr<PurchaseService> _service);
    static bool IsInitialized();
    /// The callback runs once the service is ready. Unless silent, the busy indicator is left for it to hide.
    static void InitIap(bool _silence, bool _reset, Action _callback);
    /// Pauses the game until the purchase has ended. The callback runs only for a confirmed one, and grants the
    /// product, so it must not be bound to a screen.
    static void Purchase(std::string _pid, OnPurchased _callback);
    static void RestorePurchase(bool _silence);
};

} // namespace Kel
