#pragma once

#include <string>
#include <string_view>

namespace game {

/// The catalogue key of a resource named `name` in a folder whose keys drop `removed`:
/// every occurrence of `removed` is deleted ("USA_farl_buildings" minus "_farl_buildings"
/// is "USA"). An empty `removed` leaves the name as it is.
std::string ResourceKey(std::string_view name, std::string_view removed);

}  // namespace game
