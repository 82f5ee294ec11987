# volterna_include_folder(target name): the target's headers are included as
# "name/header.h" by the target itself and by whatever links it, and by
# nothing else. The target's include root holds a single link, to its own
# folder, so an include of a folder the target does not link is not found and
# the build stops there: no layer can reach back up. The folder is the
# current source folder unless a third argument names another.
function(volterna_include_folder target name)
  set(root ${CMAKE_BINARY_DIR}/include_roots/${target})
  get_filename_component(parent ${root}/${name} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  set(folder ${CMAKE_CURRENT_SOURCE_DIR})
  if(ARGC GREATER 2)
    set(folder ${ARGV2})
  endif()
  file(CREATE_LINK ${folder} ${root}/${name} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()
