# The flags a Debian package is built with, as dpkg-buildflags gives them, with every hardening
# feature on (DEB_BUILD_MAINT_OPTIONS=hardening=+all): the fortified functions (-D_FORTIFY_SOURCE),
# the stack protector, read-only relocations and immediate binding (-z relro -z now). Asked in
# the source folder, so that the compiler writes its paths relative to it. Added to the flags
# of every target of the build.
find_program(ZANDORIA_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT ZANDORIA_DPKG_BUILDFLAGS)
  message(FATAL_ERROR "ZANDORIA_DEBIAN_BUILDFLAGS needs dpkg-buildflags, of the package dpkg-dev "
                      "(scripts/install-deps.sh package installs it)")
endif()
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${ZANDORIA_DPKG_BUILDFLAGS} --get ${kind}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    OUTPUT_VARIABLE dpkg_${kind}
    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endforeach()
string(APPEND CMAKE_CXX_FLAGS " ${dpkg_CPPFLAGS} ${dpkg_CXXFLAGS}")
string(APPEND CMAKE_EXE_LINKER_FLAGS " ${dpkg_LDFLAGS}")
