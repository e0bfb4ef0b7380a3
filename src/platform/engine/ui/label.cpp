#include "platform/ui/label.h"

#include "platform/engine/drawing/painter.h"
#include "platform/engine/text/text_layout.h"

namespace {

// The outline sits a little low, as a shadow would.
constexpr float kOutlineDrop = 0.25f;

// In ems. Even plain text is a little heavier than its font, to stand beside the chunky art.
float Weight(const PlacedGlyph& glyph) {
    return glyph.bold ? 0.03f : 0.01f;
}

}  // namespace

const TextLayout& Label::Layout() const {
    if (!layout_ || layout_->text != text || layout_->style != style || layout_->box != Box()) {
        layout_ = std::make_shared<TextLayout>(text, style, Box());
    }
    return *layout_;
}

const std::string& Label::PlainText() const {
    return Layout().plainText;
}

bool Label::Fits() const {
    return Layout().fits;
}

Rect Label::TextBounds() const {
    return Layout().bounds;
}

void Label::Draw(Painter& painter) {
    if (text.empty() || !painter.brush.Shows(Box())) return;
    const Color tint = painter.brush.tint;
    const auto& glyphs = Layout().glyphs;
    if (outlineWidth > 0) {
        for (const PlacedGlyph& glyph : glyphs) {
            painter.DrawGlyph(glyph, {0, -outlineWidth * kOutlineDrop * glyph.size}, outlineWidth + Weight(glyph),
                              outlineColor.WithAlpha(outlineColor.a * tint.a));
        }
    }
    for (const PlacedGlyph& glyph : glyphs) {
        painter.DrawGlyph(glyph, {}, Weight(glyph), glyph.color ? glyph.color->WithAlpha(tint.a) : tint);
    }
}
