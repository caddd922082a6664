#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class TabBtn;

/// A tab bar: remembers the selected tab. Derived groups register their own tabs.
class TabGroup : public engine::Behaviour {
public:
    /// The selected tab; none at first.
    TabBtn* tabSelected = nullptr;

    /// A tab was tapped: the tap sound and an interstitial request (paced by the adverts).
    virtual void OnTabSelected(TabBtn* btn);
};

}  // namespace game
