#pragma once

#include "game/data/DataModel.h"

#include <utility>

namespace testsupport {

/// A test's starting point: `edit` changes a copy of `model`'s record, which then replaces
/// it whole, as a stored record read back would. The game itself changes the record only
/// through the model's operations.
template <class Edit>
void EditRecord(game::DataModel& model, Edit&& edit) {
    game::PlayerData record = model.Record();
    std::forward<Edit>(edit)(record);
    model.SetRecord(std::move(record));
}

}  // namespace testsupport
