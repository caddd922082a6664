/*
 * Binds the game's component classes to the text names that templates know them by, using the
 * engine's ComponentTypes registry. RegisterGameComponents is the way in: its first call runs
 * NameGameComponents, and later calls find the names already given. The call has to come before
 * the first template is read, so code that loads templates, such as ArtTables::LoadArt, depends on
 * it having happened. The list is kept by hand, and a new component needs both its header and its
 * own Register line here.
 */
#include "game/GameComponents.h"

#include "engine/core/ComponentTypes.h"
#include "game/data/DataManager.h"
#include "game/feedback/SoundController.h"
#include "game/foundation/SmartPool.h"
#include "game/play/CoversView.h"
#include "game/play/Enermy.h"
#include "game/play/FieldOfView.h"
#include "game/play/GameplayController.h"
#include "game/play/GameplayTravelController.h"
#include "game/play/MeshCombiner.h"
#include "game/play/PatternMoving.h"
#include "game/play/PetController.h"
#include "game/play/PlayerController.h"
#include "game/play/objects/ActivationObject.h"
#include "game/play/objects/AutoActivationObject.h"
#include "game/play/objects/ChangeVelocityObject.h"
#include "game/play/objects/CoinObject.h"
#include "game/play/objects/FinishObj.h"
#include "game/play/objects/GiftObject.h"
#include "game/play/objects/HiddenObject.h"
#include "game/play/objects/JumpObject.h"
#include "game/play/objects/KeyObject.h"
#include "game/play/objects/MoveObject.h"
#include "game/play/objects/MultiCoinObject.h"
#include "game/play/objects/ObstacleObject.h"
#include "game/play/objects/PortalObject.h"
#include "game/play/objects/RealBirdObject.h"
#include "game/play/objects/RocketObject.h"
#include "game/play/objects/SliceObject.h"
#include "game/play/objects/SlipObject.h"
#include "game/play/objects/SpecialObject.h"
#include "game/services/AdsController.h"
#include "game/services/ChorusSDK.h"
#include "game/services/PushNotification.h"
#include "game/services/SafeArea.h"
#include "game/services/SkylarkController.h"
#include "game/ui/GlimmerController.h"
#include "game/ui/ItemUI.h"
#include "game/ui/LevelBtn.h"
#include "game/ui/LoadingScenceController.h"
#include "game/ui/MapUI.h"
#include "game/ui/NotifiBtn.h"
#include "game/ui/PageSwiper.h"
#include "game/ui/SkinTabBtn.h"
#include "game/ui/SkinTabGroup.h"
#include "game/ui/StoreItem.h"
#include "game/ui/StoreTabBtn.h"
#include "game/ui/StoreTabGroup.h"
#include "game/ui/TabBtn.h"
#include "game/ui/TabGroup.h"
#include "game/ui/ToggleBtn.h"
#include "game/ui/UIController.h"
#include "game/ui/cathouse/CatNpcController.h"
#include "game/ui/cathouse/DecoBtn.h"
#include "game/ui/cathouse/MovingSpaceController.h"
#include "game/ui/panels/AchievementPanel.h"
#include "game/ui/panels/CatHousePanel.h"
#include "game/ui/panels/DailyRewardPopup.h"
#include "game/ui/panels/DecoCollectionPopup.h"
#include "game/ui/panels/EndlessModePanel.h"
#include "game/ui/panels/EventPanel.h"
#include "game/ui/panels/FailEndlessPopup.h"
#include "game/ui/panels/FailPopup.h"
#include "game/ui/panels/GameplayBtnPanel.h"
#include "game/ui/panels/HomeScreenPanel.h"
#include "game/ui/panels/HomeTabBtn.h"
#include "game/ui/panels/HomeTabGroup.h"
#include "game/ui/panels/MapPanel.h"
#include "game/ui/panels/PausePopup.h"
#include "game/ui/panels/QuitPopup.h"
#include "game/ui/panels/RateUsPopup.h"
#include "game/ui/panels/RewardPanel.h"
#include "game/ui/panels/SelectLevelPanel.h"
#include "game/ui/panels/SettingPopup.h"
#include "game/ui/panels/SkinPanel.h"
#include "game/ui/panels/StartUnlockDailyPopup.h"
#include "game/ui/panels/StorePanel.h"
#include "game/ui/panels/TopbarPanel.h"
#include "game/ui/panels/TutPanel.h"
#include "game/ui/panels/UnlockItemPopup.h"
#include "game/ui/panels/WinPanel.h"
#include "game/ui/prefab/AchievementUI.h"
#include "game/ui/prefab/DailyReward.h"
#include "game/ui/prefab/EventUI.h"

