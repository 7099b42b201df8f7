// Icons: the pictures drawn by code for the kind of thing a name names, the folder toolbar's button pictures,
// and the icons with their names as the desktop, a folder and a list show them.

#include "tools/mkcourse/screen_layout.h"
#include "tools/mkcourse/screen_painter.h"

#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace mkcourse {

namespace {

    // What an icon shows, from the name it is drawn for.
    enum class IconKind {
        Standby,
        ShutDown,
        Restart,
        User,
        Clock,
        Star,
        ShowDesktop,
        Calculator,
        Printer,
        Computer,
        RecycleBin,
        Network,
        Internet,
        Drive,
        Speaker,
        Font,
        Folder,
        Page,
    };

    // A file name's extension in lower case; "" for a name without a dot.
    std::string ExtensionOf(const std::string& name)
    {
        const size_t dot = name.rfind('.');
        std::string extension = dot == std::string::npos ? "" : name.substr(dot + 1);
        std::transform(extension.begin(), extension.end(), extension.begin(),
            [](unsigned char c) { return char(std::tolower(c)); });
        return extension;
    }

    // The first kind whose words the name holds, in this order: the Start menu's and the shell's commands and
    // places, then a file by its extension, a folder for a name without one, else a page.
    IconKind IconKindOf(const std::string& name)
    {
        const auto has = [&name](const char* part) { return name.find(part) != std::string::npos; };
        const std::string extension = ExtensionOf(name);
        if (has("待机"))
            return IconKind::Standby;
        if (name == "关闭" || has("关机"))
            return IconKind::ShutDown;
        if (has("重新启动"))
            return IconKind::Restart;
        if (has("注销") || has("切换用户") || has("管理员") || has("用户"))
            return IconKind::User;
        if (has("日期") || has("时钟"))
            return IconKind::Clock;
        if (has("星星"))
            return IconKind::Star;
        if (has("显示桌面"))
            return IconKind::ShowDesktop;
        if (has("计算器"))
            return IconKind::Calculator;
        if (has("打印机"))
            return IconKind::Printer;
        if (has("电脑") || has("计算机"))
            return IconKind::Computer;
        if (has("回收站"))
            return IconKind::RecycleBin;
        if (has("网上邻居") || has("网络"))
            return IconKind::Network;
        if (has("Internet") || has("IE") || has("地球"))
            return IconKind::Internet;
        if (has("磁盘") || has("硬盘") || has("光盘") || has("软盘") || has("驱动器") || has(":)"))
            return IconKind::Drive;
        if (extension == "wav" || has("声音") || has("扬声器") || has("音量"))
            return IconKind::Speaker;
        if (extension == "ttf" || extension == "ttc" || extension == "fon" || name == "字体")
            return IconKind::Font;
        if (extension.empty() || extension.size() > 4 || name == "folder")
            return IconKind::Folder;
        return IconKind::Page;
    }

    // The icons are drawn on a 32 x 32 grid, scaled to their size.

    // A round coloured button, left with a white pen of 3 for its sign: the power and user commands.
    void RoundButton(cairo_t* cr, double r, double g, double b)
    {
        SetColour(cr, r, g, b);
        cairo_arc(cr, 16, 16, 14, 0, 2 * M_PI);
        cairo_fill(cr);
        SetColour(cr, 255, 255, 255);
        cairo_set_line_width(cr, 3);
    }

    // The power commands: an open ring for Stand By and Restart, a ring cut by a bar for Turn Off.
    void PowerIcon(cairo_t* cr, IconKind kind)
    {
        if (kind == IconKind::Standby) {
            RoundButton(cr, 230, 170, 30);
            cairo_arc(cr, 16, 16, 7, 0.6 * M_PI, 1.9 * M_PI);
        } else if (kind == IconKind::ShutDown) {
            RoundButton(cr, 210, 60, 40);
            cairo_arc(cr, 16, 17, 7, -0.3 * M_PI, 1.3 * M_PI);
            cairo_move_to(cr, 16, 7);
            cairo_line_to(cr, 16, 16);
        } else {
            RoundButton(cr, 60, 160, 60);
            cairo_arc(cr, 16, 16, 7, -0.2 * M_PI, 1.5 * M_PI);
        }
        cairo_stroke(cr);
    }

