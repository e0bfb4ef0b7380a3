#include "platform/store.h"

#include <algorithm>

#include "platform/engine/store/purchase_dialog.h"
#include "platform/log.h"
#include "platform/per_engine.h"

namespace {

struct Registration {
    Ref<const Object> owner;
    Store::Listener* listener;
};

struct Service {
    bool initialised = false;
    bool confirming = false;
    std::vector<Store::Product> catalogue;
    Store::Wording wording;
    std::vector<Registration> listeners;
};

Service& TheService() {
    return PerEngine<Service>();
}

// Each listener in the order it came, as it stands when the call is made; one whose owner is gone is forgotten.
template <class Call>
void Tell(Call call) {
    std::erase_if(TheService().listeners, [](const Registration& entry) { return !entry.owner; });
    const std::vector<Registration> listeners = TheService().listeners;
    for (const Registration& entry : listeners) {
        if (entry.owner) call(*entry.listener);
    }
}

void Fail(const Store::Product& product, Store::Failure reason) {
    Tell([&](Store::Listener& listener) { listener.OnPurchaseFailure(product, reason); });
}

}  // namespace

void Store::AddListener(const Object& owner, Listener& listener) {
    std::vector<Registration>& listeners = TheService().listeners;
    if (std::ranges::none_of(listeners, [&](const Registration& entry) { return entry.listener == &listener; }))
        listeners.push_back({&owner, &listener});
}

void Store::RemoveListener(const Listener& listener) {
    std::erase_if(TheService().listeners, [&](const Registration& entry) { return entry.listener == &listener; });
}

void Store::Initialize(std::vector<Product> catalogue, Wording wording) {
    Service& service = TheService();
    service.initialised = true;
    service.catalogue = std::move(catalogue);
    service.wording = std::move(wording);
}

const std::vector<Store::Product>& Store::Products() {
    return TheService().catalogue;
}

void Store::Purchase(const std::string& productId) {
    Service& service = TheService();
    const auto found = std::ranges::find(service.catalogue, productId, &Product::id);
    if (!service.initialised || found == service.catalogue.end() || service.confirming) {
        const Failure reason = !service.initialised             ? Failure::NotInitialised
                               : found == service.catalogue.end() ? Failure::UnknownProduct
                                                                  : Failure::PurchaseInProgress;
        Log::Error("The purchase of ", productId, " cannot be made");
        Fail(found == service.catalogue.end() ? Product{productId, ""} : *found, reason);
        return;
    }
    service.confirming = true;
    PurchaseDialog::Open(*found, service.wording, [product = *found](bool confirmed) {
        TheService().confirming = false;
        if (!confirmed) return Fail(product, Failure::Cancelled);
        Log::Info("Purchase of ", product.id, ", free of charge");
        Tell([&](Listener& listener) { listener.OnPurchaseComplete(product); });
    });
}