namespace game {

namespace {

// Each line pairs a C++ type with a string, and the compiler checks only the type. A copied line
// whose type was changed but whose string was not still builds, and then two types claim one name.
// When adding a component, compare both halves of the line with the name written in the templates.
void NameGameComponents() {
    using engine::ComponentTypes;
    // The string, not the class name, is what ties content to code. If this class were renamed in
    // C++, the line should keep "DataManager" as its string so that existing templates still
    // match. Changing the string means changing every template that uses it in the same step.
    ComponentTypes::Register<DataManager>("DataManager");
    ComponentTypes::Register<SmartPool>("SmartPool");
    ComponentTypes::Register<SoundController>("SoundController");
    // The spelling is part of the content format. Correcting only the string to "Enemy" would
    // leave templates that say "Enermy" without a matching type, while the code would still build.
    ComponentTypes::Register<Enermy>("Enermy");
    ComponentTypes::Register<FieldOfView>("FieldOfView");
    ComponentTypes::Register<GameplayController>("GameplayController");
    ComponentTypes::Register<PlayerController>("PlayerController");
    ComponentTypes::Register<PetController>("PetController");
    // Names used by level objects deserve extra care. ArtTables::LoadObjects stops the game at the
    // first template in "Objects" that does not read, whereas LoadEffectFolder logs a bad template
    // and carries on with the next.
    ComponentTypes::Register<FinishObj>("FinishObj");
    ComponentTypes::Register<ObstacleObject>("ObstacleObject");
    ComponentTypes::Register<JumpObject>("JumpObject");
    ComponentTypes::Register<CoinObject>("CoinObject");
    // This name contains "CoinObject" whole, so a plain text replacement meant for the line above
    // would change this one too. The two are separate types with separate names.
    ComponentTypes::Register<MultiCoinObject>("MultiCoinObject");
    ComponentTypes::Register<GiftObject>("GiftObject");
    ComponentTypes::Register<RocketObject>("RocketObject");
    ComponentTypes::Register<SlipObject>("SlipObject");
    ComponentTypes::Register<SliceObject>("SliceObject");
    ComponentTypes::Register<ChangeVelocityObject>("ChangeVelocityObject");
    ComponentTypes::Register<MoveObject>("MoveObject");
    ComponentTypes::Register<PortalObject>("PortalObject");
    ComponentTypes::Register<SpecialObject>("SpecialObject");
    ComponentTypes::Register<KeyObject>("KeyObject");
    ComponentTypes::Register<HiddenObject>("HiddenObject");
    ComponentTypes::Register<GameplayTravelController>("GameplayTravelController");
    ComponentTypes::Register<PatternMoving>("PatternMoving");
    ComponentTypes::Register<CoversView>("CoversView");
    ComponentTypes::Register<MeshCombiner>("MeshCombiner");
    // This and the next two types also come from game/play/objects, though they stand apart from
    // the main run of level objects above. Look in both places when checking whether an object
    // type is already named.
    ComponentTypes::Register<ActivationObject>("ActivationObject");
    ComponentTypes::Register<AutoActivationObject>("AutoActivationObject");
    ComponentTypes::Register<RealBirdObject>("RealBirdObject");
    ComponentTypes::Register<SafeArea>("SafeArea");
    ComponentTypes::Register<SkylarkController>("SkylarkController");
    ComponentTypes::Register<AdsController>("AdsController");
    ComponentTypes::Register<ChorusSDK>("ChorusSDK");
    ComponentTypes::Register<PushNotification>("PushNotification");
    // As with "Enermy", the unusual spelling must stay the same here and in the templates.
    // Renaming the class is a separate matter from renaming the string.
    ComponentTypes::Register<LoadingScenceController>("LoadingScenceController");
    ComponentTypes::Register<UIController>("UIController");
    // No header above is named after BasePanel; its declaration arrives through another of the
    // included headers. Removing panel includes that seem unneeded can therefore break this line
    // as well as the panel's own.
    ComponentTypes::Register<BasePanel>("BasePanel");
    ComponentTypes::Register<TopbarPanel>("TopbarPanel");
    ComponentTypes::Register<HomeScreenPanel>("HomeScreenPanel");
    ComponentTypes::Register<MapUI>("MapUI");
    ComponentTypes::Register<LevelBtn>("LevelBtn");
    ComponentTypes::Register<ItemUI>("ItemUI");
    ComponentTypes::Register<PageSwiper>("PageSwiper");
    ComponentTypes::Register<SkinTabBtn>("SkinTabBtn");
    ComponentTypes::Register<SkinTabGroup>("SkinTabGroup");
    ComponentTypes::Register<StoreItem>("StoreItem");
    ComponentTypes::Register<StoreTabBtn>("StoreTabBtn");
    ComponentTypes::Register<StoreTabGroup>("StoreTabGroup");
    ComponentTypes::Register<GameplayBtnPanel>("GameplayBtnPanel");
    ComponentTypes::Register<TutPanel>("TutPanel");
    ComponentTypes::Register<WinPanel>("WinPanel");
    ComponentTypes::Register<FailPopup>("FailPopup");
    // "TabBtn" and "TabGroup" are also the endings of the Skin, Store and Home variants, which are
    // named on their own lines. Replace whole quoted names when editing, or those variants change
    // along with these two.
    ComponentTypes::Register<TabBtn>("TabBtn");
    ComponentTypes::Register<TabGroup>("TabGroup");
    ComponentTypes::Register<NotifiBtn>("NotifiBtn");
    ComponentTypes::Register<GlimmerController>("GlimmerController");
    ComponentTypes::Register<ToggleBtn>("ToggleBtn");
    ComponentTypes::Register<StorePanel>("StorePanel");
    ComponentTypes::Register<SkinPanel>("SkinPanel");
    ComponentTypes::Register<EventPanel>("EventPanel");
    ComponentTypes::Register<EndlessModePanel>("EndlessModePanel");
    ComponentTypes::Register<MapPanel>("MapPanel");
    ComponentTypes::Register<SelectLevelPanel>("SelectLevelPanel");
    ComponentTypes::Register<AchievementPanel>("AchievementPanel");
    ComponentTypes::Register<CatHousePanel>("CatHousePanel");
    ComponentTypes::Register<DailyRewardPopup>("DailyRewardPopup");
    ComponentTypes::Register<StartUnlockDailyPopup>("StartUnlockDailyPopup");
    ComponentTypes::Register<SettingPopup>("SettingPopup");
    ComponentTypes::Register<FailEndlessPopup>("FailEndlessPopup");
    ComponentTypes::Register<DecoCollectionPopup>("DecoCollectionPopup");
    ComponentTypes::Register<DecoBtn>("DecoBtn");
    ComponentTypes::Register<CatNpcController>("CatNpcController");
    ComponentTypes::Register<MovingSpaceController>("MovingSpaceController");
    ComponentTypes::Register<RateUsPopup>("RateUsPopup");
    ComponentTypes::Register<HomeTabGroup>("HomeTabGroup");
    ComponentTypes::Register<HomeTabBtn>("HomeTabBtn");
    ComponentTypes::Register<RewardPanel>("RewardPanel");
    ComponentTypes::Register<UnlockItemPopup>("UnlockItemPopup");
    ComponentTypes::Register<QuitPopup>("QuitPopup");
    ComponentTypes::Register<PausePopup>("PausePopup");
    // Not the same type as DailyRewardPopup above: this one comes from game/ui/prefab and the
    // popup from game/ui/panels. A template naming one must not be given the other's string.
    ComponentTypes::Register<DailyReward>("DailyReward");
    ComponentTypes::Register<AchievementUI>("AchievementUI");
    ComponentTypes::Register<EventUI>("EventUI");
}

}  // namespace

// A static local is initialised the first time control reaches it, and C++ makes other threads
// arriving meanwhile wait until that is finished. The comma expression runs the void function and
// then yields true, which gives the bool something to hold; the cast to void keeps the unused
// variable from raising a warning. If naming threw an exception, the static would stay
// uninitialised and the next call would try again. NameGameComponents must never call back into
// this function, because re-entering the initialisation is undefined behaviour.
void RegisterGameComponents() {
    // Every program and test that reads templates asks; the names are given once.
    static const bool named = (NameGameComponents(), true);
    (void)named;
}

}  // namespace game
