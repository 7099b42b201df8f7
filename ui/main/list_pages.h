#pragma once
// Blocks the main window's list and practice pages share: the head, the title band with the main menu, a
// row of filter buttons and the table of questions.

#include "platform/base/cstring.h"

#include <initializer_list>
#include <vector>

class CTM;
class PageFile;

// The document type, the head with its character set, title, style sheets and scripts (files of the
// learner folder's "js" folder), and a quiet body that preloads the pictures.
struct PageHead {
    const char* charset;
    const char* title;
    std::initializer_list<const char*> styleSheets;
    std::initializer_list<const char*> scripts;
    std::initializer_list<const char*> preload;
    const char* bodyAttributes { "oncontextmenu='return false' ondragstart='return false' "
                                 "onselectstart ='return false' onselect='document.selection.empty()'" };
};
void WritePageStart(PageFile& page, const PageHead& head);
// The footer: the version line when one is given, then the contact text.
void WriteFooter(PageFile& page, const char* version = nullptr);
// The end of the document.
void WriteDocumentEnd(PageFile& page);
// The footer and the end of the document.
void WritePageEnd(PageFile& page, const char* version = nullptr);

// An image button: a link around the picture id, its hover picture swapped in under the pointer. A name
// other than the id is given when the picture's name and id differ.
void WriteRolloverImage(PageFile& page, const char* id, const char* out, const char* in, int width, int height,
    const char* name = nullptr, const char* onclick = nullptr);

// The list pages' title band (logo and title drag the window, main menu, minimise and close) and the
// main menu's links.
void WriteListTitleBand(PageFile& page);

// Three radio buttons with their counts: the one of the filter's value is checked. The search box stands
// at the row's end, after its spacers.
struct FilterButton {
    const char* id;
    const char* label; // "全部(%d题)"
    int count;
};
struct SearchBox {
    std::initializer_list<const char*> spacers; // classes of the empty divs before the box
    const char* input; // the text field's id and name attributes
    const char* button; // the search picture's id
};
void WriteFilterRow(PageFile& page, const char* rowClass, std::initializer_list<FilterButton> buttons, int filter,
    const SearchBox& search);

// One table row a question: the row's click marks it, its double click starts the player there. done
// tells the yes/no picture of a record; cellClass is the cells' class prefix ("td" or "ttd").
void WriteQuestionRows(PageFile& page, const std::vector<CTM*>& list, const char* rowClass, const char* cellClass,
    bool (*done)(const CTM&));
