# Helpers shared by every target of the project.

# Our own code builds clean: warnings are errors.
function(studio_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

# A static library of the project, whose headers are included from the repository root
# ("platform/base/cstring.h").
function(studio_library target)
    add_library(${target} STATIC ${ARGN})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    studio_warnings(${target})
endfunction()

# One GoogleTest executable; LABELS gui marks tests that need a display.
function(studio_test target)
    cmake_parse_arguments(ST "" "" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${target} ${ST_SOURCES})
    target_link_libraries(${target} PRIVATE ${ST_LIBS} GTest::gtest GTest::gtest_main)
    studio_warnings(${target})
    if(ST_LABELS)
        gtest_discover_tests(${target} PROPERTIES LABELS "${ST_LABELS}" DISCOVERY_TIMEOUT 60)
    else()
        gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60)
    endif()
endfunction()
