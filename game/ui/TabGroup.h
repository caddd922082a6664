#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class TabBtn;

/// A tab bar: knows its selected tab. Derived bars keep their own tabs and decide which
/// of them becomes selected.
class TabGroup : public engine::Behaviour {
public:
    /// The selected tab; none at first.
    engine::Ref<TabBtn> tabSelected;

    /// A tab was tapped: the tap sound, and an interstitial advert when the pacing allows.
    virtual void OnTabSelected(TabBtn* btn);
};

}  // namespace game
