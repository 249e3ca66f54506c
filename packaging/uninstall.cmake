# Removes what the last `cmake --install` of a build folder installed: the files listed in
# INSTALLED_FILES (the build folder's installed_files.txt), then the folders named zandoria, and
# those inside them, that this leaves empty. The list goes last.
#   cmake -DINSTALLED_FILES=<build>/installed_files.txt -P uninstall.cmake
if(NOT EXISTS "${INSTALLED_FILES}")
  message(FATAL_ERROR "Nothing to uninstall: ${INSTALLED_FILES} is missing (this build folder "
                      "was not installed with cmake --install, or has been uninstalled since)")
endif()

# Whether the folder is one of the game's own: named zandoria, or inside such a folder.
function(is_own_folder folder result)
  string(REGEX MATCH "/zandoria(/|$)" own "${folder}")
  set(${result} "${own}" PARENT_SCOPE)
endfunction()

file(STRINGS "${INSTALLED_FILES}" files)
foreach(file IN LISTS files)
  if(EXISTS "${file}" OR IS_SYMLINK "${file}")
    message(STATUS "Removing ${file}")
    file(REMOVE "${file}")
  endif()
  get_filename_component(folder "${file}" DIRECTORY)
  is_own_folder("${folder}" own)
  while(own AND IS_DIRECTORY "${folder}")
    file(GLOB left LIST_DIRECTORIES true "${folder}/*" "${folder}/.*")
    if(left)
      break()
    endif()
    message(STATUS "Removing the empty folder ${folder}")
    file(REMOVE_RECURSE "${folder}")
    get_filename_component(folder "${folder}" DIRECTORY)
    is_own_folder("${folder}" own)
  endwhile()
endforeach()
file(REMOVE "${INSTALLED_FILES}")
