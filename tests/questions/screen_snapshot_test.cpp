// The generated screens of a question of each family, written as pictures under the build folder
// (snapshots/<family>-<id>-<step>.png) for a person to look at, and checked by their pixels: every text of
// the step's screen-sheet lines stands where the sheet puts it, unless a window drawn after it covers it.

#include "platform/gfx/bitmap.h"
#include "tools/mkcourse/question_generator.h"
#include "tools/mkcourse/screen_sheet.h"
#include "tools/mkcourse/step_screen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <span>

namespace {

struct Snapshot {
    const char* family;
    int id;
    int step;
};

std::ostream& operator<<(std::ostream& out, const Snapshot& shot) { return out << shot.family << " " << shot.id << "/" << shot.step; }

const mkcourse::ScreenSheets& Sheets()
{
    static const mkcourse::ScreenSheets sheets = [] {
        std::string error;
        std::optional<mkcourse::ScreenSheets> read = mkcourse::ReadScreenSheets(STUDIO_COURSE_DIR "/screens", &error);
        EXPECT_TRUE(read) << error;
        return read.value_or(mkcourse::ScreenSheets {});
    }();
    return sheets;
}

// How many pixels of r stand out from the colour at its top-left corner: the ink of a text drawn there.
int InkIn(const Bitmap& screen, const mkcourse::ScreenRect& r)
{
    const COLORREF ground = screen.GetPixel(r.x, r.y);
    int ink = 0;
    for (int y = r.y; y < r.y + r.height; ++y)
        for (int x = r.x; x < r.x + r.width; ++x) {
            const COLORREF pixel = screen.GetPixel(x, y);
            const int difference = std::abs(int(GetRValue(pixel)) - int(GetRValue(ground)))
                + std::abs(int(GetGValue(pixel)) - int(GetGValue(ground)))
                + std::abs(int(GetBValue(pixel)) - int(GetBValue(ground)));
            if (pixel != CLR_INVALID && difference > 150)
                ++ink;
        }
    return ink;
}

// Whether a window, dialog or folder window drawn after item i covers the middle of its text: a window
// over a window hides it.
bool CoveredLater(const std::vector<const mkcourse::ScreenItem*>& items, size_t i, const mkcourse::ScreenRect& area)
{
    for (size_t later = i + 1; later < items.size(); ++later) {
        const mkcourse::ScreenKind kind = items[later]->kind;
        const bool frame = kind == mkcourse::ScreenKind::Window || kind == mkcourse::ScreenKind::Dialog
            || kind == mkcourse::ScreenKind::Folder;
        if (frame
            && mkcourse::Contains(mkcourse::ExtentOf(*items[later]), area.x + area.width / 2, area.y + area.height / 2))
            return true;
    }
    return false;
}

class ScreenSnapshot : public ::testing::TestWithParam<Snapshot> { };

TEST_P(ScreenSnapshot, DrawsEveryTextOfItsSheetWhereTheSheetPutsIt)
{
    const Snapshot shot = GetParam();
    mkcourse::GeneratedQuestion generated = mkcourse::GenerateQuestion(shot.id);
    ASSERT_EQ(generated.error, "");
    const std::string name = std::to_string(shot.step) + ".jpg";
    std::shared_ptr<Bitmap> screen;
    for (const mkcourse::NamedFile& image : generated.source.images)
        if (image.name == name)
            screen = Bitmap::Decode(std::span(reinterpret_cast<const std::uint8_t*>(image.bytes.data()), image.bytes.size()));
    ASSERT_TRUE(screen) << "no screen " << name;
    std::filesystem::create_directories(STUDIO_SNAPSHOT_DIR);
    EXPECT_TRUE(screen->WritePng(STUDIO_SNAPSHOT_DIR "/" + std::string(shot.family) + "-" + std::to_string(shot.id)
        + "-" + std::to_string(shot.step) + ".png"));
    int texts = 0;
    const std::vector<const mkcourse::ScreenItem*> items = Sheets().ItemsOf(shot.id, shot.step);
    for (size_t i = 0; i < items.size(); ++i) {
        const mkcourse::ScreenItem* item = items[i];
        const mkcourse::ScreenRect area = mkcourse::TextAreaOf(*item);
        if (area.width <= 0 || item->Plain().empty() || CoveredLater(items, i, area))
            continue;
        ++texts;
        EXPECT_GE(InkIn(*screen, area), 12) << item->where << ": \"" << item->text << "\" is not drawn at (" << area.x
                                             << "," << area.y << ")";
    }
    EXPECT_GT(texts, 0) << "the sheet gives this step no text";
}

INSTANTIATE_TEST_SUITE_P(Families, ScreenSnapshot,
    ::testing::Values(Snapshot { "shutdown-dialog", 1001, 2 }, Snapshot { "welcome-screen", 1005, 3 },
        Snapshot { "taskbar-dialog", 1006, 2 }, Snapshot { "taskbar-windows", 1012, 1 },
        Snapshot { "folder-picker", 1019, 2 }, Snapshot { "start-menu-dialog", 1021, 2 },
        Snapshot { "customize-dialog", 1022, 3 }, Snapshot { "control-panel", 1024, 1 },
        Snapshot { "desktop-icon", 1032, 1 }, Snapshot { "folder-window", 1033, 5 },
        Snapshot { "language-dialog", 1038, 2 }, Snapshot { "drive-properties", 1044, 5 },
        Snapshot { "attribute-dialogs", 1408, 4 }, Snapshot { "look-in-search", 1402, 2 },
        Snapshot { "file-type-dialogs", 1411, 5 }, Snapshot { "folders-pane", 1489, 2 },
        Snapshot { "explorer-tree", 1153, 3 }, Snapshot { "folder-details", 1144, 2 },
        Snapshot { "folder-options", 1213, 3 }, Snapshot { "recycle-bin-properties", 1231, 3 },
        Snapshot { "search-pane", 1179, 4 }, Snapshot { "file-properties", 1199, 3 },
        Snapshot { "copy-items", 1165, 4 }, Snapshot { "delete-confirmation", 1237, 2 },
        Snapshot { "format-dialog", 1242, 2 }, Snapshot { "disk-cleanup", 1248, 4 },
        Snapshot { "backup-wizard", 1251, 4 }, Snapshot { "open-with", 1228, 3 },
        Snapshot { "wordpad-open", 1310, 3 }, Snapshot { "wordpad-replace", 1310, 7 },
        Snapshot { "wordpad-options", 1444, 3 }, Snapshot { "paint-canvas", 1445, 3 },
        Snapshot { "paint-attributes", 1463, 2 }, Snapshot { "notepad-save-as", 1321, 6 },
        Snapshot { "control-panel-category", 1253, 2 }, Snapshot { "display-settings", 1256, 3 },
        Snapshot { "regional-options", 1271, 3 }, Snapshot { "text-services", 1275, 5 },
        Snapshot { "date-time", 1278, 2 }, Snapshot { "mouse-properties", 1281, 3 },
        Snapshot { "fonts-folder", 1282, 6 }, Snapshot { "add-fonts", 1285, 3 },
        Snapshot { "file-types", 1386, 6 }));

} // namespace
