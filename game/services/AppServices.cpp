/*
 * Instantiates the service template on each call, keeping no handle.
 */
#include "game/services/AppServices.h"

#include "game/foundation/InstantiateTemplate.h"

namespace game {

void BuildAppServices() {
    InstantiateTemplate(APP_SERVICES_TEMPLATE);
}

}  // namespace game
