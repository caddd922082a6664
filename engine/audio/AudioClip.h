#pragma once

#include <memory>
#include <string>

namespace engine {

/// A sound loaded from the assets folder, shared by every source that plays it. Made by
/// an AudioBackend (through AudioSystem::LoadClip); immutable once loaded.
class AudioClip {
public:
    /// `samples` is the backend's decoded sound (empty for a backend that plays nothing);
    /// it is freed with the last copy of the clip.
    AudioClip(std::string name, double length, std::shared_ptr<void> samples = {})
        : name_(std::move(name)), length_(length), samples_(std::move(samples)) {}

    /// The asset's file name without folder or extension ("btn_tap").
    const std::string& name() const { return name_; }
    /// Seconds from start to end at normal speed.
    double length() const { return length_; }
    /// The backend's decoded sound; only the backend that made the clip knows its type.
    void* samples() const { return samples_.get(); }

private:
    std::string name_;
    double length_;
    std::shared_ptr<void> samples_;
};

/// Clips are shared: sources, tables and the loader's cache hold the same object, so two
/// loads of one name compare equal.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
