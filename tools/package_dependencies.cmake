# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack (CPACK_PROJECT_CONFIG_FILE): the Debian package's Depends are the libraries the
# program links, its Recommends those only the sound module adds (Qt Multimedia), since the game
# runs silently when the module cannot load. dpkg-shlibdeps leaves out of Recommends what Depends
# already names. Set by the build: DURAK_PROGRAM_FILE, DURAK_SOUND_MODULE_FILE (empty when the
# build has no sound), DURAK_SHLIBDEPS_DIR (a scratch folder).
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()

find_program(DURAK_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(NOT DURAK_DPKG_SHLIBDEPS)
  message(FATAL_ERROR "dpkg-shlibdeps is missing (Debian package dpkg-dev)")
endif()
# dpkg-shlibdeps reads the package's name from a control file of a source tree.
file(MAKE_DIRECTORY ${DURAK_SHLIBDEPS_DIR}/debian)
file(WRITE ${DURAK_SHLIBDEPS_DIR}/debian/control "Source: durak\n\nPackage: durak\nArchitecture: any\n")
set(arguments -O -dDepends ${DURAK_PROGRAM_FILE})
if(DURAK_SOUND_MODULE_FILE)
  list(APPEND arguments -dRecommends ${DURAK_SOUND_MODULE_FILE})
endif()
execute_process(COMMAND ${DURAK_DPKG_SHLIBDEPS} ${arguments}
                WORKING_DIRECTORY ${DURAK_SHLIBDEPS_DIR}
                OUTPUT_VARIABLE substvars ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "dpkg-shlibdeps failed: ${errors}")
endif()

set(depends "")
set(recommends "")
string(REPLACE "\n" ";" lines "${substvars}")
foreach(line IN LISTS lines)
  if(line MATCHES "^shlibs:Depends=(.*)$")
    set(depends "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^shlibs:Recommends=(.*)$")
    set(recommends "${CMAKE_MATCH_1}")
  endif()
endforeach()
if(depends STREQUAL "")
  message(FATAL_ERROR "dpkg-shlibdeps found no dependencies: ${substvars}${errors}")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${depends}")
# Qt's own texts in Russian; the game runs without them.
if(recommends STREQUAL "")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
else()
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "${recommends}, qt6-translations-l10n")
endif()
