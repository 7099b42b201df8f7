// What each step of a question shows, pixel for pixel: JPEG screens, a second picture over a screen, hot-spots with a
// transparent border at rest, hovered and blinking, focus figures in the blink phase, and the finish banner. The
// expected pictures are held as checksums of the step window's pixels, taken from the program as it drew before its
// screens were decoded straight into their surfaces: any change of a shown pixel changes a checksum.

#include "engine/question_kit.h"
#include "tests/engine/question_harness.h"
#include "tools/mkcourse/picture.h"

#include <cairo.h>

namespace enginetest {
namespace {

    constexpr int kSnapshotQuestion = 3005;

    // A screen with a plain fill, noise, a band along the bottom and an ellipse. The noise depends
    // on the seed, so the same arguments have to give the same picture on every run, or the
    // checksums would not hold.
    std::string NoisyScreen(std::uint32_t fill, unsigned seed)
    {
        mkcourse::Picture picture;
        picture.width = 800;
        picture.height = 600;
        picture.fill = fill;
        mkcourse::AddNoise(picture, seed, 500);
        // The band covers y 570 to 599, and the "start" hot-spot, 24 high at y 574, lies wholly on
        // it.
        picture.rects.push_back({ 0, 570, 800, 30, 0x245EDB });
        picture.shapes.push_back({ .kind = mkcourse::PictureShape::Kind::Ellipse,
            .x = 300,
            .y = 200,
            .width = 120,
            .height = 80,
            .rgb = 0xFFCC00,
            .text = "" });
        return mkcourse::EncodePicture(picture);
    }

    class StepSnapshotQuestion : public CFrameMgr {
    public:
        void BuildStep(int n) override
        {
            CFrame* frame = StepFrame(n);
            // The last step gets no hot-spots, so its picture is the screen and what the engine
            // adds at the finish.
            if (!frame || n == StepCount())
                return;
            // Only step 2 has the hot-spot blink, which keeps the blink phase of steps 1 and 3
            // down to their focus figures.
            HotSpot(frame, 12, 574, "start", HotSpotSpec { .click = NextStepCallback, .blink = n == 2 });
            HotSpot(frame, 200, 300, "icon", HotSpotSpec { .id = 1002 });
        }
    };

    CFrameMgr* MakeSnapshotQuestion() { return new StepSnapshotQuestion; }

    mkcourse::QuestionSource SnapshotSource()
    {
        mkcourse::QuestionSource source;
        // The second picture of step 2 is 200 by 150 at (400,100) and so covers part of the screen
        // below. Step 3 has a rectangle and a polyline of three points, in two colours.
        source.steps = {
            { .background = "1.jpg", .focus = "<(255,0,0),4,100,100,300,200>" },
            { .background = "2.jpg", .vice = "vice.jpg", .vicePos = "400,100" },
            { .background = "3.jpg", .focus = "<(0,0,255),4,50,50,250,150><(0,128,0),6,10,10,200,50,30,300>" },
            { .background = "4.jpg" },
        };
        source.images = {
            { "1.jpg", NoisyScreen(0x3A6EA5, 1) },
            { "2.jpg", NoisyScreen(0xECE9D8, 2) },
            { "3.jpg", NoisyScreen(0x808080, 3) },
            { "4.jpg", NoisyScreen(0x008080, 4) },
            { "vice.jpg", mkcourse::SolidPicture(200, 150, 0xD4D0C8) },
            { "start_in.jpg", mkcourse::ButtonPicture(60, 24, 0x316AC5, 2) },
            { "start_out.jpg", mkcourse::ButtonPicture(60, 24, 0x245EDB, 2) },
            { "icon_in.jpg", mkcourse::SolidPicture(32, 32, 0xC0FFC0) },
            { "icon_out.jpg", mkcourse::SolidPicture(32, 32, 0x40A040) },
        };
        return source;
    }

    // FNV-1a over the red, green and blue of every pixel, row by row.
    std::uint64_t Checksum(const HBITMAP& picture)
    {
        cairo_surface_t* surface = picture->Surface();
        // Cairo may hold back drawing; the flush brings the pixels up to date before they are read
        // directly.
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        int stride = cairo_image_surface_get_stride(surface);
        std::uint64_t hash = 1469598103934665603ull;
        for (int y = 0; y < picture->Height(); ++y) {
            // Rows are stride bytes apart, which can be more than the width takes, so each row is
            // found from the stride.
            auto* row = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
            for (int x = 0; x < picture->Width(); ++x) {
                // The top byte is masked off because it is not part of the shown colour; what it
                // holds must not change the sum.
                std::uint32_t rgb = row[x] & 0xFFFFFF;
                for (int shift = 0; shift < 24; shift += 8) {
                    hash ^= (rgb >> shift) & 0xFF;
                    hash *= 1099511628211ull;
                }
            }
        }
        return hash;
    }

    class StepSnapshotTest : public QuestionTest {
    protected:
        // Asks for the current frame at each call, so that after GotoStep the new step's window is
        // taken.
        std::uint64_t Shot() { return Checksum(host.Snapshot(CurrentFrame()->m_hWnd)); }
    };

    TEST_F(StepSnapshotTest, EveryStepShowsTheSamePixelsAsBefore)
    {
        struct Expected {
            const char* what;
            std::uint64_t sum;
        };
        // The sums are in the order of the shots below. "step 1 again" has the same value as "step
        // 1": figures and hover must leave nothing behind when the question comes back to a step.
        static const Expected kExpected[] = {
            { "step 1", 0x3349fa2dcde09665ull },
            { "step 1, figures on", 0xf86a42d6fc6b2c84ull },
            { "step 1, hot-spot hovered", 0x987dccd243100129ull },
            { "step 2 with its second picture, blinking", 0x74ec3e8bfdf742beull },
            { "step 3", 0xe53705e6430b7a58ull },
            { "step 3, figures on", 0x45ad17d4db73f2aeull },
            { "step 1 again", 0x3349fa2dcde09665ull },
            { "step 4, finished", 0x5938f01ab35d34bcull },
        };
        Install(kSnapshotQuestion, SnapshotSource());
        ASSERT_TRUE(Open(kSnapshotQuestion, PlayOptions { .make = MakeSnapshotQuestion }));
        std::vector<std::uint64_t> sums;
        sums.push_back(Shot());
        CurrentFrame()->BlinkTick();
        sums.push_back(Shot());
        // The second tick takes the figures off again, so the next shot differs from the first
        // only by the hover.
        CurrentFrame()->BlinkTick();
        // (20,580) is inside the "start" hot-spot, which begins at (12,574) and is 60 by 24.
        MoveTo(20, 580);
        sums.push_back(Shot());
        question->GotoStep(2);
        // The pointer would still be over "start", which step 2 has at the same place; moving it
        // away lets the shot show the blink and no hover.
        MoveTo(700, 500);
        CurrentFrame()->BlinkTick();
        sums.push_back(Shot());
        question->GotoStep(3);
        sums.push_back(Shot());
        CurrentFrame()->BlinkTick();
        sums.push_back(Shot());
        question->GotoStep(1);
        sums.push_back(Shot());
        question->GotoStep(4);
        sums.push_back(Shot());
        // The loop indexes kExpected by the shots taken, so the counts have to agree first.
        ASSERT_EQ(sums.size(), std::size(kExpected));
        for (size_t i = 0; i < sums.size(); ++i)
            EXPECT_EQ(sums[i], kExpected[i].sum) << kExpected[i].what;
    }

} // namespace
} // namespace enginetest
