#pragma once

namespace engine {

/// A component that sizes its element (a size fitter) or places its children (a grid).
/// The canvas calls it on every layout, after placing its element and before laying out
/// its children; on one element, those that size it run before those that place children.
class ILayoutController {
public:
    enum class Role { SizesSelf, PlacesChildren };

    virtual ~ILayoutController() = default;
    virtual Role layoutRole() const = 0;
    virtual void SetLayout() = 0;
};

}  // namespace engine