    // A person's head and shoulders, on orange to log off, else on blue.
    void UserIcon(cairo_t* cr, bool logOff)
    {
        RoundButton(cr, logOff ? 230 : 60, logOff ? 170 : 140, logOff ? 30 : 220);
        cairo_arc(cr, 16, 12, 4, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_arc(cr, 16, 26, 8, M_PI, 2 * M_PI);
        cairo_fill(cr);
    }

    // A sheet of paper outlined in grey, at left, top, width, height.
    void Sheet(cairo_t* cr, double left, double top, double width, double height)
    {
        SetColour(cr, 255, 255, 255);
        cairo_rectangle(cr, left, top, width, height);
        cairo_fill_preserve(cr);
        SetColour(cr, 120, 130, 150);
        cairo_stroke(cr);
    }

    // A clock face on a calendar's page.
    void ClockIcon(cairo_t* cr)
    {
        Sheet(cr, 3, 5, 22, 22);
        FillBox(cr, 200, 40, 40, 3, 5, 22, 6);
        SetColour(cr, 255, 255, 255);
        cairo_arc(cr, 22, 22, 8, 0, 2 * M_PI);
        cairo_fill_preserve(cr);
        SetColour(cr, 40, 60, 120);
        cairo_stroke(cr);
        cairo_move_to(cr, 22, 22);
        cairo_line_to(cr, 22, 16);
        cairo_move_to(cr, 22, 22);
        cairo_line_to(cr, 26, 22);
        cairo_stroke(cr);
    }

    // A yellow five-pointed star (a folder's icon chosen from a list).
    void StarIcon(cairo_t* cr)
    {
        for (int point = 0; point < 10; ++point) {
            const double angle = -M_PI / 2 + point * M_PI / 5;
            const double radius = point % 2 == 0 ? 14 : 6;
            const double px = 16 + radius * std::cos(angle);
            const double py = 17 + radius * std::sin(angle);
            if (point == 0)
                cairo_move_to(cr, px, py);
            else
                cairo_line_to(cr, px, py);
        }
        cairo_close_path(cr);
        SetColour(cr, 250, 200, 40);
        cairo_fill_preserve(cr);
        SetColour(cr, 170, 120, 20);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }

    // A small desktop with a window on it.
    void ShowDesktopIcon(cairo_t* cr)
    {
        FillBox(cr, 230, 230, 220, 2, 5, 28, 22);
        FillBox(cr, 58, 110, 165, 4, 7, 24, 18);
        FillBox(cr, 255, 255, 255, 8, 11, 12, 9);
        FillBox(cr, 0, 85, 234, 8, 11, 12, 3);
    }

    // A calculator: its display over rows of keys, the equals key red.
    void CalculatorIcon(cairo_t* cr)
    {
        FillBox(cr, 210, 212, 220, 6, 2, 20, 28);
        FillBox(cr, 235, 245, 225, 9, 5, 14, 6);
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 3; ++column) {
                const bool equals = row == 3 && column == 2;
                FillBox(cr, equals ? 200 : 90, equals ? 60 : 100, 120, 9 + column * 5, 14 + row * 4, 4, 3);
            }
    }

    // A printer: its paper, its grey body and the tray below.
    void PrinterIcon(cairo_t* cr)
    {
        FillBox(cr, 255, 255, 255, 9, 3, 14, 10);
        SetColour(cr, 120, 130, 150);
        cairo_rectangle(cr, 9.5, 3.5, 13, 9);
        cairo_stroke(cr);
        FillBox(cr, 150, 155, 165, 3, 12, 26, 11);
        FillBox(cr, 90, 95, 105, 3, 21, 26, 2);
        FillBox(cr, 230, 232, 236, 7, 23, 18, 5);
        FillBox(cr, 60, 200, 60, 24, 15, 3, 2);
    }

