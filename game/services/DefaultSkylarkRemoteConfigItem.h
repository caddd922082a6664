#pragma once

#include <string>

#include "engine/serial/FieldVisitor.h"

namespace game {

/// The in-app default of one remote configuration key, in the service's string form (a
/// record-valued key holds the record's JSON text).
struct DefaultSkylarkRemoteConfigItem {
    std::string key;
    std::string value;

    void VisitFields(engine::FieldVisitor& v) {
        v.Field("key", key);
        v.Field("value", value);
    }
};

}  // namespace game
