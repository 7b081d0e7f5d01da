# Installation beside the programs (manual pages, copyright, changelog) and the Debian package:
# `cpack -G DEB` in the build folder writes kio_<version>_<arch>.deb from the install rules.
include(GNUInstallDirs)

# The program's version and release date, as the information dialog and `kio-cli --version` show
# them, date the manual pages, the AppStream release and the changelog; the package version must be
# the program's.
file(STRINGS ${PROJECT_SOURCE_DIR}/src/core/ClassStandardFnc.h kio_release_lines
     REGEX "constexpr const char\\* (Version|ReleaseDate) = ")
if(NOT kio_release_lines MATCHES "Version = \"([^\"]+)\"")
    message(FATAL_ERROR "kio::Version not found in src/core/ClassStandardFnc.h")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "The program says version ${CMAKE_MATCH_1}, the project ${PROJECT_VERSION}")
endif()
if(NOT kio_release_lines MATCHES "ReleaseDate = \"([0-9][0-9])\\.([0-9][0-9])\\.([0-9][0-9][0-9][0-9])\"")
    message(FATAL_ERROR "kio::ReleaseDate (dd.mm.yyyy) not found in src/core/ClassStandardFnc.h")
endif()
set(kio_day ${CMAKE_MATCH_1})
set(kio_month ${CMAKE_MATCH_2})
set(kio_year ${CMAKE_MATCH_3})
set(KIO_RELEASE_DATE ${kio_year}-${kio_month}-${kio_day})
# Weekday of the changelog's date line (Zeller's congruence; 0 is Saturday).
math(EXPR kio_m "${kio_month}")
math(EXPR kio_y "${kio_year}")
if(kio_m LESS 3)
    math(EXPR kio_m "${kio_m} + 12")
    math(EXPR kio_y "${kio_y} - 1")
endif()
math(EXPR kio_weekday "(${kio_day} + (13 * (${kio_m} + 1)) / 5 + ${kio_y} % 100 + (${kio_y} % 100) / 4 + (${kio_y} / 100) / 4 + 5 * (${kio_y} / 100)) % 7")
set(kio_weekdays Sat Sun Mon Tue Wed Thu Fri)
list(GET kio_weekdays ${kio_weekday} kio_weekday)
math(EXPR kio_month_index "${kio_month} - 1")
set(kio_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(GET kio_months ${kio_month_index} kio_month_name)
set(KIO_RELEASE_DATE_RFC2822 "${kio_weekday}, ${kio_day} ${kio_month_name} ${kio_year} 12:00:00 +0100")

set(KIO_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/kio)
set(KIO_PACKAGE_WORK ${PROJECT_BINARY_DIR}/package)

# Debian wants manual pages compressed with gzip at its highest level, without name or time stamp
# (-n), so that the package is reproducible.
find_program(KIO_GZIP gzip REQUIRED)

# kio_install_gzip(<target> <file> <destination>): compressed at build time, installed as <file>.gz.
function(kio_install_gzip target file destination)
    get_filename_component(name ${file} NAME)
    set(staged ${KIO_PACKAGE_WORK}/${target}/${name})
    add_custom_command(OUTPUT ${staged}.gz
                       COMMAND ${CMAKE_COMMAND} -E copy ${file} ${staged}
                       COMMAND ${KIO_GZIP} -9nf ${staged}
                       DEPENDS ${file} VERBATIM)
    add_custom_target(${target} ALL DEPENDS ${staged}.gz)
    install(FILES ${staged}.gz DESTINATION ${destination})
endfunction()

# kio_install_manpage(<target> <page.N>): a manual page of section N.
function(kio_install_manpage target page)
    string(REGEX MATCH "[1-9]$" section ${page})
    kio_install_gzip(${target} ${page} ${CMAKE_INSTALL_MANDIR}/man${section})
endfunction()

install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright DESTINATION ${KIO_DOC_DIR})
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in ${KIO_PACKAGE_WORK}/changelog @ONLY)
kio_install_gzip(kio_changelog ${KIO_PACKAGE_WORK}/changelog ${KIO_DOC_DIR})

set(CPACK_PACKAGE_NAME kio)
set(CPACK_PACKAGE_VENDOR "VELSTRA GmbH")
set(CPACK_PACKAGE_CONTACT "Muster Software GmbH <info@software.example>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.velstra.example/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "design calculator for precast concrete parapet anchors")
set(CPACK_PACKAGE_DESCRIPTION
    "KIO calculates the parapet anchors that hold a precast facade or parapet panel
on the edge of a concrete slab: for one construction member it computes every
anchor model and length, checks the proofs, lets the engineer pick an anchor
and prints design print-outs, a parts list and tender texts for the project.
.
The package holds the desktop program kio, the command-line tool kio-cli for
batch calculation, printing and file conversion, and kio-admin-hash, which
writes the administrator password line of the installation settings.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The print-outs are laid out in millimetres for Arial's metrics, which Liberation Sans shares; Qt's
# German texts of its own dialogs and the opening of web pages and PDF files are wanted, not needed.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${KIO_PACKAGE_WORK}/conffiles)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_GENERATOR DEB)
include(CPack)

# The installation settings file is a configuration file: dpkg keeps the administrator's edits on an
# upgrade and on removal, and deletes it on purge. Its folder is known once src/ has been read.
function(kio_write_conffiles)
    file(WRITE ${KIO_PACKAGE_WORK}/conffiles "${KIO_SETTINGS_INSTALL_DIR}/kio.conf\n")
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL kio_write_conffiles)
