#pragma once

namespace game {

/// The template of the service objects that live for the whole app: the advert and
/// remote-configuration controllers, the reminder scheduler and the social SDK's starter.
inline constexpr const char* APP_SERVICES_TEMPLATE = "Services";

/// Brings up the app's service objects; part of the start scene, so made once per start.
void BuildAppServices();

}  // namespace game
