#pragma once

#include "game/ui/FramedPanel.h"

namespace game {

/// The endless mode screen, opened from the home screen in place of it: closing it brings
/// the home screen, the bottom bar and the top bar's level back.
class EndlessModePanel : public FramedPanel {
public:
    void Hide() override;
};

}  // namespace game