    // A monitor with its blue screen on its stand.
    void ComputerIcon(cairo_t* cr)
    {
        FillBox(cr, 200, 205, 215, 4, 3, 24, 18);
        FillBox(cr, 40, 110, 210, 7, 6, 18, 12);
        FillBox(cr, 170, 175, 185, 8, 23, 16, 6);
    }

    // A bin with the green recycling ring.
    void RecycleBinIcon(cairo_t* cr)
    {
        SetColour(cr, 150, 170, 190);
        PolygonPath(cr, { { 7, 8 }, { 25, 8 }, { 22, 30 }, { 10, 30 } });
        cairo_fill(cr);
        SetColour(cr, 60, 160, 80);
        cairo_arc(cr, 16, 19, 5, 0, 2 * M_PI);
        cairo_stroke(cr);
    }

    // A blue globe over two computers.
    void NetworkIcon(cairo_t* cr)
    {
        SetColour(cr, 60, 140, 220);
        cairo_arc(cr, 16, 12, 9, 0, 2 * M_PI);
        cairo_fill(cr);
        SetColour(cr, 200, 205, 215);
        cairo_rectangle(cr, 3, 20, 12, 9);
        cairo_rectangle(cr, 17, 20, 12, 9);
        cairo_fill(cr);
    }

    // The browser's blue letter with its golden ring.
    void InternetIcon(cairo_t* cr)
    {
        SetColour(cr, 30, 120, 220);
        cairo_arc(cr, 16, 16, 11, 0.3, 2 * M_PI - 0.3);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        cairo_move_to(cr, 6, 16);
        cairo_line_to(cr, 27, 16);
        cairo_stroke(cr);
        SetColour(cr, 240, 190, 40);
        cairo_set_line_width(cr, 2);
        EllipsePath(cr, 16, 16, 15, 6);
        cairo_stroke(cr);
    }

    // A drive: a grey case, a slot or a disc's window, and its green light.
    void DriveIcon(cairo_t* cr)
    {
        FillBox(cr, 205, 205, 200, 3, 10, 26, 14);
        SetColour(cr, 120, 120, 115);
        cairo_rectangle(cr, 3.5, 10.5, 25, 13);
        cairo_stroke(cr);
        FillBox(cr, 90, 90, 90, 7, 15, 14, 3);
        FillBox(cr, 60, 200, 60, 24, 19, 3, 2);
    }

    // A loudspeaker: its grey magnet, its cone and two waves, for a sound, a sound device or a volume.
    void SpeakerIcon(cairo_t* cr)
    {
        FillBox(cr, 120, 125, 140, 4, 12, 7, 9);
        SetColour(cr, 70, 80, 100);
        PolygonPath(cr, { { 11, 12 }, { 19, 5 }, { 19, 27 }, { 11, 20 } });
        cairo_fill(cr);
        SetColour(cr, 40, 110, 210);
        cairo_set_line_width(cr, 2);
        cairo_arc(cr, 19, 16, 5, -0.3 * M_PI, 0.3 * M_PI);
        cairo_stroke(cr);
        cairo_arc(cr, 19, 16, 10, -0.3 * M_PI, 0.3 * M_PI);
        cairo_stroke(cr);
    }

    // A font: a page with a large letter A on it, red for a bitmap font, else blue.
    void FontIcon(cairo_t* cr, bool bitmapFont)
    {
        Sheet(cr, 7, 3, 19, 26);
        SetColour(cr, bitmapFont ? 200 : 40, bitmapFont ? 40 : 80, bitmapFont ? 40 : 190);
        cairo_set_line_width(cr, 2.5);
        cairo_move_to(cr, 10, 25);
        cairo_line_to(cr, 16.5, 7);
        cairo_line_to(cr, 23, 25);
        cairo_move_to(cr, 12.5, 19);
        cairo_line_to(cr, 20.5, 19);
        cairo_stroke(cr);
    }

