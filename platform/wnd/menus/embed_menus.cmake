# Writes OUTPUT, a C++ source that holds every menu resource file of INPUT_DIR (<id>.menu) as bytes, so
# that the program carries its menus in itself. Run by the build whenever a menu file changes.
file(GLOB inputs "${INPUT_DIR}/*.menu")
list(SORT inputs)
set(arrays "")
set(entries "")
set(index 0)
foreach(input IN LISTS inputs)
    get_filename_component(stem "${input}" NAME_WE)
    if(NOT stem MATCHES "^[0-9]+$")
        message(FATAL_ERROR "${input}: a menu file is named by its id")
    endif()
    file(READ "${input}" hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(APPEND arrays "const unsigned char kMenu${index}[] = { ${bytes} 0 };\n")
    string(APPEND entries "        { ${stem}u, Text(kMenu${index}, sizeof kMenu${index} - 1) },\n")
    math(EXPR index "${index} + 1")
endforeach()
set(source "// Made by the build from resources/menus; not to be edited.
#include \"platform/wnd/menus/menu_resource.h\"

namespace wnd {

namespace {

[[maybe_unused]] std::string_view Text(const unsigned char* bytes, size_t size) { return { reinterpret_cast<const char*>(bytes), size }; }

${arrays}
} // namespace

std::vector<BuiltInMenu> BuiltInMenus()
{
    return {
${entries}    };
}

} // namespace wnd
")
file(WRITE "${OUTPUT}.new" "${source}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
