/*
 * Sells the shop's items for gold and pays gold for watched adverts. Show subscribes to gold
 * changes, starts the advert countdown and plays the cat's walk-in, and Hide ends all three. Each
 * gold change runs through OnGoldChange to GenenrateItem, which builds the shelves the first time
 * and refreshes the cells afterwards. ShowInfoItem stores the chosen item in curItemData, and the
 * buy button acts on that. A watched advert stores the time of the claim and restarts the
 * countdown, which reads that time back.
 */
#include "game/ui/panels/StorePanel.h"

#include <algorithm>
#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/fx/UIParticleSystem.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/routine/Waits.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/feedback/SoundController.h"
#include "game/feedback/Vibration.h"
#include "game/services/AdsController.h"
#include "game/services/Ultils.h"
#include "game/ui/ItemPreview.h"
#include "game/ui/NotifiBtn.h"
#include "game/ui/RowList.h"
#include "game/ui/StoreItem.h"
#include "game/ui/StoreTabBtn.h"
#include "game/ui/StoreTabGroup.h"
#include "game/ui/UIController.h"
#include "game/ui/panels/HomeTabBtn.h"
#include "game/ui/panels/HomeTabGroup.h"
#include "game/ui/panels/UnlockItemPopup.h"

namespace game {
namespace {

/// The cat walks this far in from where it starts, canvas units, over ENTRANCE_TIME seconds.
constexpr float ENTRANCE_DISTANCE = 500;
constexpr float ENTRANCE_TIME = 2;
constexpr float CAT_SCALE = 0.8f;
constexpr std::int64_t FOOTSTEP_VIBRATE_MS = 10;
// Both the start of the advert's cooldown and the time left are taken from this clock, so they
// compare in the same whole seconds.
std::int64_t Now() {
    return engine::Engine::Get().clock().UnixSeconds();
}

HomeTabBtn* StoreTab() {
    HomeTabGroup* tabs = UIController::Instance()->homeTabGroup.Get();
    return tabs ? tabs->shopBtn.Get() : nullptr;
}

void SetNotifiSkinTab(bool on) {
    HomeTabGroup* tabs = UIController::Instance()->homeTabGroup.Get();
    if (HomeTabBtn* skin = tabs ? tabs->skinBtn.Get() : nullptr) skin->SetNotifi(on);
}

// Ignores a null skeleton or one that fails to initialize, so callers can pass the result of Get()
// unchecked. Each call sets track 0, replacing what was playing there.
void Play(engine::SkeletonGraphic* skeleton, const char* animation, bool loop) {
    if (skeleton && skeleton->Initialize()) skeleton->state().SetAnimation(0, animation, loop);
}

}  // namespace

void StorePanel::VisitFields(engine::FieldVisitor& v) {
    BasePanel::VisitFields(v);
    v.Field("amountCoinWatchAds", amountCoinWatchAds);
}

void StorePanel::Awake() {
    BasePanel::Awake();
    Bind("watchAdsBtn", watchAdsBtn);
    Bind("amountAdsTxt", amountAdsTxt);
    Bind("cdTxt", cdTxt);
    Bind("goldTxt", goldTxt);
    Bind("goldPos", goldPos);
    Bind("anim", anim);
    Bind("character", character);
    Bind("infoItemPopup", infoItemPopup);
    Bind("itemNameTxt", itemNameTxt);
    Bind("priceTxt", priceTxt);
    Bind("icon", icon);
    Bind("catSke", catSke);
    Bind("petSke", petSke);
    BindButton(
        "buyBtn", buyBtn, [this] { OnBtnBuyClicked(); }, ButtonSound::Silent);
    BindButton("closeInfoBtn", closeInfoBtn, [this] {
        if (engine::GameObject* popup = infoItemPopup.Get()) popup->SetActive(false);
    });
    Bind("itemPrefab", itemPrefab);
    Bind("groupItem", groupItem);
    Bind("groupItemParent", groupItemParent);
    Bind("tabGroup", tabGroup);
    // The advert's tap sounds in its handler.
    if (NotifiBtn* ads = watchAdsBtn.Get())
        ListenTap(*ads, [this] { OnBtnWatchAdsClicked(); }, ButtonSound::Silent);
    if (engine::SkeletonGraphic* keeper = anim.Get(); keeper && keeper->Initialize()) {
        keeper->state().onComplete.AddListener([keeper](engine::TrackEntry& entry) {
            // These two play once and then give way to the looping idle. "no start" is not listed,
            // so the keeper does not go idle after it but waits for the "start" that ends the
            // cat's walk.
            if (entry.animationName() == "start" || entry.animationName() == "trade")
                Play(keeper, "idle", true);
        });
    }
    if (engine::SkeletonGraphic* cat = character.Get(); cat && cat->Initialize()) {
        // Taken once, before any walk has moved the cat. PlayEntrance puts the cat back here each
        // time, so repeated openings do not push it further along.
        startPos = cat->gameObject()->rectTransform()->anchoredPosition;
        cat->state().onEvent.AddListener([](engine::TrackEntry&, const engine::AnimationEvent& event) {
            // Other events of the cat's animations are ignored; each "on_ground" gives one short
            // vibration and one step sound.
            if (event.name != "on_ground") return;
            Vibration::Vibrate(FOOTSTEP_VIBRATE_MS);
            SoundController::Instance()->PlayOneShotClipByName(SoundController::RUN);
        });
    }
    if (engine::Text* amount = amountAdsTxt.Get()) amount->text = std::to_string(amountCoinWatchAds);
}

void StorePanel::Show() {
    BasePanel::Show();
    if (HomeTabBtn* tab = StoreTab()) tab->SetNotifi(false);
    // Called directly as well as by the listener, because opening the store is not itself a gold
    // change: this fills the label and, on the first opening, builds the shelves.
    OnGoldChange();
    // An id of 0 means not subscribed. The test keeps a second Show without a Hide between from
    // adding another listener.
    if (!goldListener)
        goldListener = DataManager::Instance()->onGoldChange.AddListener(this, [this] { OnGoldChange(); });
    // A countdown still running is stopped first, so two never write to the same label and button.
    StopRoutine(countdown);
    countdown = StartRoutine(CdBtnWatchAds());
    PlayEntrance();
}

void StorePanel::PlayEntrance() {
    engine::SkeletonGraphic* cat = character.Get();
    if (!cat || !cat->Initialize()) return;
    cat->skeleton().SetSkin(DataManager::Instance()->Record().PLAYER_SKIN);
    // Slots go back to the setup pose after the skin change, so no attachment from the skin worn
    // before stays on the cat.
    cat->skeleton().SetSlotsToSetupPose();
    Play(cat, "run", true);
    engine::RectTransform* rect = cat->gameObject()->rectTransform();
    rect->SetLocalScale({CAT_SCALE, CAT_SCALE, 1});
    rect->anchoredPosition = startPos;
    // A walk left over from an earlier opening would fight the new one over the same position, so
    // it is ended before the new one starts.
    engine::Tweens::Kill(rect);
    Play(anim.Get(), "no start", false);
    // The walk-in is measured from where the cat stands on the canvas, in the same anchored
    // space as its start.
    engine::Ref<engine::SkeletonGraphic> walker = cat;
    // The callback keeps references and asks them again when the walk ends, two seconds later.
    // Play ignores either one if it is gone by then.
    engine::Ref<engine::SkeletonGraphic> keeper = anim.Get();
    // Linear easing keeps the pace even under the looping run: 500 units in 2 seconds is 250 a
    // second, so a cat starting at x = -700 stops at -200.
    engine::Tweens::AnchorPosX(rect, startPos.x + ENTRANCE_DISTANCE, ENTRANCE_TIME)
        .SetEase(engine::Ease::Linear)
        .OnComplete([walker, keeper] {
            Play(walker.Get(), "main", true);
            Play(keeper.Get(), "start", false);
        });
}

void StorePanel::Hide() {
    BasePanel::Hide();
    StopRoutine(countdown);
    StopListeningToGold();
    // Ends a walk-in that is still under way. The cat may be left partway, which does no harm
    // because the next entrance starts by restoring startPos.
    if (engine::SkeletonGraphic* cat = character.Get())
        engine::Tweens::Kill(cat->gameObject()->rectTransform());
    if (NotifiBtn* ads = watchAdsBtn.Get()) engine::Tweens::Kill(ads->transform());
}

void StorePanel::StopListeningToGold() {
    // A closed store does not follow the gold; a store gone with its scene is dropped by itself.
    if (DataManager* data = DataManager::Existing(); data && goldListener)
        data->onGoldChange.RemoveListener(goldListener);
    // Cleared even when there is no manager to unsubscribe from, so that the next Show subscribes
    // again.
    goldListener = 0;
}

// Closes the info view if it is open and returns true; false means there was nothing here to
// close.
bool StorePanel::OnBack() {
    if (infoItemPopup && infoItemPopup->activeSelf()) {
        infoItemPopup->SetActive(false);
        return true;
    }
    return false;
}

void StorePanel::OnGoldChange() {
    if (engine::Text* label = goldTxt.Get()) label->text = std::to_string(DataManager::Instance()->Gold());
    GenenrateItem();
}

// A filled itemList marks the shelves as built: later calls only refresh its cells and leave the
// rows and the selected tab alone. If a template, parent or tab group is missing, the list stays
// empty and the next opening or gold change tries again.
void StorePanel::GenenrateItem() {
    if (!itemList.empty()) {
        for (engine::Ref<StoreItem>& item : itemList) {
            if (StoreItem* cell = item.Get()) cell->SetData();
        }
        return;
    }
    engine::GameObject* cellTemplate = itemPrefab.Get();
    engine::GameObject* rowTemplate = groupItem.Get();
    StoreTabGroup* tabs = tabGroup.Get();
    if (!cellTemplate || !rowTemplate || !groupItemParent || !tabs) return;
    std::vector<const ItemData*> shop;
    for (const ItemData& item : DataManager::Instance()->itemDatas) {
        if (item.unlocktype == ItemUnlockType::Shop) shop.push_back(&item);
    }
    // Sorts by type, then by count, which is the price for shop items; equal prices keep catalogue
    // order. The loop below relies on items of one type standing together, as it starts a new row
    // whenever the type changes.
    std::stable_sort(shop.begin(), shop.end(), [](const ItemData* a, const ItemData* b) {
        return a->type != b->type ? a->type < b->type : a->count < b->count;
    });
    engine::GameObject* row = nullptr;
    int inRow = 0;
    // The starting value does not matter, because the first item always opens a row through the
    // null test on `row`.
    ItemType rowType{};
    for (const ItemData* item : shop) {
        // A row holds one type only, so that a tab can show or hide it whole. If ITEMS_PER_ROW
        // were 3, four cat skins and two pets would make rows of 3, 1 and 2.
        if (!row || item->type != rowType || inRow == ITEMS_PER_ROW) {
            // Awake the cells as they are made; the tabs show the rows that belong to them.
            row = &AddRow(*rowTemplate, *groupItemParent, "row");
            rowType = item->type;
            inRow = 0;
            auto tab = tabs->tabs.find(item->type);
            if (tab != tabs->tabs.end())
                tab->second->tabTarget.push_back(row);
            else
                engine::Log::Error("storePanel: no tab for item type " +
                                   std::to_string(static_cast<int>(item->type)));
        }
        engine::GameObject& cell = AddRow(*cellTemplate, *row->transform(), item->name);
        // Only cells with this component join itemList, so a cell without it gets no data now or
        // at later refreshes.
        if (StoreItem* storeItem = cell.GetComponent<StoreItem>()) {
            storeItem->SetData(*item);
            itemList.push_back(storeItem);
        }
        ++inRow;
    }
    // A row of no tab closes the list, so the last row of items can scroll clear of the edge.
    AddRow(*rowTemplate, *groupItemParent, "endRow");
    // The tabs are reset and the first one selected only after every row has joined its tab's
    // list; done earlier, they would work on incomplete lists.
    for (const auto& [type, tab] : tabs->tabs)
        tab->ResetBtn();
    tabs->SelectTab(ItemType::PlayerSkin);
}

void StorePanel::ShowInfoItem(const ItemData& data) {
    // Kept for the buy button, which is pressed later and buys whatever was stored here last.
    curItemData = data;
    DataManager* manager = DataManager::Instance();
    if (engine::GameObject* popup = infoItemPopup.Get()) popup->SetActive(true);
    if (engine::Text* label = itemNameTxt.Get()) label->text = data.displayname;
    if (engine::Text* label = priceTxt.Get()) label->text = std::to_string(data.count);
    // True for the types previewed on a skeleton, whether or not the player is wearing the item.
    // The others use the still picture, and only for them is a missing picture logged.
    const bool worn = data.type == ItemType::PlayerSkin || data.type == ItemType::Pet;
    if (engine::Image* picture = icon.Get()) {
        picture->gameObject()->SetActive(!worn);
        auto found = manager->itemsImg.find(data.name);
        if (!worn && found != manager->itemsImg.end()) picture->SetSprite(found->second);
        if (!worn && found == manager->itemsImg.end()) engine::Log::Error("do not exist icon " + data.name);
    }
    // Removed before the previews below, since an item shown as a still picture attaches no effect
    // and would otherwise leave the previous one in place.
    if (engine::UIParticleSystem* effect = vfx.Get()) engine::Destroy(effect->gameObject());
    vfx.Reset();
    if (engine::SkeletonGraphic* cat = catSke.Get()) {
        // Both skeletons are switched on every call, so the one used for the previous item goes
        // off when the type changes.
        cat->gameObject()->SetActive(data.type == ItemType::PlayerSkin);
        // The animation and the effect follow only when the skin could be applied; otherwise vfx
        // stays empty.
        if (data.type == ItemType::PlayerSkin && PreviewCatSkin(*cat, data.name)) {
            cat->state().SetAnimation(0, "main", true);
            vfx = AttachPreviewEffect(data, *cat->gameObject());
        }
    }
    if (engine::SkeletonGraphic* pet = petSke.Get()) {
        pet->gameObject()->SetActive(data.type == ItemType::Pet);
        if (data.type == ItemType::Pet) {
            PreviewPetSkin(*pet, data.name);
            vfx = AttachPreviewEffect(data, *pet->gameObject());
        }
    }
}

void StorePanel::OnBtnBuyClicked() {
    // When the purchase is refused nothing else happens, and the info view stays open on the same
    // item.
    if (!DataManager::Instance()->BuyItem(curItemData)) return;
    if (UnlockItemPopup* popup = UIController::Instance()->unlockItemPopup.Get())
        popup->Show(curItemData, {});
    SetNotifiSkinTab(true);
    SoundController::Instance()->PlayOneShotClipByName(SoundController::BUY_ITEM);
    // Plays once; the listener added in Awake then returns the keeper to idle.
    Play(anim.Get(), "trade", false);
    if (engine::GameObject* popup = infoItemPopup.Get()) popup->SetActive(false);
}

void StorePanel::OnBtnWatchAdsClicked() {
    SoundController::Instance()->PlayOneShotClipByName(SoundController::BTN_TAP);
    // The store may be gone by the time the advert ends, so the callback asks the reference again
    // instead of using `this`.
    engine::Ref<StorePanel> self = this;
    AdsController::Instance()->ShowRewarded(
        [self] {
            if (StorePanel* store = self.Get()) store->OnAdvertWatched();
        },
        {});
}

void StorePanel::OnAdvertWatched() {
    // Credited with the claim's time below, so a pause during the coins' flight keeps both.
    NotifiBtn* ads = watchAdsBtn.Get();
    // The claim starts from the advert button, or from the panel itself when the button is
    // missing.
    UIController::Instance()->ClaimGold(amountCoinWatchAds, ads ? ads->transform() : transform(),
                                        goldTxt.Get(), goldPos);
    if (HomeTabBtn* tab = StoreTab()) tab->SetNotifi(false);
    // The claim time must be stored before the countdown restarts, because the routine reads it
    // straight away; in the other order it could find no wait left and enable the button at once.
    DataManager::Instance()->StartStoreAdvertCooldown(Now());
    StopRoutine(countdown);
    countdown = StartRoutine(CdBtnWatchAds());
}

// Locks the advert button, shows the time left once a second, then unlocks it. With no wait left
// the loop is skipped and the button is ready without a pause.
engine::Routine StorePanel::CdBtnWatchAds() {
    NotifiBtn* ads = watchAdsBtn.Get();
    if (!ads) co_return;
    ads->SetInteractable(false);
    ads->SetNotifi(false);
    if (engine::Text* label = cdTxt.Get()) label->gameObject()->SetActive(true);
    Ultils::ReadyBtn(ads);
    // Recomputed from the stored time at every tick, so a spell in the background or a clock
    // jump shows at once instead of drifting.
    auto remaining = [] { return DataManager::Instance()->StoreAdvertWait(Now(), WATCH_ADS_COOLDOWN); };
    for (std::int64_t left = remaining(); left > 0; left = remaining()) {
        if (engine::Text* label = cdTxt.Get()) {
            // Splits the seconds into minutes and a remainder: 125 left gives 125 / 60 = 2 and 125
            // % 60 = 5, joined by " : ".
            label->text = Ultils::FormatNumberTime(static_cast<std::int32_t>(left / 60)) + " : " +
                          Ultils::FormatNumberTime(static_cast<std::int32_t>(left % 60));
        }
        co_await engine::WaitForSeconds{1};
    }
    if (engine::Text* label = cdTxt.Get()) label->gameObject()->SetActive(false);
    // Reached only when the wait has run out. If Hide stops the routine earlier, the button stays
    // locked until the next Show starts a new countdown from the stored time.
    ads->SetInteractable(true);
    Ultils::ReadyBtn(ads);
    ads->SetNotifi(true);
}

}  // namespace game
