/*
 * Measures what a frame of the engine costs beside the same amount of drawing done by SDL alone. A
 * busy scene of turning sprites and changing labels runs in an off-screen display, and `BareLoop`
 * copies its quads once into a fixed list of vertices. Both then draw by turns through the same
 * renderer, each timed until a pixel has been read back, and the counters give the mean times and
 * their ratio.
 */
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/engine/drawing/batch.h"
#include "platform/engine/drawing/display.h"
#include "platform/engine/engine.h"
#include "platform/engine/host/temporary_folder.h"
#include "platform/random.h"
#include "platform/text_format.h"
#include "scenes/widgets/basics.h"

namespace {

constexpr int kSprites = 300;
constexpr int kLabels = 40;
constexpr int kGlyphsALabel = 6;
constexpr float kSpriteSide = 0.55f;
constexpr Vec2 kWindow{540, 960};

class Circling : public Component {
    void Update() override {
        // Two degrees and 0.01 units a frame close a circle after 180 frames, about 1.8 units
        // round, so a sprite stays near where it was placed.
        gameObject().SetRotation(gameObject().Rotation() + 2);
        gameObject().SetPosition(gameObject().Position() + Vec2::AtAngle(gameObject().Rotation()) * 0.01f);
    }
};

class Counting : public Component {
    // The number runs from 100000 to 999999, so the text changes with each frame yet keeps the six
    // digits that `kGlyphsALabel` counts on.
    void Update() override { Get<Label>()->text = Text(100000 + Time::FrameCount() % 900000); }
};

void BuildBusyScene() {
    MakeCamera();
    for (int i = 0; i < kSprites; ++i) {
        GameObject& object = GameObject::Create("Sprite");
        object.SetPosition({Random::Real(-2.4f, 2.4f), Random::Real(-4.6f, 4.6f)});
        object.Add<SpriteRenderer>(Sprite::Load(i % 2 ? "icons/tree" : "icons/star"), Vec2{kSpriteSide, kSpriteSide});
        object.Add<Circling>();
    }
    GameObject& screen = MakeScreen("Screen");
    for (int i = 0; i < kLabels; ++i) {
        // Four columns, at -270, -90, 90 and 270, and ten rows from -585 to 585.
        const Place place = Place::Centre(Vec2(i % 4 * 180 - 270, i / 4 * 130 - 585), {170, 50});
        AddLabel(screen, "Label", "", place).gameObject().Add<Counting>();
    }
}

// The quads of that scene as SDL alone would draw them: every sprite, then each glyph's outline and face.
class BareLoop {
public:
    explicit BareLoop(SDL_Renderer* renderer)
        : renderer_(renderer), atlas_(MakeTexture(renderer, SDL_TEXTUREACCESS_STATIC, 1024, 1024)) {
        // Each byte is 0x80, so every channel is at half, alpha too, whatever the order of the
        // bytes.
        const std::vector<std::uint32_t> pixels(1024 * 1024, 0x80808080);
        SDL_UpdateTexture(atlas_.get(), nullptr, pixels.data(), 1024 * 4);
        for (SpriteRenderer* sprite : FindAllByType<SpriteRenderer>()) {
            AddQuad(Screen::FromWorld() * sprite->gameObject().ToWorld(), Rect::Around({}, sprite->size));
        }
        for (Label* label : FindAllByType<Label>()) {
            const Rect text = label->TextBounds();
            const Vec2 face{text.Size().x / kGlyphsALabel, label->style.fontSize * 0.8f};
            // The wider outline quads go in before the faces, as vertices are drawn in order and
            // the faces belong on top.
            for (const float outline : {label->outlineWidth * label->style.fontSize, 0.f}) {
                for (int glyph = 0; glyph < kGlyphsALabel; ++glyph) {
                    const Rect quad = Rect::Around(text.At({(glyph + 0.5f) / kGlyphsALabel, 0.5f}), face);
                    AddQuad(Screen::FromWorld() * label->gameObject().ToWorld(), quad.Grown({outline, outline}));
                }
            }
        }
    }

    void Frame() {
        SDL_RenderClear(renderer_);
        SDL_RenderGeometry(renderer_, atlas_.get(), vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
        SDL_RenderPresent(renderer_);
    }

private:
    void AddQuad(const Affine& toScreen, const Rect& rect) {
        // One texel to a screen pixel: a quad 55 pixels wide spans 55/1024 of the atlas.
        const Vec2 texels = rect.Size() * toScreen.Scale() / 1024;
        // Two triangles that share the diagonal. `Frame` passes no indices, so each three vertices
        // make a triangle and the shared corners are repeated.
        for (const Vec2 corner : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
            const Vec2 position = toScreen * rect.At(corner), uv = corner * texels;
            vertices_.push_back({{position.x, position.y}, VertexColor(kWhite), {uv.x, uv.y}});
        }
    }

    SDL_Renderer* renderer_;
    Texture atlas_;
    std::vector<SDL_Vertex> vertices_;
};

void FrameAgainstBareSdl(benchmark::State& state) {
    const TemporaryFolder folder;
    Engine engine({.dataDir = folder.Path(), .scenes = {{0, "Busy", BuildBusyScene}}, .windowSize = kWindow});
    Display display(Display::Kind::offScreen, kWindow);
    const auto gameFrame = [&] {
        engine.Step(1 / 60.f);
        display.Present();
    };
    for (int warmUp = 0; warmUp < 20; ++warmUp) gameFrame();
    // Comes after the warm-up, because the sprites and labels must exist by now and the labels,
    // created empty, must have received their numbers for `TextBounds` to measure.
    BareLoop bare(display.Renderer());

    // Reading a pixel back waits until the frame has really been drawn.
    const auto timed = [&](const auto& frame) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        const SDL_Rect dot{0, 0, 1, 1};
        std::uint32_t pixel = 0;
        SDL_RenderReadPixels(display.Renderer(), &dot, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    double gameMs = 0, bareMs = 0;
    for (auto _ : state) {
        gameMs += timed(gameFrame);
        bareMs += timed([&] { bare.Frame(); });
    }
    state.counters["game_ms"] = gameMs / state.iterations();
    state.counters["bare_ms"] = bareMs / state.iterations();
    // A ratio of the totals, so a single odd frame weighs no more than its own time.
    state.counters["ratio"] = gameMs / bareMs;
}
BENCHMARK(FrameAgainstBareSdl)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