    // A folder, blue where its name says so (as a list of icons to choose from offers one), with a page
    // sticking out where it holds documents.
    void FolderIcon(cairo_t* cr, const std::string& name)
    {
        if (name.find("蓝色") != std::string::npos) {
            FillBox(cr, 60, 110, 200, 3, 7, 12, 5);
            FillBox(cr, 90, 150, 230, 3, 10, 26, 18);
        } else {
            FillBox(cr, 232, 190, 80, 3, 7, 12, 5);
            FillBox(cr, 250, 214, 110, 3, 10, 26, 18);
        }
        if (name.find("文档") != std::string::npos)
            FillBox(cr, 255, 255, 255, 9, 5, 14, 12);
    }

    // A page, its lines coloured by the kind of file.
    void PageIcon(cairo_t* cr, const std::string& extension)
    {
        Sheet(cr, 7, 3, 19, 26);
        if (extension == "doc" || extension == "rtf")
            SetColour(cr, 40, 90, 200);
        else if (extension == "bmp" || extension == "jpg" || extension == "gif")
            SetColour(cr, 60, 170, 90);
        else if (extension == "exe" || extension == "lnk")
            SetColour(cr, 100, 100, 200);
        else if (extension == "xls")
            SetColour(cr, 30, 140, 60);
        else
            SetColour(cr, 150, 150, 150);
        for (int line = 0; line < 5; ++line)
            cairo_rectangle(cr, 10, 8 + line * 4, 13, 2);
        cairo_fill(cr);
    }

    void IconPicture(cairo_t* cr, const std::string& name)
    {
        switch (const IconKind kind = IconKindOf(name)) {
        case IconKind::Standby:
        case IconKind::ShutDown:
        case IconKind::Restart:
            return PowerIcon(cr, kind);
        case IconKind::User:
            return UserIcon(cr, name.find("注销") != std::string::npos);
        case IconKind::Clock:
            return ClockIcon(cr);
        case IconKind::Star:
            return StarIcon(cr);
        case IconKind::ShowDesktop:
            return ShowDesktopIcon(cr);
        case IconKind::Calculator:
            return CalculatorIcon(cr);
        case IconKind::Printer:
            return PrinterIcon(cr);
        case IconKind::Computer:
            return ComputerIcon(cr);
        case IconKind::RecycleBin:
            return RecycleBinIcon(cr);
        case IconKind::Network:
            return NetworkIcon(cr);
        case IconKind::Internet:
            return InternetIcon(cr);
        case IconKind::Drive:
            return DriveIcon(cr);
        case IconKind::Speaker:
            return SpeakerIcon(cr);
        case IconKind::Font:
            return FontIcon(cr, ExtensionOf(name) == "fon");
        case IconKind::Folder:
            return FolderIcon(cr, name);
        case IconKind::Page:
            return PageIcon(cr, ExtensionOf(name));
        }
    }

    // The folder toolbar's pictures, drawn on 24 x 24.

    // Back or Forward: a white arrow on a green ball.
    void HistoryToolIcon(cairo_t* cr, bool back)
    {
        SetColour(cr, 60, 170, 60);
        cairo_arc(cr, 12, 12, 11, 0, 2 * M_PI);
        cairo_fill(cr);
        SetColour(cr, 255, 255, 255);
        cairo_move_to(cr, back ? 15 : 9, 6);
        cairo_line_to(cr, back ? 8 : 16, 12);
        cairo_line_to(cr, back ? 15 : 9, 18);
        cairo_stroke(cr);
    }

