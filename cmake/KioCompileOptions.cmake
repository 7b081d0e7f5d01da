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
# KIO_SANITIZE: OFF, ON or "address" (AddressSanitizer with UndefinedBehaviorSanitizer), or "thread"
# (ThreadSanitizer). The heap then belongs to the sanitizer: tests that weigh it with mallinfo step aside.
if(KIO_SANITIZE STREQUAL "thread")
    target_compile_options(kio_compile_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
    target_link_options(kio_compile_options INTERFACE -fsanitize=thread)
    target_compile_definitions(kio_compile_options INTERFACE KIO_HEAP_OF_SANITIZER)
elseif(KIO_SANITIZE)
    target_compile_options(kio_compile_options INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(kio_compile_options INTERFACE -fsanitize=address,undefined)
    target_compile_definitions(kio_compile_options INTERFACE KIO_HEAP_OF_SANITIZER)
    set(KIO_SANITIZER_TEST_ENV "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp")
endif()

# The LLVM linker, where it is installed, links the programs and tests about four times faster than
# GNU ld.
option(KIO_LLD "Link with lld where it is installed" ON)
if(KIO_LLD)
    find_program(KIO_LD_LLD NAMES ld.lld)
    if(KIO_LD_LLD)
        add_link_options(-fuse-ld=lld)
    endif()
endif()

# Precompiled headers: the Qt and standard headers that most files of a target include, parsed once
# per target instead of once per file. Measured, they pay only where Qt's headers outweigh a file's own
# code: the windows (half their compile time), the print-outs and the window tests (one header for all of
# them: a header of their own would cost each more than it saves); a test file's own code outweighs
# GoogleTest's header.
option(KIO_PCH "Precompile the common headers of the largest targets" ON)
set(KIO_PCH_STD <algorithm> <cmath> <functional> <memory> <string> <vector>)
set(KIO_PCH_WIDGETS <QApplication> <QComboBox> <QDialog> <QGridLayout> <QHBoxLayout> <QKeyEvent> <QLabel>
    <QLineEdit> <QPainter> <QPushButton> <QString> <QTabWidget> <QTimer> <QToolButton> <QVBoxLayout>
    <QWidget> ${KIO_PCH_STD})
set(KIO_PCH_GUI <QBuffer> <QByteArray> <QFont> <QLocale> <QPainter> <QPdfWriter> <QRegularExpression>
    <QString> ${KIO_PCH_STD})

# kio_precompile(<target> <header>...)
function(kio_precompile target)
    if(KIO_PCH)
        target_precompile_headers(${target} PRIVATE ${ARGN})
    endif()
endfunction()
# kio_precompile_from(<target> <from> <header>...): with GCC the target reuses the headers <from>
# precompiled (same options; a macro only one of them defines does not occur in the headers, and GCC
# refuses a header that does not fit, an error under -Winvalid-pch -Werror). Other compilers check
# every command-line macro: the target precompiles the given headers itself (none given: none).
function(kio_precompile_from target from)
    if(KIO_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_precompile_headers(${target} REUSE_FROM ${from})
    elseif(ARGN)
        kio_precompile(${target} ${ARGN})
    endif()
endfunction()

# Tests of one GoogleTest binary share no state, so by default ctest runs each binary as one process
# (process start and Qt set-up once, not once per case). KIO_TEST_PER_CASE lists every case in ctest.
option(KIO_TEST_PER_CASE "Register every GoogleTest case as a ctest test of its own" OFF)
option(KIO_TEST_EVERY_LOCALE "Run the locale-sensitive tests in each of their locales (off: the last one)" ON)

# kio_add_gtest(<name> SOURCES ... LIBS ... ENV ...): one GoogleTest executable registered with ctest.
# Where the directory sets KIO_TEST_LOCALES, the binary runs once per locale (LANG set, LC_ALL unset),
# named <name> for the first locale and <name>.<language_COUNTRY> for the others.
function(kio_add_gtest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ENV" ${ARGN})
    list(APPEND ARG_ENV ${KIO_SANITIZER_TEST_ENV})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main kio_compile_options)
    target_compile_definitions(${name} PRIVATE KIO_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
    set(locales ${KIO_TEST_LOCALES})
    if(NOT locales)
        set(locales inherited)
    elseif(NOT KIO_TEST_EVERY_LOCALE)
        list(GET locales -1 locales)
    endif()
    set(first TRUE)
    foreach(locale IN LISTS locales)
        set(suffix "")
        set(modification "")
        if(NOT locale STREQUAL "inherited")
            set(modification "LANG=set:${locale};LC_ALL=unset:")
            if(NOT first)
                string(REGEX REPLACE "[.].*$" "" short "${locale}")
                set(suffix ".${short}")
            endif()
        endif()
        set(first FALSE)
        if(KIO_TEST_PER_CASE)
            gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST TEST_SUFFIX "${suffix}"
                                 PROPERTIES ENVIRONMENT "${ARG_ENV}" ENVIRONMENT_MODIFICATION "${modification}")
        else()
            add_test(NAME ${name}${suffix} COMMAND ${name})
            set_tests_properties(${name}${suffix} PROPERTIES ENVIRONMENT "${ARG_ENV}"
                                 ENVIRONMENT_MODIFICATION "${modification}")
            if(name IN_LIST KIO_LONG_TESTS)
                set_tests_properties(${name}${suffix} PROPERTIES COST 100)
            endif()
        endif()
    endforeach()
endfunction()
