#pragma once
// Every text of the program is drawn with the program's own font configuration (resources/fonts.conf)
// instead of the system's and the user's, so that it looks the same on every machine, in tests and in
// use. The file is loaded once per process; each thread that lays out text puts it on its font map.

#include <string>

// The configuration file: resources/fonts.conf beside the executable, else the installed one in the
// install prefix's data folder, else the one of the source tree the program was built from; "" when none
// exists.
std::string ProgramFontConfigPath();

// Makes the program's configuration the one that fontconfig and the calling thread's pango font map use.
// False (and the system's configuration stays) when the file is missing, cannot be loaded, or its font
// (WenQuanYi Zen Hei) is not installed.
bool UseProgramFonts();

// The family every Chinese face of the screens is drawn with: WenQuanYi Zen Hei, or without the program's
// configuration any installed font that covers Chinese ("" when none does).
const std::string& CjkFamily();

// What went wrong with the program's fonts and what is used instead, for the session log; "" when nothing.
const std::string& FontNote();

// preferred when the fonts of config (nullptr: the current configuration) have that family, else the first
// family by name of its fonts that cover Chinese; "" when none does.
typedef struct _FcConfig FcConfig;
std::string ChooseCjkFamily(FcConfig* config, const char* preferred);
