/*
 * Builds one JSON object in a static buffer from the clock, a path lookup and, if it can be worked
 * out, the object's rectangle. The path itself is not echoed, so no text needs JSON escaping.
 */
#include "app/automation/PageProbe.h"

#include <string>

#include "app/automation/ObjectPath.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/serial/CharConv.h"
#include "engine/ui/Canvas.h"

namespace {

std::string Number(double value) {
    char text[32];
    const auto written = engine::charconv::to_chars(text, text + sizeof text, value);
    // The end comes from `written.ptr`, because the buffer is not zero-terminated.
    return std::string(text, written.ptr);
}

std::string ScreenRect(const engine::GameObject& object) {
    const engine::RectTransform* rect = object.rectTransform();
    const engine::Canvas* canvas = object.GetComponentInParent<engine::Canvas>();
    const engine::RenderSystem* render = engine::RenderSystem::Current();
    // An empty string leaves the "rect" key out of the JSON altogether.
    if (!rect || !canvas || !render) return "";
    const engine::SizeInt screen = render->screenSize();
    if (screen.width <= 0 || screen.height <= 0) return "";
    const engine::Rect r = canvas->ScreenRect(*rect);
    const double w = screen.width, h = screen.height;
    // The leading comma lets the caller append this as it is. On a 540 wide screen, x 135 and
    // width 270 give 0.25 and 0.75.
    return ",\"rect\":[" + Number(r.x / w) + "," + Number(r.y / h) + "," + Number((r.x + r.width) / w) + "," +
           Number((r.y + r.height) / h) + "]";
}

}  // namespace

extern "C" const char* tiptoe_probe(const char* path) {
    // Static, so the returned pointer outlives the call; the next call overwrites it.
    static std::string line;
    line = "{\"time\":" + Number(engine::Time::unscaledTime());
    // A null path is reported as not found.
    const engine::GameObject* object = path ? app::FindObjectByPath(path) : nullptr;
    line += object ? ",\"found\":true" : ",\"found\":false";
    if (object) {
        line += object->activeInHierarchy() ? ",\"active\":true" : ",\"active\":false";
        line += ScreenRect(*object);
    }
    line += "}";
    return line.c_str();
}
