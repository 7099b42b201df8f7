#include "tools/mkcourse/course_texts.h"

#include "shell/tb_xp_smenu.h"
#include "tools/mkcourse/course_builder.h"
#include "tools/mkcourse/hint_quotes.h"
#include "tools/mkcourse/menu_sheet.h"
#include "tools/mkcourse/sheet_lines.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <span>

#ifndef STUDIO_COURSE_DIR
#define STUDIO_COURSE_DIR "course"
#endif

namespace mkcourse {

namespace {

    std::string Lower(std::string text)
    {
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        return text;
    }

    // The menu sheets of the shared packs (db/share/NAME.dll/*.menus.txt), pack after pack, as the folders list them.
    std::vector<std::filesystem::path> MenuSheetsOf(const std::string& shareFolder)
    {
        std::vector<std::filesystem::path> sheets;
        std::error_code ec;
        for (const auto& pack : std::filesystem::directory_iterator(shareFolder, ec))
            for (const auto& file : std::filesystem::directory_iterator(pack.path(), ec))
                if (file.path().filename().string().ends_with(".menus.txt"))
                    sheets.push_back(file.path());
        return sheets;
    }

    HBITMAP DecodePicture(const std::string& bytes)
    {
        return Bitmap::Decode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    }

    // The labels of the shared packs' menu sheets, by "name\\entry" (the pack's name without ".dll").
    std::map<std::string, std::string> MenuLabelsOf(const std::string& shareFolder)
    {
        std::map<std::string, std::string> labels;
        for (const auto& sheet : MenuSheetsOf(shareFolder)) {
            const std::string packName = sheet.parent_path().filename().string();
            if (!packName.ends_with(".dll"))
                continue;
            for (const auto& [entry, label] : MenuSheetLabels(ReadSheetFile(sheet.string())))
                labels[Lower(packName.substr(0, packName.size() - 4) + "\\" + entry)] = label;
        }
        return labels;
    }

    // The application menu bars the shared packs' menu sheets describe, with their title pictures, in the
    // order of the packs' names.
    std::shared_ptr<const std::vector<MenuBarPictures>> MenuBarsOf(const std::string& shareFolder)
    {
        auto bars = std::make_shared<std::vector<MenuBarPictures>>();
        std::vector<std::filesystem::path> sheets = MenuSheetsOf(shareFolder);
        std::sort(sheets.begin(), sheets.end());
        for (const auto& path : sheets)
            if (std::optional<MenuBarPictures> bar
                = MenuBarPicturesOf(ReadSheetFile(path.string()), path.filename().string()))
                bars->push_back(std::move(*bar));
        return bars;
    }

    // The Start button at rest as the shell shows it: the picture "btn_start_out.jpg" of the shared packs' menu
    // sheets; none where no sheet describes it.
    HBITMAP StartButtonOf(const std::string& shareFolder)
    {
        for (const auto& sheet : MenuSheetsOf(shareFolder)) {
            const auto pictures = MenuSheetPictures(ReadSheetFile(sheet.string()), { "btn_start_out.jpg" });
            if (pictures && !pictures->empty())
                return DecodePicture(pictures->front().second);
        }
        return HBITMAP();
    }

    // The Start menu's main panel as the shell shows it: the background "bk_smenu.jpg" of the shared packs' menu
    // sheets and its twenty entries' pictures at rest, each where the shell puts it, with its label; none where
    // no sheet describes the panel.
    std::shared_ptr<const StartMenuPictures> StartMenuOf(const std::string& shareFolder)
    {
        constexpr int kEntries = 20;
        std::set<std::string> names { "bk_smenu.jpg" };
        for (int n = 1; n <= kEntries; ++n) {
            char name[32];
            std::snprintf(name, sizeof name, "btn_smenu_%02d_out.jpg", n);
            names.insert(name);
        }
        for (const auto& path : MenuSheetsOf(shareFolder)) {
            const std::string sheet = ReadSheetFile(path.string());
            const auto pictures = MenuSheetPictures(sheet, names);
            if (!pictures || pictures->empty())
                continue;
            const std::map<std::string, std::string> labels = MenuSheetLabels(sheet);
            auto menu = std::make_shared<StartMenuPictures>();
            for (const auto& [name, bytes] : *pictures) {
                if (name == "bk_smenu.jpg") {
                    menu->panel = DecodePicture(bytes);
                    continue;
                }
                const int n = std::atoi(name.c_str() + std::strlen("btn_smenu_"));
                const std::string entry = name.substr(0, name.size() - std::strlen("_out.jpg"));
                const auto label = labels.find(entry);
                const POINT at = XPStartMenuEntryAt(n - 1);
                menu->entries.push_back(
                    { .at = at, .picture = DecodePicture(bytes), .label = label != labels.end() ? label->second : "" });
            }
            if (menu->panel)
                return menu;
        }
        return nullptr;
    }

} // namespace

std::string& CourseSource()
{
    static std::string folder = STUDIO_COURSE_DIR;
    return folder;
}

const CourseTexts& TextsOfCourse()
{
    static std::mutex guard;
    static CourseTexts texts { .folder = "-" };
    std::lock_guard lock(guard);
    if (texts.folder != CourseSource()) {
        texts = CourseTexts { .folder = CourseSource() };
        std::optional<ScreenSheets> screens = ReadScreenSheets(CourseSource() + "/" + kScreenSheetFolder, &texts.error);
        std::optional<TaskTexts> tasks = ReadTaskSheets(CourseSource() + "/" + kTaskSheetFolder, &texts.error);
        if (screens)
            texts.screens = std::move(*screens);
        if (tasks)
            texts.tasks = std::move(*tasks);
        const std::string share = CourseSource() + "/db/share";
        texts.menuLabels = MenuLabelsOf(share);
        texts.menuBars = MenuBarsOf(share);
        texts.startButton = StartButtonOf(share);
        texts.startMenu = StartMenuOf(share);
    }
    return texts;
}

std::string PictureLabel(const CourseTexts& texts, const std::string& stem)
{
    std::string key = Lower(stem);
    for (const char* end : { ".jpg", "_out", "_in" })
        if (key.ends_with(end))
            key.erase(key.size() - std::strlen(end));
    auto found = texts.menuLabels.find(key);
    return found == texts.menuLabels.end() ? "" : EntryName(found->second);
}

} // namespace mkcourse
