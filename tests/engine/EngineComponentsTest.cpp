/*
 * Feeds JSON templates through the template library, instantiates them, and compares the copies'
 * fields with the values in the text. This covers two conversions at once: from JSON to component
 * fields, and from the sleeping template to a live object. Component types are found by their
 * registered names, so registration comes before the first parse. Values in the JSON differ from
 * one another so that a field that is dropped or mixed up is likely to show.
 */
#include <gtest/gtest.h>

#include "engine/EngineComponents.h"
#include "engine/fx/ParticleRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/UIParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/serial/TemplateLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

class EngineComponentsTest : public testsupport::EngineFixture {
protected:
    // Without this, type names such as "ParticleSystem" in the templates would have nothing to
    // resolve to.
    void SetUp() override { RegisterEngineComponents(); }

    // A failed parse is recorded here but does not stop the test, and null is returned. Callers
    // therefore assert the result before they instantiate it.
    std::unique_ptr<GameObject> Parse(const std::string& text) {
        std::unique_ptr<GameObject> t = TemplateLibrary::Parse(text, "Objects/test.json", &error);
        EXPECT_TRUE(t) << error;
        return t;
    }
    // Filled by a failing parse, both through the helper above and where a test calls the library
    // directly to see a template refused.
    std::string error;
};

TEST_F(EngineComponentsTest, EffectsAndTheirRenderersAreReadFromTemplatesAndCopied) {
    auto t = Parse(R"({"name": "sparks", "components": [
        {"type": "ParticleSystem", "fields": {"playOnAwake": false, "simulationSpace": 1, "randomSeed": 4000000000,
            "duration": 2, "looping": false, "maxParticles": 40, "rateOverTime": 0,
            "bursts": [{"time": 0.5, "count": 12}], "lifetime": {"min": 0.5, "max": 1.5},
            "startColor": {"r": 1, "g": 0.8, "b": 0.2, "a": 1}, "gravity": {"x": 0, "y": -9},
            "colorOverLife": {"start": {"r": 1, "g": 1, "b": 1, "a": 1}, "end": {"r": 1, "g": 1, "b": 1, "a": 0}},
            "sizeOverLife": {"start": 1, "end": 0.2}}},
        {"type": "ParticleRenderer", "fields": {"sprite": "Sprites/coin", "sortingOrder": 30}}]})");
    ASSERT_TRUE(t);
    // The template itself is not inspected. Reading the copy also proves that Instantiate carries
    // each of these fields over.
    auto* fx = Instantiate(*t)->GetComponent<ParticleSystem>();
    ASSERT_NE(fx, nullptr);
    const ParticleSettings& s = fx->settings();
    EXPECT_FALSE(fx->playOnAwake);
    EXPECT_EQ(fx->simulationSpace, SimulationSpace::World);
    // This seed is above 2147483647, the largest signed 32-bit value, but fits an unsigned one, so
    // reading it through a signed int would fail here.
    EXPECT_EQ(fx->randomSeed, 4000000000u);
    EXPECT_FALSE(s.looping);
    EXPECT_EQ(s.maxParticles, 40);
    ASSERT_EQ(s.bursts.size(), 1u);
    EXPECT_EQ(s.bursts[0].count, 12);
    EXPECT_FLOAT_EQ(s.lifetime.max, 1.5f);
    EXPECT_FLOAT_EQ(s.gravity.y, -9);
    EXPECT_FLOAT_EQ(s.colorOverLife.end.a, 0);
    EXPECT_FLOAT_EQ(s.sizeOverLife.end, 0.2f);
    // The search starts at the object itself and covers its children, so a renderer added
    // automatically beside the listed one or below it would raise the count to two.
    std::vector<ParticleRenderer*> renderers;
    fx->gameObject()->GetComponentsInChildren(renderers);
    ASSERT_EQ(renderers.size(), 1u) << "the listed renderer is used, none is added";
    EXPECT_EQ(renderers[0]->spriteName(), "Sprites/coin");
    EXPECT_EQ(renderers[0]->sortingOrder, 30);

    // A negative seed is refused rather than wrapped to a large unsigned number.
    EXPECT_FALSE(TemplateLibrary::Parse(R"({"name": "a", "components": [
        {"type": "UIParticleSystem", "fields": {"randomSeed": -1}}]})",
                                        "Objects/test.json", &error));
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The prefix leads the author to the file, the component's place in the tree and its type; the
    // wording after it is left free.
    EXPECT_EQ(error.rfind("Objects/test.json: root.components[0] (UIParticleSystem): ", 0), 0u) << error;
}

