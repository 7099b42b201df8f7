// The generated screens of a question of each family, written as pictures under the build folder
// (snapshots/<family>-<id>-<step>.png) for a person to look at, and checked by their pixels: every text of
// the step's screen-sheet lines stands where the sheet puts it, unless a window drawn after it covers it.

#include "platform/gfx/bitmap.h"
#include "tools/mkcourse/question_generator.h"
#include "tools/mkcourse/screen_sheet.h"
#include "tools/mkcourse/step_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <span>

namespace {

// One case of the test. The three fields together name the picture, so a question can stand in the
// list several times with other steps, as 1400 does with steps 3, 6 and 7.
struct Snapshot {
    // Used for the picture's file name and the failure messages alone; it plays no part in
    // choosing the question or the step.
    const char* family;
    int id;
    // Counted from 1: the image name and the sheet lookup take it as it is, while the index into
    // the generated screens is one less, so 0 is not a valid step.
    int step;
};

// GoogleTest finds this through the namespace of Snapshot and prints a failing case as
// "shutdown-dialog 1001/2" instead of its raw bytes, so it has to stay beside the struct.
std::ostream& operator<<(std::ostream& out, const Snapshot& shot)
{
    return out << shot.family << " " << shot.id << "/" << shot.step;
}

const mkcourse::ScreenSheets& Sheets()
{
    // A static local is set up on the first call, so the sheets are read from disk once per run of
    // the program and shared by the cases in it.
    static const mkcourse::ScreenSheets sheets = [] {
        std::string error;
        std::optional<mkcourse::ScreenSheets> read = mkcourse::ReadScreenSheets(STUDIO_COURSE_DIR "/screens", &error);
        // An ASSERT cannot stand here, since it returns nothing and the lambda must return sheets.
        // A failed read is therefore recorded in the case that happened to call first, and the run
        // goes on with empty sheets.
        EXPECT_TRUE(read) << error;
        return read.value_or(mkcourse::ScreenSheets {});
    }();
    return sheets;
}

// How many pixels of r stand out from the colour at its top-left corner: the ink of a text drawn there.
int InkIn(const Bitmap& screen, const mkcourse::ScreenRect& r)
{
    // The corner has to be background: if a letter touched it, the ground would count as ink and
    // the letters would not.
    const COLORREF ground = screen.GetPixel(r.x, r.y);
    int ink = 0;
    for (int y = r.y; y < r.y + r.height; ++y)
        for (int x = r.x; x < r.x + r.width; ++x) {
            const COLORREF pixel = screen.GetPixel(x, y);
            // The sum over the three channels runs from 0 to 765. On a white ground, a grey of 192
            // in each channel gives 3 * 63 = 189 and is ink, while 220 gives 105 and is not.
            const int difference = std::abs(int(GetRValue(pixel)) - int(GetRValue(ground)))
                + std::abs(int(GetGValue(pixel)) - int(GetGValue(ground)))
                + std::abs(int(GetBValue(pixel)) - int(GetBValue(ground)));
            // The limit keeps out the small colour shifts that JPEG compression leaves around
            // edges. A difference of exactly 150 does not count, nor does a pixel that reads as
            // CLR_INVALID.
            if (pixel != CLR_INVALID && difference > 150)
                ++ink;
        }
    return ink;
}

// Whether a window, dialog or folder window drawn after the sheet's item on the screen covers the middle of
// its text: a window over a window hides it, and so does a dialog left open from the step before, drawn over
// the window the step draws first.
bool CoveredLater(
    const mkcourse::ScreenPlan& screen, const mkcourse::ScreenItem& item, const mkcourse::ScreenRect& area)
{
    // The sheet's item and the plan's are separate objects, so they are matched by kind, text and
    // place. Carried items are passed over, and the first match wins if two are alike.
    auto drawn = std::find_if(screen.items.begin(), screen.items.end(), [&item](const mkcourse::ScreenItem& on) {
        return !on.carried && on.kind == item.kind && on.text == item.text && on.where == item.where;
    });
    // An item the plan does not hold counts as uncovered, so the caller still looks for its ink.
    if (drawn == screen.items.end())
        return false;
    // The order of the list is taken as the order of drawing, so only what follows the item can
    // hide it. Carried frames do count here. Only the middle is tested: an area at x 100 with
    // width 41 is probed at x 120, and a text covered at one end alone is still checked.
    for (auto later = drawn + 1; later != screen.items.end(); ++later)
        if (mkcourse::IsFrame(later->kind)
            && mkcourse::Contains(mkcourse::ExtentOf(*later), area.x + area.width / 2, area.y + area.height / 2))
            return true;
    return false;
}

class ScreenSnapshot : public ::testing::TestWithParam<Snapshot> { };

TEST_P(ScreenSnapshot, DrawsEveryTextOfItsSheetWhereTheSheetPutsIt)
{
    const Snapshot shot = GetParam();
    mkcourse::GeneratedQuestion generated = mkcourse::GenerateQuestion(shot.id);
    // Stops the case at once, as the images and screens read below depend on the question having
    // been generated.
    ASSERT_EQ(generated.error, "");
    const std::string name = std::to_string(shot.step) + ".jpg";
    // Stays null when no image bears the step's name, which the check after the loop reports
    // before the pointer is used.
    std::shared_ptr<Bitmap> screen;
    for (const mkcourse::NamedFile& image : generated.source.images)
        if (image.name == name)
            screen = Bitmap::Decode(
                std::span(reinterpret_cast<const std::uint8_t*>(image.bytes.data()), image.bytes.size()));
    ASSERT_TRUE(screen) << "no screen " << name;
    std::filesystem::create_directories(STUDIO_SNAPSHOT_DIR);
    // Written before the texts are checked, so a failing case still leaves its picture to look at.
    // The std::string around the family makes the plus signs join text; the result is a name such
    // as "shutdown-dialog-1001-2.png".
    EXPECT_TRUE(screen->WritePng(STUDIO_SNAPSHOT_DIR "/" + std::string(shot.family) + "-" + std::to_string(shot.id)
        + "-" + std::to_string(shot.step) + ".png"));
    // Counts the texts really checked, leaving out the skipped ones.
    int texts = 0;
    const std::vector<const mkcourse::ScreenItem*> items = Sheets().ItemsOf(shot.id, shot.step);
    for (size_t i = 0; i < items.size(); ++i) {
        const mkcourse::ScreenItem* item = items[i];
        const mkcourse::ScreenRect area = mkcourse::TextAreaOf(*item);
        // Passes over items with no text area or no visible text, and those hidden by a later
        // window. Step 2 looks at screens[1], and at() throws if the plan has fewer screens.
        if (area.width <= 0 || item->Plain().empty()
            || CoveredLater(generated.screens.at(size_t(shot.step) - 1), *item, area))
            continue;
        ++texts;
        // Asks for some ink, not for the right letters: 12 pixels pass and 11 fail. Being an
        // EXPECT, it lets the loop go on, so one run names each missing text of the step.
        EXPECT_GE(InkIn(*screen, area), 12)
            << item->where << ": \"" << item->text << "\" is not drawn at (" << area.x << "," << area.y << ")";
    }
    // Without this, a step whose items are absent or all skipped would pass with nothing checked.
    EXPECT_GT(texts, 0) << "the sheet gives this step no text";
}

// Each entry runs as a case of its own, numbered by its place in the list, so one put in the
// middle shifts the numbers of those after it. A new entry needs a step that has an image and at
// least one uncovered text in the sheet.
INSTANTIATE_TEST_SUITE_P(Families, ScreenSnapshot,
    ::testing::Values(Snapshot { "shutdown-dialog", 1001, 2 }, Snapshot { "welcome-screen", 1005, 3 },
        Snapshot { "taskbar-dialog", 1006, 2 }, Snapshot { "taskbar-windows", 1012, 1 },
        Snapshot { "folder-picker", 1019, 2 }, Snapshot { "start-menu-dialog", 1021, 2 },
        Snapshot { "customize-dialog", 1022, 3 }, Snapshot { "control-panel", 1024, 1 },
        Snapshot { "desktop-icon", 1032, 1 }, Snapshot { "folder-window", 1033, 5 },
        Snapshot { "language-dialog", 1038, 2 }, Snapshot { "drive-properties", 1044, 5 },
        Snapshot { "display-properties", 1048, 4 }, Snapshot { "desktop-items", 1048, 6 },
        Snapshot { "cleanup-wizard", 1055, 6 }, Snapshot { "screen-saver", 1108, 3 },
        Snapshot { "change-icon", 1054, 3 }, Snapshot { "desktop-target", 1056, 1 },
        Snapshot { "notepad-typing", 1068, 3 }, Snapshot { "help-index", 1071, 5 }, Snapshot { "task-pane", 1089, 1 },
        Snapshot { "confirm-delete", 1088, 4 }, Snapshot { "sharing-tab", 1093, 4 },
        Snapshot { "customize-toolbar", 1102, 4 }, Snapshot { "control-panel-categories", 1109, 1 },
        Snapshot { "keyboard-slider", 1109, 3 }, Snapshot { "shortcut-wizard", 1112, 2 },
        Snapshot { "browse-for-folder", 1114, 5 }, Snapshot { "run-dialog", 1120, 2 },
        Snapshot { "task-manager", 1126, 3 }, Snapshot { "new-task", 1127, 3 },
        Snapshot { "attribute-dialogs", 1408, 4 }, Snapshot { "look-in-search", 1402, 2 },
        Snapshot { "file-type-dialogs", 1411, 5 }, Snapshot { "editor-page", 1556, 9 },
        Snapshot { "storyboard", 1599, 10 }, Snapshot { "folders-pane", 1489, 2 },
        Snapshot { "explorer-tree", 1153, 3 }, Snapshot { "folder-details", 1144, 2 },
        Snapshot { "folder-options", 1213, 3 }, Snapshot { "recycle-bin-properties", 1231, 3 },
        Snapshot { "search-pane", 1179, 4 }, Snapshot { "file-properties", 1199, 3 },
        Snapshot { "copy-items", 1165, 4 }, Snapshot { "delete-confirmation", 1237, 2 },
        Snapshot { "format-dialog", 1242, 2 }, Snapshot { "disk-cleanup", 1248, 4 },
        Snapshot { "backup-wizard", 1251, 4 }, Snapshot { "open-with", 1228, 3 }, Snapshot { "wordpad-open", 1310, 3 },
        Snapshot { "wordpad-replace", 1310, 7 }, Snapshot { "wordpad-options", 1444, 3 },
        Snapshot { "paint-canvas", 1445, 3 }, Snapshot { "paint-attributes", 1463, 2 },
        Snapshot { "notepad-save-as", 1321, 6 }, Snapshot { "control-panel-category", 1253, 2 },
        Snapshot { "display-settings", 1256, 3 }, Snapshot { "regional-options", 1271, 3 },
        Snapshot { "text-services", 1275, 5 }, Snapshot { "date-time", 1278, 2 },
        Snapshot { "mouse-properties", 1281, 3 }, Snapshot { "fonts-folder", 1282, 6 },
        Snapshot { "add-fonts", 1285, 3 }, Snapshot { "file-types", 1386, 6 },
        Snapshot { "calculator-standard", 1327, 3 }, Snapshot { "calculator-scientific", 1330, 3 },
        Snapshot { "command-prompt", 1332, 3 }, Snapshot { "console-properties", 1333, 4 },
        Snapshot { "media-player", 1359, 3 }, Snapshot { "media-player-options", 1367, 3 },
        Snapshot { "sound-recorder", 1370, 4 }, Snapshot { "recorder-format", 1368, 6 },
        Snapshot { "recorder-confirm", 1372, 2 }, Snapshot { "movie-maker-import", 1374, 3 },
        Snapshot { "movie-maker-storyboard", 1374, 9 }, Snapshot { "video-effects", 1376, 7 },
        Snapshot { "movie-maker-title", 1376, 4 }, Snapshot { "movie-maker-colour", 1399, 10 },
        Snapshot { "on-screen-keyboard", 1316, 3 }, Snapshot { "clipboard-viewer", 1457, 3 },
        Snapshot { "magnifier", 1453, 2 }, Snapshot { "policy-editor", 1623, 4 }, Snapshot { "setup-wizard", 1575, 4 },
        Snapshot { "components-details", 1573, 7 }, Snapshot { "performance-options", 1641, 5 },
        Snapshot { "regional-customize", 1619, 4 }, Snapshot { "address-book", 1635, 2 },
        Snapshot { "task-manager-run", 1576, 3 }, Snapshot { "screen-saver-settings", 1578, 7 },
        Snapshot { "start-menu-items", 1498, 8 }, Snapshot { "notification-behaviour", 1587, 7 },
        Snapshot { "icon-grid", 1586, 10 }, Snapshot { "connection-wizard", 1500, 7 },
        Snapshot { "system-restore", 1495, 2 }, Snapshot { "files-selected", 1597, 7 },
        Snapshot { "security-policy", 1337, 7 }, Snapshot { "policy-value", 1337, 8 },
        Snapshot { "policy-options", 1339, 5 }, Snapshot { "new-user", 1427, 7 },
        Snapshot { "format-options", 1335, 3 }, Snapshot { "privacy-slider", 1346, 4 },
        Snapshot { "security-settings", 1349, 7 }, Snapshot { "network-setup", 1350, 5 },
        Snapshot { "computer-name", 1400, 3 }, Snapshot { "automatic-updates", 1352, 4 },
        Snapshot { "firewall-switch", 1354, 4 }, Snapshot { "firewall-scope", 1355, 6 },
        Snapshot { "log-settings", 1358, 5 }, Snapshot { "log-on-options", 1428, 4 },
        Snapshot { "hardware-wizard", 1429, 12 }, Snapshot { "printer-device-settings", 1511, 6 },
        Snapshot { "hardware-wizard-devices", 1513, 4 }, Snapshot { "pointer-list", 1514, 4 },
        Snapshot { "theme-save-as", 1519, 10 }, Snapshot { "key-sequence", 1523, 8 },
        Snapshot { "input-method-properties", 1524, 11 }, Snapshot { "colour-dialog", 1525, 7 },
        Snapshot { "change-icon-browse", 1527, 9 }, Snapshot { "backup-save-as", 1615, 13 },
        Snapshot { "folder-option-groups", 1611, 4 }, Snapshot { "volume-page", 1297, 2 },
        Snapshot { "sound-events", 1297, 5 }, Snapshot { "advanced-appearance", 1268, 5 },
        Snapshot { "computer-name-changed", 1400, 6 }, Snapshot { "restart-prompt", 1400, 7 },
        Snapshot { "firewall-exceptions", 1355, 3 }, Snapshot { "folder-options-general", 1411, 2 },
        Snapshot { "notepad-selection", 1584, 8 }, Snapshot { "network-place-name", 1499, 9 },
        Snapshot { "scrolled-list", 1429, 6 }, Snapshot { "printer-tasks", 1292, 2 }, Snapshot { "member-of", 1486, 9 },
        Snapshot { "internet-general", 1567, 2 }, Snapshot { "display-themes", 1260, 2 },
        Snapshot { "program-started", 1120, 3 }));

} // namespace
