/*
 * Builds the shop dialog around one IAPStore, which sits on the screen and receives the labels,
 * sprites, spark bursts and confirmation panel as its fields. Rows priced in souls call a sale
 * method of that store directly, while pack rows pass a product id to the platform's Store.
 * PriceInReach and ShopStatus read the profile again on each update, whereas the purse is
 * refreshed when the dialog opens. The purse has to be built before the spark bursts, which are
 * attached to its labels, and the catalogue needs the store's product ids.
 */
#include "scenes/lobby/shop_panel.h"

#include "frontend/audio/master_source.h"
#include "frontend/text/text_localiser_ui.h"
#include "platform/backend_link.h"
#include "platform/store.h"
#include "platform/text_format.h"
#include "profile/player_data.h"
#include "scenes/widgets/dialog.h"
#include "scenes/widgets/sparks.h"
#include "services/shop/iap_store.h"

namespace {

constexpr Vec2 kPanel{720, 1160};
constexpr Vec2 kRow{612, 120};
constexpr Vec2 kPrice{200, 92};
constexpr float kLabelLeft = 124;

// The shop's rows, in the order of its table.
constexpr void (IAPStore::*kSales[])() = {
    &IAPStore::GiveSeed_Tiers1,           &IAPStore::GiveSeed_Tiers2,           &IAPStore::GiveSeed_Tiers3,
    &IAPStore::GiveDropOfEternity_Tiers1, &IAPStore::GiveDropOfEternity_Tiers2, &IAPStore::GiveDropOfEternity_Tiers3,
    &IAPStore::GiveDropOfEternity_Tiers4, &IAPStore::GiveDropOfEternity_Tiers5, &IAPStore::GiveDropOfEternity_Tiers6,
};
// The two tables are matched by index, and this checks only their lengths. A row added or moved in
// one must take the same place in the other, or a button would show one price and carry out
// another sale.
static_assert(std::size(kSales) == std::size(IAPStore::kRows));
// The name yields the row's name, the button's name and the text key: "Souls1" gives "Souls1Row",
// "BuySouls1" and "Souls1Pack_id". The product is a pointer to a member because the ids are read
// from an IAPStore object.
struct Pack {
    const char* name;
    const char* icon;
    std::string IAPStore::*product;
};
// Both the rows and the store's catalogue are made from this table, in this order, so a pack added
// here appears in both.
constexpr Pack kPacks[] = {
    {"Souls1", "icons/soul", &IAPStore::souls40},
    {"Souls2", "icons/soul", &IAPStore::souls100},
    {"Souls3", "icons/soul", &IAPStore::souls600},
    {"Deal1", "rewards/gift", &IAPStore::deal1},
};

// Returns a plain string, fixed at the moment of the call; a later change of language doesn't
// alter it.
std::string Translated(std::string_view key) {
    return TextLocaliserUI::TranslateDynamically(key);
}

// A row's price turns red while the souls are fewer.
class PriceInReach : public Component {
public:
    Ref<Label> price;
    int souls = 0;

private:
    void Update() override {
        // The comparison is strict: at a price of 40, a player with 40 souls sees the normal
        // colour and one with 39 sees red. Without a profile the price keeps its normal colour.
        // Only the colour changes here, not the button.
        const bool short_ = PlayerDATA::playerData && PlayerDATA::playerData->soulQty < souls;
        price->color = short_ ? Theme::kTheirs : Theme::kCream;
    }
};

// A word over the rows while the profile loads or the server is out of reach; the rows wait for the profile.
class ShopStatus : public Component {
public:
    Ref<Label> words;
    Ref<GameObject> rows;

private:
    void Update() override {
        const bool loaded = PlayerDATA::playerData && PlayerDATA::playerData->cloudConnected;
        // Loading is tested first, so trouble with the server is reported only once the profile
        // has loaded. In that case the word stands over rows that stay visible; they are hidden
        // only while the profile isn't loaded.
        const char* key = !loaded                                                       ? "loading_id"
                          : BackendLink::CurrentTrouble() != BackendLink::Trouble::none ? "shopOffline_id"
                                                                                        : nullptr;
        words->gameObject().SetActive(key != nullptr);
        if (key) words->text = Translated(key);
        rows->SetActive(loaded);
    }
};

GameObject& AddRowBase(GameObject& list, const std::string& name, const std::string& icon, const Words& text) {
    GameObject& row = AddPanel(list, name + "Row", "ui/row", Place::Sized(kRow)).gameObject();
    AddIcon(row, "Icon", icon, Place::Left({62, 0}, {84, 84}));
    // The text gets 258 of the row's 612: 124 is kept on the left for the icon, and 230 on the
    // right for the price button and a gap.
    AddLabel(row, "What", text, Place::Fill({kLabelLeft, 10, kPrice.x + 30, 10}),
             Theme::kInk.Sized(32).Left().In(Theme::kOutline));
    return row;
}

// Named after its currency and its place among that currency's rows: "Seeds1", "Drops6".
void AddSoulRow(GameObject& list, IAPStore& shop, std::size_t index) {
    const IAPStore::Row& sold = IAPStore::kRows[index];
    const auto same = [&](const IAPStore::Row& row) { return row.seeds == sold.seeds; };
    // Counts the rows of the same currency up to and including this one. With three seed rows
    // before the drops, index 4 finds two drop rows, 3 and 4, and is named "Drops2".
    const auto rank = std::count_if(std::begin(IAPStore::kRows), std::begin(IAPStore::kRows) + index + 1, same);
    const std::string name = Text(sold.seeds ? "Seeds" : "Drops", rank);
    const std::string what = Text(sold.amount, " ", Translated(sold.seeds ? "shopSeeds_id" : "shopDrops_id"));
    GameObject& row = AddRowBase(list, name, sold.seeds ? "icons/seed" : "icons/water", what);
    Button& buy = AddBlankButton(row, "Buy" + name, Place::Right({-116, 0}, kPrice), Tone::gold);
    AddIcon(buy.gameObject(), "Soul", "icons/soul", Place::Left({40, 4}, {52, 52}));
    Label& price =
        AddLabel(buy.gameObject(), "Price", Text(sold.price), Place::Fill({70, 8, 12, 8}), Theme::kBody.Sized(32));
    // The method pointer is copied into the handler, so the click needs neither the index nor the
    // table.
    buy.onClick.Subscribe(&shop, [&shop, sell = kSales[index]] { (shop.*sell)(); });
    auto& reach = row.Add<PriceInReach>();
    reach.price = price;
    reach.souls = sold.price;
}

void AddPackRow(GameObject& list, IAPStore& shop, const Pack& pack) {
    GameObject& row = AddRowBase(list, pack.name, pack.icon, Localised(std::string(pack.name) + "Pack_id"));
    Button& buy = AddButton(row, "Buy" + std::string(pack.name), Localised("shopGet_id"),
                            Place::Right({-116, 0}, kPrice), Tone::green);
    // The product id is copied when the row is built, so a later change to the store's field would
    // not reach this button.
    buy.onClick.Subscribe(&shop, [product = shop.*pack.product] { Store::Purchase(product); });
}

void AddHeading(GameObject& list, const char* key) {
    AddLabel(list, key, Localised(key), Place::Sized({kRow.x, 56}), Theme::kInk.Sized(32).In(Theme::kWood));
}

// The three counts along the top of the sheet.
void AddPurse(GameObject& body, IAPStore& shop) {
    GameObject& purse = AddRow(body, "ShopPurse", Place::AlongTop(70), 16);
    // The pointer to a member lets one lambda make all three boxes, each reading its own currency
    // from the profile.
    const auto count = [&purse](const char* name, const char* icon, int PlayerDATA::*currency) {
        GameObject& box = AddBox(purse, name, Place::Sized({190, 64}));
        AddIcon(box, "Icon", icon, Place::Left({30, 0}, {56, 56}));
        // Shows 0 while there is no profile; PurseOnOpen writes the real count at an opening after
        // it has arrived.
        const int shown = PlayerDATA::playerData ? PlayerDATA::playerData->*currency : 0;
        return Ref<Label>(AddLabel(box, "Count", Text(shown), Place::Fill({62, 0, 0, 0}), Theme::kBody.Left()));
    };
    shop.tmpSouls = count("ShopSouls", "icons/soul", &PlayerDATA::soulQty);
    shop.tmpSeeds = count("ShopSeeds", "icons/seed", &PlayerDATA::seedQty);
    shop.tmpDrop = count("ShopDrops", "icons/water", &PlayerDATA::waterQty);
}

// The counts again whenever the shop opens, since a growth or a reward may have changed them.
class PurseOnOpen : public Component {
public:
    Ref<IAPStore> shop;

private:
    void OnEnable() override {
        // Without a profile the labels keep what they last showed.
        if (!PlayerDATA::playerData) return;
        shop->tmpSouls->text = Text(PlayerDATA::playerData->soulQty);
        shop->tmpSeeds->text = Text(PlayerDATA::playerData->seedQty);
        shop->tmpDrop->text = Text(PlayerDATA::playerData->waterQty);
    }
};

// The gift's chime as the confirmation comes.
class SaleChime : public Component {
public:
    Ref<AudioSource> source;

private:
    // The confirmation panel is switched on for a sale, so being enabled is the signal to play.
    void OnEnable() override { source->PlayOneShot(AudioClip::Load("sounds/gift")); }
};

void AddConfirmation(GameObject& sheet, IAPStore& shop) {
    Image& back = AddPanel(sheet, "ShopConfirmation", "ui/panel_wood", Place::Centre({0, 60}, {520, 330}));
    GameObject& panel = back.gameObject();
    // Taps pass through the backdrop to the rows behind it.
    back.raycastTarget = false;
    shop.typeImg = AddIcon(panel, "ShopConfirmationIcon", "icons/soul", Place::Top({0, -84}, {120, 120}));
    shop.qtyShop =
        AddLabel(panel, "ShopConfirmationText", "", Place::Fill({24, 150, 24, 24}), Theme::kHeading.Sized(36));
    shop.particle = AddSparkBurst(panel, {0, 60}, Theme::kGold, 24);
    // The source is on the sheet, not on the panel, so hiding the panel doesn't switch off the
    // object that plays the sound.
    panel.Add<SaleChime>().source = AddAudioSource(sheet);
    panel.SetActive(false);
    shop.panel = panel;
}

// Hands the store each pack's id and title, with the words for its purchase question. The ids come
// from the same fields the pack rows copied, so a button's id is always one that the catalogue
// holds.
void OfferTheCatalogue(const IAPStore& shop) {
    std::vector<Store::Product> catalogue;
    for (const Pack& pack : kPacks)
        catalogue.push_back({shop.*pack.product, Translated(std::string(pack.name) + "Pack_id")});
    Store::Initialize(std::move(catalogue), {.question = Translated("purchaseQuestion_id"),
                                             .noMoney = Translated("purchaseFree_id"),
                                             .confirm = Translated("purchaseConfirm_id"),
                                             .cancel = Translated("purchaseCancel_id")});
}

}  // namespace

