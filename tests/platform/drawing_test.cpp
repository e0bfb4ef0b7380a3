/*
 * Draws small scenes, captures the frame and names the colours found at chosen points. The fixture
 * supplies a camera, a black background and a test picture, a green core within a red border;
 * ColorsAt turns each point into one letter, so a whole picture is compared as a short string.
 * Tests change one property at a time and look at the same points again.
 */
#include <gmock/gmock.h>

#include "platform/resources.h"
#include "scenes/widgets/controls.h"
#include "support/stage.h"

namespace {

using testing::HasSubstr;

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

// A pixel is two canvas units, and a world unit is a hundred pixels. The background is black.
class Drawing : public testing::Test {
protected:
    Drawing() {
        // Half the view is four world units high, so the 800 pixels of the window give a hundred
        // per unit.
        GameObject::Create("Camera").Add<Camera>().orthographicSize = 4;
        stage.WriteAsset("art/square.svg", R"(<svg width="100" height="100" data-slice="20 20 20 20">
            <rect width="100" height="100" fill="#f00"/><rect x="20" y="20" width="60" height="60" fill="#0f0"/></svg>)");
    }

    // Counted in pixels from the centre, upward.
    std::string ColorsAt(std::initializer_list<Vec2> points) {
        stage.Frames();
        const Bitmap frame = stage.Capture();
        std::string names;
        for (Vec2 point : points) {
            // Bitmap rows run downward, hence the minus for points counted upward.
            const Pixel pixel = frame.At(frame.width / 2 + point.x, frame.height / 2 - point.y);
            // Red counts 4, green 2 and blue 1, giving an index into the letters: red and blue
            // make 5, which is "m". Channels up to 60 count as dark, so a grey above that reads as
            // "w".
            names += "kbgcrmyw"[(pixel.r > 60) * 4 + (pixel.g > 60) * 2 + (pixel.b > 60)];
        }
        return names;
    }

    Image& AddSquare(Vec2 size) { return AddPanel(MakeScreen("Screen"), "Square", "square", Place::Sized(size)); }