    // Folders, or Up: a folder with a green arrow up on it.
    void FolderToolIcon(cairo_t* cr, bool up)
    {
        FillBox(cr, 232, 190, 80, 1, 5, 10, 4);
        FillBox(cr, 250, 214, 110, 1, 8, 22, 14);
        if (!up)
            return;
        SetColour(cr, 40, 150, 40);
        cairo_move_to(cr, 12, 19);
        cairo_line_to(cr, 12, 4);
        cairo_move_to(cr, 7, 9);
        cairo_line_to(cr, 12, 3);
        cairo_line_to(cr, 17, 9);
        cairo_stroke(cr);
    }

    // Search: a magnifying glass.
    void SearchToolIcon(cairo_t* cr)
    {
        SetColour(cr, 90, 110, 150);
        cairo_arc(cr, 10, 10, 6.5, 0, 2 * M_PI);
        cairo_stroke(cr);
        cairo_set_line_width(cr, 4);
        cairo_move_to(cr, 15, 15);
        cairo_line_to(cr, 21, 21);
        cairo_stroke(cr);
    }

    // Undo: an arrow bent back to the left.
    void UndoToolIcon(cairo_t* cr)
    {
        SetColour(cr, 40, 90, 190);
        cairo_set_line_width(cr, 3);
        cairo_arc(cr, 13, 14, 7, -M_PI / 2, M_PI / 2);
        cairo_stroke(cr);
        PolygonPath(cr, { { 3, 7 }, { 10, 1 }, { 10, 13 } });
        cairo_fill(cr);
    }

    // Delete: a red cross.
    void DeleteToolIcon(cairo_t* cr)
    {
        SetColour(cr, 210, 40, 40);
        cairo_set_line_width(cr, 4);
        cairo_move_to(cr, 5, 5);
        cairo_line_to(cr, 19, 19);
        cairo_move_to(cr, 19, 5);
        cairo_line_to(cr, 5, 19);
        cairo_stroke(cr);
    }

    // Any other button: a page.
    void PageToolIcon(cairo_t* cr)
    {
        SetColour(cr, 255, 255, 255);
        cairo_rectangle(cr, 5, 2, 14, 20);
        cairo_fill_preserve(cr);
        SetColour(cr, 110, 120, 140);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }

    // View: four small pictures.
    void ViewsToolIcon(cairo_t* cr)
    {
        for (int i = 0; i < 4; ++i)
            FillBox(
                cr, i % 3 ? 70 : 240, i % 3 ? 130 : 190, i % 3 ? 220 : 60, 2 + (i % 2) * 11, 2 + (i / 2) * 11, 9, 9);
    }

    void ToolIconPicture(cairo_t* cr, char kind)
    {
        switch (kind) {
        case '<':
        case '>':
            return HistoryToolIcon(cr, kind == '<');
        case '^':
        case 'f':
            return FolderToolIcon(cr, kind == '^');
        case 's':
            return SearchToolIcon(cr);
        case 'u':
            return UndoToolIcon(cr);
        case 'd':
            return DeleteToolIcon(cr);
        case 'g':
            return PageToolIcon(cr);
        default:
            return ViewsToolIcon(cr);
        }
    }

} // namespace

bool HasNameRoom(const ScreenRect& cell) { return cell.height > 40; }

bool HasSideName(const ScreenRect& cell) { return cell.width >= 2 * cell.height; }

