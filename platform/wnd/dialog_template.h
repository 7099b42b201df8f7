#pragma once
// Dialog templates as data: the window a dialog makes (style, size in dialog units, caption, font) and
// its controls. The program's own templates are registered under their resource ids.

#include "platform/base/win_types.h"

#include <string>
#include <vector>

struct DialogItemTemplate {
    std::string className;
    std::string text;
    UINT id { 0 };
    short x { 0 };
    short y { 0 };
    short cx { 0 };
    short cy { 0 };
    DWORD style { 0 };
    DWORD exStyle { 0 };
};

struct DialogTemplate {
    UINT id { 0 };
    DWORD style { 0 };
    DWORD exStyle { 0 };
    short x { 0 };
    short y { 0 };
    short cx { 0 };
    short cy { 0 };
    std::string caption;
    // Used with DS_SETFONT.
    std::string fontFace;
    WORD pointSize { 0 };
    std::vector<DialogItemTemplate> items;
};

// The registered template of an id; nullptr when there is none.
const DialogTemplate* FindDialogTemplate(UINT id);
// Adds or replaces the template of its id.
void RegisterDialogTemplate(DialogTemplate dialogTemplate);

// The class of dialog windows, and of the window that hosts an HTML view in a template.
constexpr const char* kDialogClass = "#32770";
constexpr const char* kWebBrowserClass = "WebBrowser";
