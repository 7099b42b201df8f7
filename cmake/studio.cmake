# Helpers shared by every target of the project.

# Our own code builds clean: warnings are errors.
function(studio_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
    # GCC 12 at -O3 reports overlapping copies and unset values inside the standard library's own inlined
    # code where there are none (std::string's operator+ on a literal, the vector of a static aggregate
    # built from designated initialisers; fixed in GCC 13). Its Release builds leave those two warnings to
    # the -O2 builds, which keep them as errors without that noise.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:-Wno-restrict -Wno-maybe-uninitialized>)
    endif()
endfunction()

# A static library of the project, whose headers are included from the repository root
# ("platform/base/cstring.h").
function(studio_library target)
    add_library(${target} STATIC ${ARGN})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    studio_warnings(${target})
endfunction()

# target reads, when it runs, what the build makes elsewhere (the program folder, a tool it starts): it is
# linked after that is made, while its sources compile beside the rest rather than after it (the program
# folder waits for every question class and the course builder's run). Each of the targets given is an
# executable or a custom target that lists the files it makes in its property STUDIO_OUTPUTS.
function(studio_link_after target)
    foreach(made ${ARGN})
        get_target_property(outputs ${made} STUDIO_OUTPUTS)
        if(NOT outputs)
            set(outputs $<TARGET_FILE:${made}>)
        endif()
        set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${outputs})
    endforeach()
endfunction()

# One GoogleTest executable; LABELS gui marks tests that need a display, COST (seconds) tests that take
# long: ctest starts them first, so that the others fill the processors beside them rather than after
# them (a run without the times of an earlier one, as on a fresh machine, goes in the order of definition).
function(studio_test target)
    cmake_parse_arguments(ST "OPTIMISED" "COST" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${target} ${ST_SOURCES})
    target_link_libraries(${target} PRIVATE ${ST_LIBS} GTest::gtest GTest::gtest_main)
    # A test's own source is optimised for debugging in an optimised build, and not at all in the sanitizer
    # tree: it compiles in about half the time, and what the tests time and play runs in the libraries and the
    # harnesses, optimised as the tree optimises them. OPTIMISED keeps the tree's optimisation for tests whose
    # own code does the heavy work.
    if(NOT ST_OPTIMISED)
        set(test_bodies ${ST_SOURCES})
        list(FILTER test_bodies INCLUDE REGEX "_test\\.cpp$")
        if(STUDIO_SANITIZE)
            set_source_files_properties(${test_bodies} PROPERTIES COMPILE_OPTIONS -O0)
        else()
            set_source_files_properties(${test_bodies} PROPERTIES COMPILE_OPTIONS "$<$<CONFIG:RelWithDebInfo>:-Og>")
        endif()
    endif()
    studio_warnings(${target})
    set(properties)
    if(ST_LABELS)
        list(APPEND properties LABELS "${ST_LABELS}")
    endif()
    if(ST_COST)
        list(APPEND properties COST ${ST_COST})
    endif()
    if(properties)
        gtest_discover_tests(${target} PROPERTIES ${properties} DISCOVERY_TIMEOUT 60)
    else()
        gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60)
    endif()
endfunction()
