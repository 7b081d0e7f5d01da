# Warnings and floating-point settings shared by every target of the project.
add_library(kio_compile_options INTERFACE)
target_compile_options(kio_compile_options INTERFACE
    -Wall -Wextra -Wpedantic
    # Keep a*b+c as two rounded operations: results must not depend on the CPU's FMA support.
    -ffp-contract=off)
if(KIO_WERROR)
    target_compile_options(kio_compile_options INTERFACE -Werror)
    # GCC 12 at -O3 reports overlapping copies inside std::string that cannot happen (its own library's
    # inlined code, GCC bug 105329): kept as a warning, not an error.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        target_compile_options(kio_compile_options INTERFACE -Wno-error=restrict)
    endif()
endif()
if(KIO_SANITIZE)
    target_compile_options(kio_compile_options INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(kio_compile_options INTERFACE -fsanitize=address,undefined)
endif()

# kio_add_gtest(<name> SOURCES ... LIBS ...): one GoogleTest executable registered with ctest.
function(kio_add_gtest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ENV" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main kio_compile_options)
    target_compile_definitions(${name} PRIVATE KIO_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "${ARG_ENV}")
endfunction()
