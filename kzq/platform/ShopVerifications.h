// The verify requests a shop manager has sent and not yet seen answered, each
// with the product as it was sold: a verdict is matched to its own payment and
// taken once, so a repeated or stray verdict credits nothing, and a product a
// new configuration took out of the list is still credited. Game thread only.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace kzq {

template <class Product>
class ShopVerifications {
public:
    struct Entry {
        // The payment's id as the verdict names it ("" where it names none).
        std::string orderId;
        Product product;
    };

    void add(std::string orderId, const Product& product) { entries_.push_back({std::move(orderId), product}); }
    // The oldest entry for productId whose order is orderId (any order when
    // orderId is null); null when there is none.
    const Entry* find(const std::string& productId, const std::string* orderId) const {
        const size_t at = locate(productId, orderId);
        return at == entries_.size() ? nullptr : &entries_[at];
    }
    // The same entry, moved into out and removed; false when there is none.
    bool take(const std::string& productId, const std::string* orderId, Entry& out) {
        const size_t at = locate(productId, orderId);
        if (at == entries_.size()) return false;
        out = std::move(entries_[at]);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
        return true;
    }
    size_t size() const { return entries_.size(); }
    void clear() { entries_.clear(); }

private:
    // The entry's position, or size() when there is none.
    size_t locate(const std::string& productId, const std::string* orderId) const {
        for (size_t i = 0; i < entries_.size(); ++i) {
            const Entry& entry = entries_[i];
            if (entry.product.productId == productId && (orderId == nullptr || entry.orderId == *orderId)) return i;
        }
        return entries_.size();
    }

    std::vector<Entry> entries_;
};

}  // namespace kzq