std::string TitleIconName(const std::string& title)
{
    const std::pair<const char*, const char*> programs[]
        = { { "记事本", "page.txt" }, { "写字板", "page.txt" }, { "Microsoft Word", "page.doc" },
              { "画图", "page.bmp" }, { "图片和传真查看器", "page.bmp" }, { "任务管理器", "program.exe" },
              { "帮助和支持中心", "program.exe" }, { "系统还原", "program.exe" }, { "磁盘碎片整理程序", "program.exe" },
              { "备份工具", "program.exe" }, { "活动窗口", "program.exe" }, // the sample window of the display settings
              { "计算器", "计算器" }, { "录音机", "声音" }, { "Windows Media Player", "program.exe" },
              { "Movie Maker", "program.exe" }, { "命令提示符", "program.exe" }, { "组策略", "program.exe" },
              { "本地安全设置", "program.exe" }, { "添加或删除程序", "program.exe" }, { "屏幕键盘", "program.exe" },
              { "软键盘", "program.exe" }, { "放大镜", "program.exe" }, { "剪贴簿查看器", "program.exe" },
              { "Outlook Express", "program.exe" }, { "通讯簿", "program.exe" }, { "安全中心", "program.exe" },
              { "Microsoft Excel", "page.xls" } };
    for (const auto& [program, icon] : programs)
        if (title.find(program) != std::string::npos)
            return icon;
    return title;
}

void Painter::Icon(const std::string& name, int x, int y, int size, bool selected)
{
    const double s = size / 32.0;
    cairo_save(m_cr);
    cairo_translate(m_cr, x, y);
    cairo_scale(m_cr, s, s);
    cairo_set_line_width(m_cr, 1.5);
    IconPicture(m_cr, name);
    if (selected) {
        cairo_set_source_rgba(m_cr, 0.19, 0.42, 0.77, 0.5);
        cairo_rectangle(m_cr, 0, 0, 32, 32);
        cairo_fill(m_cr);
    }
    cairo_restore(m_cr);
}

void Painter::ToolIcon(char kind, double x, double y, double size)
{
    cairo_save(m_cr);
    cairo_translate(m_cr, x, y);
    cairo_scale(m_cr, size / 24, size / 24);
    cairo_set_line_width(m_cr, 2.5);
    ToolIconPicture(m_cr, kind);
    cairo_restore(m_cr);
}

ScreenRect IconPictureOf(const ScreenRect& cell)
{
    const int size = cell.height < kLargeIconCell ? 16 : 32; // a toolbar's button (Quick Launch): the small icon
    if (HasSideName(cell))
        return { cell.x + 2, cell.y + (cell.height - size) / 2, size, size };
    return { cell.x + (cell.width - size) / 2, size == 32 ? cell.y + 2 : cell.y + (cell.height - size) / 2, size,
        size };
}

void Painter::IconItem(const ScreenItem& item, bool hot, bool onDesktop)
{
    const ScreenRect cell = ExtentOf(item);
    const bool selected = hot || item.Marked();
    const ScreenRect picture = IconPictureOf(cell);
    Icon(item.Picture(), picture.x, picture.y, picture.width, selected);
    const ScreenRect name = TextAreaOf(item);
    if (name.width <= 0)
        return;
    if (selected)
        Fill(name, kSelection);
    if (HasSideName(cell))
        return NameText(item.Plain(), name, selected, onDesktop);
    // On the desktop's blue the selection's blue alone hardly shows: the selected icon's name also has
    // the dotted focus frame, in the inverse of the selection as the desktop draws it.
    if (selected && onDesktop)
        DottedFrame(name, kDesktopFocus);
    NameText(item.Plain(), name, selected, onDesktop, DT_CENTER | DT_TOP | DT_WORDBREAK);
}

void Painter::FileItem(const ScreenItem& item, bool hot, bool onDesktop)
{
    const ScreenRect at = ExtentOf(item);
    const bool selected = hot || item.Marked();
    // "name~" with no picture after the "~": a row without an icon (an event of a tree that has no sound),
    // its name where a row with an icon has it.
    if (!item.Picture().empty())
        Icon(item.Picture(), at.x, at.y, 16, false);
    const ScreenRect name = TextAreaOf(item);
    if (selected)
        Fill({ name.x - 2, name.y, name.width + 4, name.height }, kSelection);
    NameText(item.Plain(), name, selected, onDesktop);
}

} // namespace mkcourse
