# gavo_sources(VAR FOLDER...): every source file below the folders, so that adding a file needs no edit here.
function(gavo_sources var)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
    set(${var} ${found} PARENT_SCOPE)
endfunction()

# gavo_precompile(TARGET [HEADER...]): precompiles the standard headers that nearly every file uses.
function(gavo_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <chrono> <cmath> <cstdint> <cstring> <deque> <filesystem> <functional> <list> <map>
        <memory> <mutex> <optional> <random> <set> <span> <string> <string_view> <unordered_map> <vector> ${ARGN})
endfunction()

# gavo_always_optimise(TARGET): for code that is too slow to test unoptimised.
function(gavo_always_optimise target)
    if(CMAKE_CXX_FLAGS MATCHES "-O0")
        target_compile_options(${target} PRIVATE -O1)
    endif()
endfunction()

# gavo_test_area(LIBRARY...): makes the calling folder's sources the program test_<folder>.
# CTest runs each test in a process of its own. Tests in the subfolder core/ need only gavo_core.
function(gavo_test_area)
    get_filename_component(area ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    if(GAVO_CORE_ONLY)
        gavo_sources(sources core)
        set(ARGN gavo_core)
    else()
        gavo_sources(sources .)
    endif()
    add_executable(test_${area} ${sources})
    target_link_libraries(test_${area} PRIVATE gavo_test_support ${ARGN})
    target_precompile_headers(test_${area} REUSE_FROM gavo_test_support)
    gtest_discover_tests(test_${area} TEST_PREFIX "${area}." DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        NO_PRETTY_VALUES PROPERTIES TIMEOUT 600)
endfunction()
