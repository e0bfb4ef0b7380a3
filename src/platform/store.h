#pragma once

#include <string>
#include <vector>

#include "platform/ref.h"

// In-app purchases. A purchase asks the player for a confirmation, in a dialog over the whole window that says plainly
// that no money is taken, and then gives its product: nothing is fetched and nothing is paid.
namespace Store {

struct Product {
    std::string id;
    std::string title;  // as the player reads it, in the confirmation
};

enum class Failure { UnknownProduct, Cancelled, PurchaseInProgress, NotInitialised };

// The words of the confirmation, in the player's language.
struct Wording {
    std::string question = "Buy this?";
    std::string noMoney = "No money is taken.";
    std::string confirm = "Buy";
    std::string cancel = "Cancel";
};

// Told of the purchases, on the main loop.
class Listener {
public:
    virtual void OnPurchaseComplete(const Product& product) = 0;
    virtual void OnPurchaseFailure(const Product& product, Failure reason) = 0;

protected:
    ~Listener() = default;
};

// The registration ends with `owner`, which holds the listener. Adding one twice changes nothing.
void AddListener(const Object& owner, Listener& listener);
void RemoveListener(const Listener& listener);

// The catalogue, given again on every lobby: a later call takes the place of an earlier one.
void Initialize(std::vector<Product> catalogue, Wording wording);
// Asks for the confirmation. A product outside the catalogue, or one asked for while another confirmation shows, fails
// at once and shows nothing.
void Purchase(const std::string& productId);

}  // namespace Store