GameObject& AddShopPanel(GameObject& screen) {
    const Dialog dialog = AddDialog(screen, "Shop", Localised("ShopShortcut_id"), kPanel);
    dialog.AddCloseButton();
    // On the screen, so that a sale's panel is hidden on time also while the shop is closed.
    auto& shop = screen.AddChild("ShopKeeper").Add<IAPStore>();
    shop.seedImg = Sprite::Load("icons/seed");
    shop.soulImg = Sprite::Load("icons/soul");
    shop.waterImg = Sprite::Load("icons/water");
    AddPurse(dialog.body, shop);
    dialog.root.Add<PurseOnOpen>().shop = shop;

    GameObject& list = AddScrollList(dialog.body, "ShopList", Place::Fill({0, 84, 0, 0}), 10);
    // The status sits on the list because it switches both the words and the rows off; on either
    // of them it would stop its own updates and never switch them on again.
    auto& status = list.Add<ShopStatus>();
    status.words = AddLabel(list, "ShopStatus", "", Place::Sized({kRow.x, 90}), Theme::kInk.Sized(28));
    GameObject& rows = AddColumn(list, "ShopRows", Place::Sized({kRow.x, 0}), 10);
    // The column is created with a height of 0 and takes its height from the rows inside it.
    rows.Get<LayoutGroup>()->fitHeight = true;
    status.rows = rows;
    for (std::size_t index = 0; index < std::size(IAPStore::kRows); ++index) {
        // A heading is due where the currency differs from the row before; with three seed rows
        // and then drops, that is at index 0 and index 3. Testing index 0 first avoids reading
        // before the table's start. Rows of one currency must stay together, or their heading
        // would be repeated.
        const bool first = index == 0 || IAPStore::kRows[index - 1].seeds != IAPStore::kRows[index].seeds;
        if (first) AddHeading(rows, IAPStore::kRows[index].seeds ? "shopSeedsHeading_id" : "shopDropsHeading_id");
        AddSoulRow(rows, shop, index);
    }
    AddHeading(rows, "shopPacksHeading_id");
    for (const Pack& pack : kPacks) AddPackRow(rows, shop, pack);

    AddConfirmation(dialog.sheet, shop);
    shop.seedParticulEffect = AddSparkBurst(shop.tmpSeeds->gameObject(), {}, Theme::kGold);
    shop.waterParticulEffect = AddSparkBurst(shop.tmpDrop->gameObject(), {}, Theme::kMine);
    shop.soulParticulEffect = AddSparkBurst(shop.tmpSouls->gameObject(), {}, Theme::kGold);
    OfferTheCatalogue(shop);
    dialog.root.SetActive(false);
    return dialog.root;
}