    // As a member it is built before the constructor's body, which already creates objects on it.
    Stage stage{[] {}, {.windowSize = {400, 800}}};
};

TEST_F(Drawing, SortsByLayerThenOrderThenAgeUnderTheCanvas) {
    const auto add = [](Color color, float size, SortingLayer layer, int order) {
        auto& sprite = GameObject::Create("Sprite").Add<SpriteRenderer>(Sprite(), Vec2{size, size});
        sprite.color = color;
        sprite.sortingLayer = layer;
        sprite.sortingOrder = order;
    };
    AddPanel(MakeScreen("Screen"), "Dot", kWhite, Place::Sized({20, 20}));
    add(kRed, 0.5f, SortingLayer::Foreground, -5);
    add(kBlue, 2, SortingLayer::Default, 9);
    add(kGreen, 1, SortingLayer::Default, 9);
    add(kRed, 3, SortingLayer::Default, 0);
    // Half widths in pixels are 5 for the dot, then 25, 100, 50 and 150 for the sprites as added.
    // Each point lies just beyond one shape and within the next. Green covers blue because it is
    // younger at equal order, and the foreground wins in spite of its order of -5.
    EXPECT_EQ(ColorsAt({{0, 0}, {20, 0}, {40, 0}, {90, 0}, {140, 0}, {190, 0}}), "wrgbrk");
}

TEST_F(Drawing, NineSliceKeepsItsBordersAndFillsCutThePicture) {
    Image& image = AddSquare({600, 600});
    // The square reaches 150 pixels from the centre and its border keeps 10, so 145 is red and 135
    // green. Plain stretching would make the border 60 wide and both red.
    EXPECT_EQ(ColorsAt({{145, 0}, {135, 0}, {0, -145}, {0, -135}}), "rgrg");

    // Clockwise from the upper right. The round fills start at the top, so three quarters
    // clockwise leave out the upper left.
    const std::initializer_list<Vec2> quarters = {{50, 50}, {50, -50}, {-50, -50}, {-50, 50}};
    image.fillAmount = 0.5f;
    EXPECT_EQ(ColorsAt(quarters), "kkgg");
    image.fill = Image::Fill::fromBottom;
    EXPECT_EQ(ColorsAt(quarters), "kggk");
    image.fillAmount = 0.75f;
    image.fill = Image::Fill::clockwise;
    EXPECT_EQ(ColorsAt(quarters), "gggk");
    image.fill = Image::Fill::anticlockwise;
    EXPECT_EQ(ColorsAt(quarters), "kggg");
}

TEST_F(Drawing, MaterialEffectsShow) {
    Material& material = AddSquare({100, 100}).material;
    const std::initializer_list<Vec2> centreRimOutside = {{0, 0}, {23, 0}, {28, 0}};
    EXPECT_EQ(ColorsAt(centreRimOutside), "grk");
    material.SetFloat("_GrayscaleAmount", 1);
    EXPECT_EQ(ColorsAt(centreRimOutside), "wwk");

    // Assigning the whole material also takes back the greyscale set above.
    material = {.outlineAlpha = 1, .outlineWidth = 0.2f, .outlineColor = kBlue};
    EXPECT_EQ(ColorsAt(centreRimOutside), "grb");
    material.SetFloat("_InnerOutlineGlow", 1);
    EXPECT_EQ(ColorsAt(centreRimOutside), "gmb");

    // Blue is left out of the count, so pixels showing just the outline do not hide the fading of
    // the picture.
    const auto litAt = [&](float fade) {
        material.SetFloat("_FadeAmount", fade);
        return std::ranges::count_if(stage.Capture().pixels, [](Pixel p) { return p.r + p.g > 0; });
    };
    EXPECT_NEAR(litAt(0.55f), litAt(0) / 2, litAt(0) / 4);
    EXPECT_EQ(litAt(1), 0);
}

TEST_F(Drawing, MaskKeepsOrCutsOutItsShapeForEyeAndPointer) {
    GameObject& hole = AddIcon(MakeScreen("Screen"), "Hole", "fx/disc", Place::Sized({400, 400})).gameObject();
    hole.Add<Mask>();
    Image& dark = AddPanel(hole, "Dark", kBlue, Place::Sized({2000, 2000}));
    // The disc has a radius of 100 pixels. The second point is about 127 away, outside the disc
    // yet inside its square, which proves that the shape masks and not its rectangle.
    const std::initializer_list<Vec2> insideCornerOutside = {{0, 0}, {90, 90}, {0, 300}};
    EXPECT_EQ(ColorsAt(insideCornerOutside), "bkk");

    dark.material.SetFloat("_StencilComp", 6);
    EXPECT_EQ(ColorsAt(insideCornerOutside), "kbb");
    EXPECT_TRUE(EventSystem::RaycastAll({200, 400}).empty());
    EXPECT_EQ(EventSystem::RaycastAll({200, 100}).size(), 1u);
}

TEST_F(Drawing, LineKeepsItsWorldWidthAndButtonsLookPressedOrDisabled) {
    auto& line = GameObject::Create("Line").Add<LineRenderer>();
    line.gameObject().SetLocalScale({0.5f, 0.5f});
    line.points = {{-2, 4}, {2, 4}};
    line.width = 0.2f;
    // The scale halves the points, so the line runs at height 200 out to 100 pixels. Its width
    // stays at 20: 208 is covered and 213 is not.
    EXPECT_EQ(ColorsAt({{90, 208}, {90, 213}, {110, 200}}), "wkk");

    Button& button = MakeButton(AddSquare({400, 400}).gameObject());
    EXPECT_EQ(ColorsAt({{0, 0}, {98, 0}}), "gr");
    stage.Press({200, 400});
    stage.Run(0.2);
    // The pressed button shrinks, which uncovers the point two pixels inside its edge.
    EXPECT_EQ(ColorsAt({{0, 0}, {98, 0}}), "gk");
    button.interactable = false;
    EXPECT_EQ(ColorsAt({{0, 0}}), "w");
}

TEST_F(Drawing, BrokenPictureIsAnErrorThatNamesIt) {
    // The last slice asks for 5 + 5 units out of 9, so its borders would overlap.
    const std::pair<const char*, const char*> cases[] = {
        {"words", "not an SVG"},
        {R"(<svg width="9" height="9"><g><path d="M0 0)", "inside a tag"},
        {R"(<svg width="9" height="9"><g></svg>)", "closes nothing"},
        {R"(<svg viewBox="0 0 9 9"></svg>)", "no width"},
        {R"(<svg width="9" height="9" data-slice="5 0 5 0"></svg>)", "data-slice"},
    };
    for (const auto& [content, problem] : cases) {
        stage.WriteAsset("art/broken.svg", content);
        EXPECT_THAT(ErrorOf([] { Sprite::Load("broken"); }),
                    testing::AllOf(HasSubstr("art/broken.svg"), HasSubstr(problem)));
    }
    EXPECT_THAT(ErrorOf([] { Sprite::Load("absent"); }), HasSubstr("art/absent.svg"));
}

TEST_F(Drawing, EveryShippedPictureLoads) {
    const auto art = InstalledAssets() / "art";
    for (const auto& file : std::filesystem::recursive_directory_iterator(art)) {
        if (file.is_directory()) continue;
        EXPECT_EQ(ErrorOf([&] { Sprite::Load(file.path().lexically_relative(art).replace_extension()); }), "");
    }
}

TEST(Screen, WideWindowGetsABorderAndTallOneATallerCanvas) {
    Stage wide([] {}, {.windowSize = {1000, 960}});
    // The view is 540 wide, 9:16 of the height, leaving 230 on either side. It is checked before
    // the second stage is built, as screen questions then concern that one.
    EXPECT_EQ(Screen::Viewport(), (Rect{{230, 0}, {770, 960}}));
    Stage tall([] {}, {.windowSize = {400, 1000}});
    EXPECT_EQ(MakeScreen("Screen").RectOrNull()->Size(), (Vec2{800, 2000}));
}

}  // namespace