TEST_F(EngineComponentsTest, CanvasWidgetsAndMeshesAreReadFromTemplates) {
    auto t = Parse(R"({"name": "Canvas", "rect": {}, "components": [
        {"type": "Canvas", "fields": {"sortingOrder": 3, "referenceResolution": {"x": 720, "y": 1280}}}],
      "children": [
        {"name": "Bar", "rect": {}, "components": [{"type": "Image", "fields": {"sprite": "UI/panel",
            "type": 1, "fillMethod": 0, "fillOrigin": 1, "fillAmount": 0.25, "raycastTarget": false}}]},
        {"name": "Play", "rect": {}, "components": [
            {"type": "Image", "fields": {"color": {"r": 0, "g": 1, "b": 0, "a": 1}}},
            {"type": "Button", "fields": {"interactable": false, "colors": {"pressedColor": {"r": 0.5, "g": 0.5, "b": 0.5, "a": 1}}}}],
         "children": [{"name": "Label", "rect": {}, "components": [{"type": "Text", "fields": {
            "text": "Play\nnow", "fontSize": 72, "alignment": 4, "horizontalOverflow": 1}}]}]},
        {"name": "Cone", "components": [{"type": "MeshRenderer", "fields": {"sortingOrder": 20,
            "vertices": [{"position": {"x": 0, "y": 0}}, {"position": {"x": 1, "y": 0}},
                         {"position": {"x": 0, "y": 1}, "color": {"r": 1, "g": 1, "b": 0, "a": 0.35}}],
            "indices": [0, 1, 2]}}]}]})");
    ASSERT_TRUE(t);
    GameObject* root = Instantiate(*t);
    auto* canvas = root->GetComponent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sortingOrder, 3);
    EXPECT_EQ(canvas->referenceResolution, (Vec2{720, 1280}));

    auto* bar = root->Find("Bar")->GetComponent<Image>();
    EXPECT_EQ(bar->spriteName(), "UI/panel");
    // Enums are written as plain integers in templates, so renumbering one would silently change
    // existing files. Here 1 must stay Filled, and fill method 0 must stay Horizontal.
    EXPECT_EQ(bar->type, Image::Type::Filled);
    EXPECT_EQ(bar->fillMethod, Image::FillMethod::Horizontal);
    EXPECT_EQ(bar->fillOrigin, 1);
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.25f);
    EXPECT_FALSE(bar->raycastTarget);

    auto* button = root->Find("Play")->GetComponent<Button>();
    EXPECT_FALSE(button->interactable());
    EXPECT_FLOAT_EQ(button->colors.pressedColor.r, 0.5f);
    // The template names no target graphic, so the button has to find the Image on its own object.
    EXPECT_EQ(button->targetGraphic(), root->Find("Play")->GetComponent<Image>());
    // The button was loaded with interactable false, so its disabled colour must already be
    // applied with no input and no frame run.
    EXPECT_EQ(button->targetGraphic()->tint(), button->colors.disabledColor);

    // The slash in the path steps from child to child, so this also checks that nested children
    // were built under the right parent.
    auto* label = root->Find("Play/Label")->GetComponent<Text>();
    EXPECT_EQ(label->text, "Play\nnow");
    EXPECT_EQ(label->fontSize, 72);
    EXPECT_EQ(label->alignment, TextAnchor::MiddleCenter);
    EXPECT_EQ(label->horizontalOverflow, Text::HorizontalWrapMode::Overflow);

    auto* cone = root->Find("Cone")->GetComponent<MeshRenderer>();
    ASSERT_EQ(cone->vertices.size(), 3u);
    EXPECT_FLOAT_EQ(cone->vertices[1].position.x, 1);
    // Only the third vertex gives a colour. The first two leave it out, which must not make the
    // template invalid.
    EXPECT_FLOAT_EQ(cone->vertices[2].color.a, 0.35f);
    EXPECT_EQ(cone->indices, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(cone->sortingOrder, 20);
}

}  // namespace
}  // namespace engine
