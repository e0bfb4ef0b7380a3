/*
 * Plays the part of a store without charging anything: Purchase looks the product up, asks the
 * player through PurchaseDialog and tells the listeners how it ended. Each engine has its own
 * Service, which holds the catalogue, the wording and the listeners. Initialize has to come first,
 * or no product is found.
 */
#include "platform/store.h"

#include <algorithm>

#include "platform/engine/core/listeners.h"
#include "platform/engine/store/purchase_dialog.h"
#include "platform/log.h"
#include "platform/per_engine.h"

namespace {

struct Service {
    bool initialised = false;
    // True from the opening of the dialog until its answer; other purchases are refused meanwhile.
    bool confirming = false;
    std::vector<Store::Product> catalogue;
    Store::Wording wording;
    Listeners<Store::Listener> listeners;
};

Service& TheService() {
    return PerEngine<Service>();
}

void Fail(const Store::Product& product, Store::Failure reason) {
    TheService().listeners.Tell([&](Store::Listener& listener) { listener.OnPurchaseFailure(product, reason); });
}

}  // namespace

void Store::AddListener(const Object& owner, Listener& listener) {
    TheService().listeners.Add(owner, listener);
}

void Store::RemoveListener(const Listener& listener) {
    TheService().listeners.Remove(listener);
}

void Store::Initialize(std::vector<Product> catalogue, Wording wording) {
    Service& service = TheService();
    service.initialised = true;
    service.catalogue = std::move(catalogue);
    service.wording = std::move(wording);
}

void Store::Purchase(const std::string& productId) {
    Service& service = TheService();
    const auto found = std::ranges::find(service.catalogue, productId, &Product::id);
    if (found == service.catalogue.end()) {
        Log::Error("The store has no product ", productId);
        // Before Initialize the catalogue is empty, so the search fails then too, and the flag
        // tells the two cases apart.
        return Fail({productId, ""}, service.initialised ? Failure::UnknownProduct : Failure::NotInitialised);
    }
    if (service.confirming) return Fail(*found, Failure::PurchaseInProgress);
    service.confirming = true;
    // The product is copied, because the answer comes after this call has returned and a new
    // Initialize may have replaced the catalogue by then.
    PurchaseDialog::Open(*found, service.wording, [product = *found](bool confirmed) {
        // Cleared before the listeners hear of it, so one of them can start the next purchase from
        // its callback.
        TheService().confirming = false;
        if (!confirmed) return Fail(product, Failure::Cancelled);
        Log::Info("Purchase of ", product.id, ", free of charge");
        TheService().listeners.Tell([&](Listener& listener) { listener.OnPurchaseComplete(product); });
    });
}
