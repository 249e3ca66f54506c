# Read by cpack before it packages. Where dpkg-shlibdeps is missing, CPack would still make a
# Debian package, silently, whose Depends names none of the libraries the game links (Qt, SDL,
# FluidSynth): apt would then install a game that cannot start. Fail instead.
if(CPACK_GENERATOR STREQUAL "DEB")
  cmake_policy(SET CMP0109 NEW)  # a program is found only where it may be run, as CPack does
  find_program(zandoria_dpkg_shlibdeps dpkg-shlibdeps)
  if(NOT zandoria_dpkg_shlibdeps)
    message(FATAL_ERROR "The Debian package needs dpkg-shlibdeps, of the package dpkg-dev, to "
                        "name the libraries it depends on (scripts/install-deps.sh package "
                        "installs it)")
  endif()
endif()
