#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/data/ItemData.h"
#include "game/ui/FramedPanel.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class DecoBtn;

/// The decoration catalogue, a sheet over the lower part of the cat house: every
/// decoration, the ones not owned yet locked; a locked one's detail box tells where to get
/// it and leads to the store or the achievements. The room shrinks above it while it is open.
class DecoCollectionPopup : public FramedPanel {
public:
    engine::Ref<DecoBtn> decoBtnPref;
    engine::Transform* decoBtnTrf = nullptr;
    std::vector<engine::Ref<DecoBtn>> decoBtns;
    engine::Ref<engine::GameObject> infoItemPopup;
    engine::Ref<engine::Text> itemNameTxt;
    /// How the decoration is found, for the kinds without a button to go there.
    engine::Ref<engine::Text> unlockTxt;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Button> buyFromShopBtn;
    engine::Ref<engine::Button> collectFromAchievementBtn;
    engine::Ref<engine::Button> backBtn;
    /// Sprite names of the decorations' large pictures; the file name is the item's name.
    std::vector<std::string> decosImg;

    void Show() override;
    void Hide() override;
    /// Opens the detail box of `data`.
    void ShowInfoItem(const ItemData& data);
    void OnBtnBuyFromShopClicked();
    void OnBtnCollectionFromAchievementClicked();
    /// The back key closes the detail box first.
    bool OnBack() override;

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    void CloseInfo();
    /// The large picture named like `itemName`, or "" when there is none.
    std::string DecoPicture(const std::string& itemName) const;
};

}  // namespace game
