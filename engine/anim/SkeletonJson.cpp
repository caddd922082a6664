/*
 * Turns skeleton JSON into a SkeletonData, or into one error line that says where the text went
 * wrong. SkeletonJson::Read parses the text to a tree and gives its root to a Reader, which fills
 * the data section by section: bones, slots, skins, animations. Each section resolves names
 * against those read before it, so the order matters. Helpers carry the path of the value being
 * read, and the first problem throws a ParseError that ends the whole read.
 */
#include "engine/anim/SkeletonJson.h"

#include "engine/platform/Printable.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/serial/JsonTreeParser.h"

namespace engine {
namespace {

using Json = nlohmann::json;

/// Thrown inside the reader only; Read turns it into the error line.
struct ParseError {
    // Path and reason, without the file name; SkeletonJson::Read puts that in front.
    std::string message;
};

// Never returns, which lets callers use a checked value straight after the test without an else
// branch.
[[noreturn]] void Fail(const std::string& path, const std::string& what) {
    throw ParseError{path + ": " + what};
}

std::string Quoted(std::string_view text) {
    return "\"" + Printable(text) + "\"";
}

// Extends a path by a member name: "bones[2]" and "parent" give "bones[2].parent". With an empty
// path the key stands alone.
std::string Key(const std::string& path, std::string_view key) {
    return path.empty() ? Printable(key) : path + "." + Printable(key);
}

// Extends a path by a zero-based array position, so the third bone is "bones[2]".
std::string Index(const std::string& path, size_t i) {
    return path + "[" + std::to_string(i) + "]";
}

// Hands back the same value it was given, so a check and a binding fit in one expression.
const Json& ExpectObject(const Json& value, const std::string& path) {
    if (!value.is_object()) Fail(path, "expected an object");
    return value;
}

const Json& ExpectArray(const Json& value, const std::string& path) {
    if (!value.is_array()) Fail(path, "expected an array");
    return value;
}

/// The member `key` of `object`, or nullptr when it is absent or null.
const Json* Find(const Json& object, std::string_view key) {
    auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

// An absent or null member gives the fallback; a member of another type is an error rather than a
// silent default.
float Number(const Json& object, std::string_view key, const std::string& path, float fallback) {
    const Json* value = Find(object, key);
    if (!value) return fallback;
    if (!value->is_number()) Fail(Key(path, key), "expected a number");
    const double number = value->get<double>();
    // The check is made on the double, before narrowing, because converting a value outside
    // float's range is undefined. 1e39, for example, is a valid double but exceeds the float
    // maximum of about 3.4e38.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        Fail(Key(path, key), "number out of range");
    }
    return static_cast<float>(number);
}

// The fallback covers absent and null members only; an explicit "" is returned as it is.
std::string String(const Json& object, std::string_view key, const std::string& path, std::string fallback) {
    const Json* value = Find(object, key);
    if (!value) return fallback;
    if (!value->is_string()) Fail(Key(path, key), "expected a string");
    return value->get<std::string>();
}

// Absent, null and "" all end in the same error, so names read through here are never empty. Other
// lookups rely on that.
std::string Name(const Json& object, const std::string& path) {
    std::string name = String(object, "name", path, "");
    if (name.empty()) Fail(Key(path, "name"), "expected a non-empty string");
    return name;
}

// The digit's value from 0 to 15 in either letter case, or -1 for any other character.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads two hex digits per channel and scales 0..255 to 0..1. "FF8000" gives red 1, green 128/255
// (about 0.5) and blue 0. An empty string counts as absent and gives the fallback.
Color ParseColor(const Json& object, std::string_view key, const std::string& path, Color fallback) {
    const std::string text = String(object, key, path, "");
    if (text.empty()) return fallback;
    if (text.size() != 6 && text.size() != 8) Fail(Key(path, key), "expected \"RRGGBB\" or \"RRGGBBAA\"");
    // Alpha starts at 1 and keeps that value when the text has only six digits.
    float channels[4] = {1, 1, 1, 1};
    // The length is 6 or 8 by now, so i + 1 stays inside the text and i / 2 inside the four
    // channels.
    for (size_t i = 0; i < text.size(); i += 2) {
        const int high = HexDigit(text[i]), low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) Fail(Key(path, key), "not a hex colour: " + Quoted(text));
        channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

// Fills one SkeletonData in place. When a check fails the data is left partly filled, so the
// caller must drop it.
class Reader {
public:
    explicit Reader(SkeletonData& data) : data_(data) {}

    // Slots look up bones, skins look up slots, and animations look up both, so these calls cannot
    // be reordered.
    void Read(const Json& root) {
        ExpectObject(root, "document");
        ReadBones(root);
        ReadSlots(root);
        ReadSkins(root);
        ReadAnimations(root);
    }

private:
    void ReadBones(const Json& root) {
        const Json* bones = Find(root, "bones");
        // Bones are the one required section; the other three may be left out.
        if (!bones) Fail("bones", "missing");
        ExpectArray(*bones, "bones");
        if (bones->empty()) Fail("bones", "at least one bone is needed");
        for (size_t i = 0; i < bones->size(); ++i) {
            const std::string path = Index("bones", i);
            const Json& b = ExpectObject((*bones)[i], path);
            BoneData bone;
            bone.name = Name(b, path);
            // The bone is not in the list yet, so a hit here is an earlier bone of the same name.
            // Timelines and slots refer to bones by name, which must therefore be unique.
            if (data_.FindBone(bone.name) >= 0)
                Fail(Key(path, "name"), "duplicate bone " + Quoted(bone.name));
            const std::string parent = String(b, "parent", path, "");
            if (!parent.empty()) {
                // Only bones already stored can be found, so a parent's index is always lower than
                // its child's, and neither a cycle nor a bone that is its own parent can get
                // through. With "root" stored first, a second bone naming it gets parent 0.
                bone.parent = data_.FindBone(parent);
                if (bone.parent < 0) Fail(Key(path, "parent"), Quoted(parent) + " is not an earlier bone");
            }
            bone.x = Number(b, "x", path, 0);
            bone.y = Number(b, "y", path, 0);
            bone.rotation = Number(b, "rotation", path, 0);
            bone.scaleX = Number(b, "scaleX", path, 1);
            bone.scaleY = Number(b, "scaleY", path, 1);
            bone.length = Number(b, "length", path, 0);
            data_.bones.push_back(std::move(bone));
        }
    }

    // Array order becomes the draw order, and a slot's position is the index that skins and
    // timelines refer to.
    void ReadSlots(const Json& root) {
        const Json* slots = Find(root, "slots");
        if (!slots) return;
        ExpectArray(*slots, "slots");
        for (size_t i = 0; i < slots->size(); ++i) {
            const std::string path = Index("slots", i);
            const Json& s = ExpectObject((*slots)[i], path);
            SlotData slot;
            slot.name = Name(s, path);
            if (data_.FindSlot(slot.name) >= 0)
                Fail(Key(path, "name"), "duplicate slot " + Quoted(slot.name));
            const std::string bone = String(s, "bone", path, "");
            const int boneIndex = data_.FindBone(bone);
            // A missing "bone" reads as an empty name, which ReadBones lets no bone have, so it
            // fails here as well.
            if (boneIndex < 0) Fail(Key(path, "bone"), "no bone " + Quoted(bone));
            slot.bone = static_cast<size_t>(boneIndex);
            slot.attachment = String(s, "attachment", path, "");
            slot.color = ParseColor(s, "color", path, Color::White());
            data_.slots.push_back(std::move(slot));
        }
    }

    // Resolves a slot name to its index, or fails at the path of the place that used the name.
    size_t SlotIndex(const std::string& name, const std::string& path) const {
        const int index = data_.FindSlot(name);
        if (index < 0) Fail(path, "no slot " + Quoted(name));
        return static_cast<size_t>(index);
    }

    // The same for bones; the negative result must be ruled out before the cast to an unsigned
    // type.
    size_t BoneIndex(const std::string& name, const std::string& path) const {
        const int index = data_.FindBone(name);
        if (index < 0) Fail(path, "no bone " + Quoted(name));
        return static_cast<size_t>(index);
    }

    void ReadSkins(const Json& root) {
        if (const Json* skins = Find(root, "skins")) {
            ExpectObject(*skins, "skins");
            // The JSON library keeps object members sorted by key, so skins end up in name order,
            // not in the order of the file.
            for (const auto& [skinName, slots] : skins->items()) {
                const std::string path = Key("skins", skinName);
                if (skinName.empty()) Fail(path, "a skin needs a name");
                data_.skins.push_back(ReadSkin(skinName, slots, path));
            }
        }
        // Must follow the loop, so that a "default" skin from the file is found. Both members then
        // share one Skin object.
        data_.defaultSkin = data_.FindSkin("default");
        if (!data_.defaultSkin) {
            // A file without a "default" skin, or with no skins at all, gets an empty one, so
            // defaultSkin is set and the skin list has at least one entry.
            data_.defaultSkin = std::make_shared<const Skin>("default");
            data_.skins.push_back(data_.defaultSkin);
        }
    }

    // Walks slot name, then attachment name, and stores each attachment under the slot's index.
    // The skin is mutable only while it is filled here; the caller receives it as const.
    std::shared_ptr<const Skin> ReadSkin(const std::string& name, const Json& slots,
                                         const std::string& path) {
        auto skin = std::make_shared<Skin>(name);
        ExpectObject(slots, path);
        for (const auto& [slotName, attachments] : slots.items()) {
            const std::string slotPath = Key(path, slotName);
            // A slot the skeleton does not have is an error, even if the skin gives it no
            // attachments.
            const size_t slot = SlotIndex(slotName, slotPath);
            ExpectObject(attachments, slotPath);
            for (const auto& [attachmentName, a] : attachments.items()) {
                const std::string p = Key(slotPath, attachmentName);
                if (attachmentName.empty()) Fail(p, "an attachment needs a name");
                ExpectObject(a, p);
                SpriteAttachment attachment;
                // Without a "sprite" the attachment's own name serves as the sprite name: "head":
                // {} means sprite "head", centred on the bone, 1 by 1 units.
                attachment.sprite = String(a, "sprite", p, attachmentName);
                attachment.x = Number(a, "x", p, 0);
                attachment.y = Number(a, "y", p, 0);
                attachment.rotation = Number(a, "rotation", p, 0);
                attachment.scaleX = Number(a, "scaleX", p, 1);
                attachment.scaleY = Number(a, "scaleY", p, 1);
                attachment.width = Number(a, "width", p, 1);
                attachment.height = Number(a, "height", p, 1);
                skin->SetAttachment(slot, attachmentName, std::move(attachment));
            }
        }
        return skin;
    }

    // Reads each animation's timelines and events first and settles its duration last, since the
    // duration depends on the latest time among them. Animations are stored in name order, as
    // skins are.
    void ReadAnimations(const Json& root) {
        const Json* animations = Find(root, "animations");
        if (!animations) return;
        ExpectObject(*animations, "animations");
        for (const auto& [name, a] : animations->items()) {
            const std::string path = Key("animations", name);
            if (name.empty()) Fail(path, "an animation needs a name");
            ExpectObject(a, path);
            Animation animation;
            animation.name = name;
            // Reset for each animation; otherwise a long one would stretch the default duration of
            // those after it.
            lastTime_ = 0;
            ReadBoneTimelines(a, path, animation);
            ReadSlotTimelines(a, path, animation);
            ReadEvents(a, path, animation);
            // The default is the latest key or event. With the last key at 1.2 s, no "duration"
            // gives 1.2, a duration of 2 leaves 0.8 s after that key, and 1 is refused. An
            // animation without keys or events defaults to 0.
            const float duration = Number(a, "duration", path, lastTime_);
            if (duration < lastTime_) {
                Fail(Key(path, "duration"),
                     "ends before its last key at " + std::to_string(lastTime_) + " s");
            }
            animation.duration = duration;
            data_.animations.push_back(std::move(animation));
        }
    }

    /// The key's time, checked against the previous key of the same timeline.
    float KeyTime(const Json& key, const std::string& path, float previous) {
        const float time = Number(key, "time", path, 0);
        // Since previous starts at 0, the order test below would refuse a negative time too;
        // testing it first gives the more exact message.
        if (time < 0) Fail(Key(path, "time"), "negative time");
        // Equal times pass, so two keys of one timeline may share a moment.
        if (time < previous) Fail(Key(path, "time"), "keys must be in time order");
        // Shared by curves, attachment keys and events, so each of them can extend the default
        // duration.
        lastTime_ = std::max(lastTime_, time);
        return time;
    }

    // True for "stepped", false for "linear" or an absent curve; other words are errors, so a
    // misspelling does not quietly become linear.
    bool Stepped(const Json& key, const std::string& path) {
        const std::string curve = String(key, "curve", path, "linear");
        if (curve == "stepped") return true;
        if (curve != "linear")
            Fail(Key(path, "curve"), "expected \"linear\" or \"stepped\", not " + Quoted(curve));
        return false;
    }

    // Does the work common to numeric timelines: time order, the stepped flag and the key list.
    // readValues gets the key object, its path and the value array, and fills as many values as
    // the target uses: one for rotate, two for translate and scale, four for colour.
    template <class KeyFn>
    CurveTimeline ReadCurve(CurveTarget target, size_t index, const Json& keys, const std::string& path,
                            KeyFn&& readValues) {
        ExpectArray(keys, path);
        CurveTimeline curve;
        curve.target = target;
        curve.index = index;
        float previous = 0;
        for (size_t i = 0; i < keys.size(); ++i) {
            const std::string p = Index(path, i);
            const Json& k = ExpectObject(keys[i], p);
            CurveKey key;
            // KeyTime is called with the old previous and its result then replaces it, so each key
            // is checked against the one before.
            key.time = previous = KeyTime(k, p, previous);
            key.stepped = Stepped(k, p);
            readValues(k, p, key.values);
            curve.keys.push_back(key);
        }
        return curve;
    }

    // Each member under a bone is one timeline whose kind picks the curve target; the curve's
    // index is the bone's.
    void ReadBoneTimelines(const Json& animation, const std::string& path, Animation& out) {
        const Json* bones = Find(animation, "bones");
        if (!bones) return;
        const std::string bonesPath = Key(path, "bones");
        ExpectObject(*bones, bonesPath);
        for (const auto& [boneName, timelines] : bones->items()) {
            const std::string bonePath = Key(bonesPath, boneName);
            const size_t bone = BoneIndex(boneName, bonePath);
            ExpectObject(timelines, bonePath);
            for (const auto& [kind, keys] : timelines.items()) {
                const std::string p = Key(bonePath, kind);
                CurveTimeline curve;
                if (kind == "translate") {
                    curve = ReadCurve(CurveTarget::Translate, bone, keys, p,
                                      [](const Json& k, auto& kp, float* v) {
                                          v[0] = Number(k, "x", kp, 0);
                                          v[1] = Number(k, "y", kp, 0);
                                      });
                } else if (kind == "rotate") {
                    curve = ReadCurve(
                        CurveTarget::Rotate, bone, keys, p,
                        [](const Json& k, auto& kp, float* v) { v[0] = Number(k, "angle", kp, 0); });
                } else if (kind == "scale") {
                    curve =
                        ReadCurve(CurveTarget::Scale, bone, keys, p, [](const Json& k, auto& kp, float* v) {
                            // A missing axis reads as 1, not 0 as in translate, because a scale of
                            // 0 would flatten the bone.
                            v[0] = Number(k, "x", kp, 1);
                            v[1] = Number(k, "y", kp, 1);
                        });
                } else {
                    // Fail does not return, so the curve has been filled by one of the branches
                    // above whenever the next line runs.
                    Fail(p, "unknown bone timeline (expected translate, rotate or scale)");
                }
                // An empty key array is accepted but adds no curve, so stored curves have at least
                // one key.
                if (!curve.keys.empty()) out.curves.push_back(std::move(curve));
            }
        }
    }

    // Colour keys become curves in the same list as the bone curves, with the slot as index, so an
    // index can only be read together with its target. Attachment keys hold names, not numbers,
    // and go to a list of their own.
    void ReadSlotTimelines(const Json& animation, const std::string& path, Animation& out) {
        const Json* slots = Find(animation, "slots");
        if (!slots) return;
        const std::string slotsPath = Key(path, "slots");
        ExpectObject(*slots, slotsPath);
        for (const auto& [slotName, timelines] : slots->items()) {
            const std::string slotPath = Key(slotsPath, slotName);
            const size_t slot = SlotIndex(slotName, slotPath);
            ExpectObject(timelines, slotPath);
            for (const auto& [kind, keys] : timelines.items()) {
                const std::string p = Key(slotPath, kind);
                if (kind == "attachment") {
                    ReadAttachmentTimeline(slot, keys, p, out);
                } else if (kind == "color") {
                    CurveTimeline curve =
                        ReadCurve(CurveTarget::Color, slot, keys, p, [](const Json& k, auto& kp, float* v) {
                            // A key without a colour means opaque white, not the slot's setup
                            // colour.
                            const Color c = ParseColor(k, "color", kp, Color::White());
                            v[0] = c.r;
                            v[1] = c.g;
                            v[2] = c.b;
                            v[3] = c.a;
                        });
                    if (!curve.keys.empty()) out.curves.push_back(std::move(curve));
                } else {
                    Fail(p, "unknown slot timeline (expected attachment or color)");
                }
            }
        }
    }

    // Keys follow the same time rules as curves but have no curve type, as a name cannot be
    // blended. An empty array adds no timeline.
    void ReadAttachmentTimeline(size_t slot, const Json& keys, const std::string& path, Animation& out) {
        ExpectArray(keys, path);
        AttachmentTimeline timeline;
        timeline.slot = slot;
        float previous = 0;
        for (size_t i = 0; i < keys.size(); ++i) {
            const std::string p = Index(path, i);
            const Json& k = ExpectObject(keys[i], p);
            previous = KeyTime(k, p, previous);
            // A key without a name stores an empty one, the value SlotData uses for no attachment.
            timeline.keys.push_back({previous, String(k, "name", p, "")});
        }
        if (!timeline.keys.empty()) out.attachments.push_back(std::move(timeline));
    }

    // Events form one list per animation, in time order. They count towards the duration: an event
    // at 1.5 s after a last curve key at 1 s makes the default 1.5.
    void ReadEvents(const Json& animation, const std::string& path, Animation& out) {
        const Json* events = Find(animation, "events");
        if (!events) return;
        const std::string eventsPath = Key(path, "events");
        ExpectArray(*events, eventsPath);
        float previous = 0;
        for (size_t i = 0; i < events->size(); ++i) {
            const std::string p = Index(eventsPath, i);
            const Json& e = ExpectObject((*events)[i], p);
            previous = KeyTime(e, p, previous);
            // The name is required here, unlike in attachment keys.
            out.events.push_back({Name(e, p), previous});
        }
    }

    // Held by reference, so the data must outlive the reader.
    SkeletonData& data_;
    float lastTime_ = 0;  ///< latest key or event time of the animation being read
};

}  // namespace

// Each failure path sets error and returns nullptr; a partly filled skeleton never reaches the
// caller.
std::shared_ptr<const SkeletonData> SkeletonJson::Read(std::string_view text, std::string name,
                                                       std::string& error, std::string_view source) {
    // Copied before name is moved into the data below, because error lines after that point still
    // need it.
    const std::string file = source.empty() ? name : std::string(source);
    // Text of nothing but whitespace gets its own message instead of a parser complaint.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        error = file + ": the file is empty";
        return nullptr;
    }
    Json root;
    std::string why;
    if (!ParseJsonTree(text, root, &why)) {
        error = file + ": not valid JSON: " + why;
        return nullptr;
    }
    auto data = std::make_shared<SkeletonData>();
    data->name = std::move(name);
    try {
        Reader(*data).Read(root);
    } catch (const ParseError& e) {
        error = file + ": " + e.message;
        // The local pointer is the only owner, so returning here frees whatever was read so far.
        return nullptr;
    } catch (const Json::exception& e) {
        error = file + ": " + e.what();
        return nullptr;
    }
    // Removes any message left in the caller's string by an earlier read.
    error.clear();
    return data;
}

}  // namespace engine
