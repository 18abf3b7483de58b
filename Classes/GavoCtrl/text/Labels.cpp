#include "GavoCtrl/text/Labels.h"

#include <cmath>

#include "GavoCtrl/Placed.h"
#include "engine/draw/Snapshot.h"

Label* MakeLabel(std::string_view text, float fontSize, Color ink, Size box, HAlign horizontal, VAlign vertical) {
    return Describe(engine::create<Label>(text, Getfont(), fontSize, box, horizontal, vertical)).Tint(ink);
}

Size CalRect(std::string_view text, std::string_view font, float fontSize) {
    return engine::measureText(text, font, fontSize);
}

Label* GenTextStroke2(Color ink, Color outline, std::string_view text, float fontSize, float outlineWidth) {
    Label* label = MakeLabel(text, fontSize, ink);
    label->setOutline(outline, outlineWidth);
    return label;
}

Sprite* GenTextStroke(Color ink, Color outline, std::string_view text, float fontSize, float outlineWidth) {
    if (text.empty()) return nullptr;
    Label* label = GenTextStroke2(ink, outline, text, fontSize, outlineWidth);
    Describe(label).CornerAt(outlineWidth, outlineWidth);
    const auto withRim = [outlineWidth](float side) { return static_cast<int>(std::ceil(side + 2 * outlineWidth)); };
    auto* texture =
        engine::make<engine::Texture>(engine::renderToImage(*label, withRim(label->width()), withRim(label->height())));
    return Describe(engine::create<Sprite>(texture)).CornerAt(0, 0);
}
