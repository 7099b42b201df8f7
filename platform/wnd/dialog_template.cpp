/*
 * Keeps the program's dialog templates in one map keyed by resource id, filled with the built-in
 * ones on first use. Lookup and registration go through that same map under one mutex, so a
 * registration can replace a built-in template as well as add a new one. Lookups hand out pointers
 * into the map, not copies.
 */
#include "platform/wnd/dialog_template.h"

#include "platform/wnd/window_api.h"

#include <map>
#include <mutex>

namespace {

constexpr UINT kTrackbarStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
constexpr UINT kStaticStyle = WS_CHILD | WS_VISIBLE;
constexpr UINT kButtonStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
constexpr UINT kEditStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP;

// The dialogs of the program: the main window (102), the child dialog of every simulated screen (129),
// the caption-less pop-up (130), the step-hint window with its HTML view (135), the video-lesson panel
// (149) and the captioned help pop-up (271).
std::map<UINT, DialogTemplate> BuiltInTemplates()
{
    std::map<UINT, DialogTemplate> templates;
    templates[102] = DialogTemplate { 102, WS_POPUP | WS_SYSMENU | WS_VISIBLE | DS_SETFONT, WS_EX_APPWINDOW, 0, 0, 319,
        199, "", "MS Shell Dlg", 9, {} };
    templates[129] = DialogTemplate { 129, WS_CHILD | DS_CONTROL | DS_SETFONT, 0, 0, 0, 316, 181, "",
        "Microsoft Sans Serif", 8, {} };
    templates[130] = DialogTemplate { 130, WS_POPUP | DS_SETFONT, 0, 0, 0, 187, 94, "", "System", 10, {} };
    // The single item starts at 0, 0 and has the dialog's own 187 by 96 units, so the HTML view
    // covers it; change both sizes together.
    templates[135] = DialogTemplate { 135, WS_POPUP | WS_SYSMENU | DS_SETFONT, 0, 0, 0, 187, 96, "", "MS Shell Dlg", 8,
        { DialogItemTemplate { kWebBrowserClass, "", 1034, 0, 0, 187, 96, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0 } } };
    templates[149] = DialogTemplate { 149, WS_CHILD | DS_SETFONT, 0, 0, 0, 675, 417, "", "宋体", 9,
        {
            DialogItemTemplate { "msctls_trackbar32", "Slider1", 1067, 551, 263, 102, 16, kTrackbarStyle, 0 },
            DialogItemTemplate { "msctls_trackbar32", "Slider2", 1068, 593, 371, 65, 15, kTrackbarStyle, 0 },
            DialogItemTemplate { "Static", "正在播放", 1130, 551, 286, 103, 10, kStaticStyle, 0 },
            DialogItemTemplate { "Static", "内容", 1131, 540, 36, 121, 114, kStaticStyle, 0 },
            DialogItemTemplate { "Button", "", 1132, 558, 239, 10, 10, kButtonStyle, 0 },
            DialogItemTemplate { "Edit", "", 1133, 573, 9, 15, 14, kEditStyle, 0 },
            DialogItemTemplate { "Edit", "", 1129, 617, 9, 15, 14, kEditStyle, 0 },
            DialogItemTemplate { "Edit", "", 1135, 633, 207, 18, 14, kEditStyle, 0 },
        } };
    templates[271] = DialogTemplate { 271, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, 0, 0, 0,
        316, 183, "帮助", "MS Shell Dlg", 9, {} };
    return templates;
}

// Guards the first filling of the map as well as its later use. Templates() takes no lock itself,
// so hold this around each call and around the use of the reference.
std::mutex g_mutex;

std::map<UINT, DialogTemplate>& Templates()
{
    static std::map<UINT, DialogTemplate> templates = BuiltInTemplates();
    return templates;
}

} // namespace

const DialogTemplate* FindDialogTemplate(UINT id)
{
    std::lock_guard lock(g_mutex);
    // The pointer stays valid after the lock is released, because adding entries to a std::map
    // moves no others and nothing here erases. Registering the same id again changes the template
    // behind it.
    auto it = Templates().find(id);
    return it == Templates().end() ? nullptr : &it->second;
}

void RegisterDialogTemplate(DialogTemplate dialogTemplate)
{
    std::lock_guard lock(g_mutex);
    UINT id = dialogTemplate.id;
    // operator[] makes an empty entry for a new id and the assignment fills it; for a known id the
    // old template is overwritten in place.
    Templates()[id] = std::move(dialogTemplate);
}
