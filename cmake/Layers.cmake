# The game's folders as layers. src/Layers.cmake names each folder, bottom
# first, with the folders it may include; an include of a folder it does not
# name, or of one above it, fails the build. The few includes that must run
# back up are listed there one by one, file to header, each with its reason.
#
# Two nets catch a wrong include:
#  - the layer check (game_layers_check) reads every include of every file of
#    src/ and compares it with the declarations; it runs at configure time and
#    again in the build whenever a source changes, before anything compiles;
#  - each folder compiles with an include path that shows only the folders it
#    may use (a folder of links per layer in the build tree), so even an
#    include the check misread does not find its header.
#
# The functions below work in script mode too (cmake -P), for the check's test.

macro(game_layer name)
  cmake_parse_arguments(_GL "" "" "USES" ${ARGN})
  foreach(_gl_use IN LISTS _GL_USES)
    if(NOT _gl_use IN_LIST GAME_LAYERS)
      message(FATAL_ERROR "layer ${name} uses ${_gl_use}, which is not a layer declared below it")
    endif()
  endforeach()
  list(APPEND GAME_LAYERS ${name})
  set(GAME_LAYER_USES_${name} ${_GL_USES})
endmacro()

# game_layer_back_arrow(FROM folder/File.cpp TO folder/Header.h BECAUSE "why")
macro(game_layer_back_arrow)
  cmake_parse_arguments(_GB "" "FROM;TO;BECAUSE" "" ${ARGN})
  if(NOT _GB_FROM OR NOT _GB_TO OR NOT _GB_BECAUSE)
    message(FATAL_ERROR "game_layer_back_arrow needs FROM, TO and BECAUSE")
  endif()
  list(APPEND GAME_LAYER_BACK_ARROWS "${_GB_FROM}>${_GB_TO}")
endmacro()

# The folders a layer may see: its own, what it uses and what those use.
function(game_layer_reach name out)
  set(reach ${name})
  set(todo ${GAME_LAYER_USES_${name}})
  while(todo)
    list(POP_FRONT todo next)
    if(NOT next IN_LIST reach)
      list(APPEND reach ${next})
      list(APPEND todo ${GAME_LAYER_USES_${next}})
    endif()
  endwhile()
  set(${out} ${reach} PARENT_SCOPE)
endfunction()

# The includes of one file that name a folder ("folder/Header.h"), and any
# include that climbs out of its folder ("../").
function(game_layer_includes file out_folders out_climbs)
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  set(named)
  set(climbs)
  foreach(line IN LISTS lines)
    if(line MATCHES "#[ \t]*include[ \t]*[\"<]([^\">]+)[\">]")
      set(path ${CMAKE_MATCH_1})
      if(path MATCHES "\\.\\./")
        list(APPEND climbs ${path})
      elseif(path MATCHES "^([a-z]+)/[^/]+$")
        list(APPEND named ${path})
      endif()
    endif()
  endforeach()
  set(${out_folders} ${named} PARENT_SCOPE)
  set(${out_climbs} ${climbs} PARENT_SCOPE)
endfunction()

# Compares every include under `root` (one folder per layer) with the
# declarations; a fatal error lists every wrong one. PARTIAL: `root` is not the
# whole of src/, so a declared back arrow it lacks is no error.
function(game_layers_check root)
  cmake_parse_arguments(CHECK "PARTIAL" "" "" ${ARGN})
  set(errors)
  set(used_arrows)
  foreach(layer IN LISTS GAME_LAYERS)
    file(GLOB_RECURSE files ${root}/${layer}/*.h ${root}/${layer}/*.cpp)
    foreach(file IN LISTS files)
      file(RELATIVE_PATH rel ${root} ${file})
      game_layer_includes(${file} named climbs)
      foreach(path IN LISTS climbs)
        list(APPEND errors "${rel} includes \"${path}\": name the header by its folder")
      endforeach()
      foreach(path IN LISTS named)
        string(REGEX REPLACE "/.*" "" target ${path})
        if(NOT target IN_LIST GAME_LAYERS)
          continue()  # a library's header, not a folder of the game
        endif()
        if(target STREQUAL layer OR target IN_LIST GAME_LAYER_USES_${layer})
          continue()
        endif()
        if("${rel}>${path}" IN_LIST GAME_LAYER_BACK_ARROWS)
          list(APPEND used_arrows "${rel}>${path}")
          continue()
        endif()
        list(APPEND errors "${rel} includes ${path}, but ${layer} may use only: ${GAME_LAYER_USES_${layer}}")
      endforeach()
    endforeach()
  endforeach()
  # A listed back arrow that no longer exists must go from the list.
  foreach(arrow IN LISTS GAME_LAYER_BACK_ARROWS)
    if(NOT CHECK_PARTIAL AND NOT arrow IN_LIST used_arrows)
      string(REPLACE ">" " -> " shown "${arrow}")
      list(APPEND errors "back arrow ${shown} is declared but no longer in the code: remove it from src/Layers.cmake")
    endif()
  endforeach()
  if(errors)
    list(JOIN errors "\n  " text)
    message(FATAL_ERROR "Includes against the declared layers (src/Layers.cmake):\n  ${text}")
  endif()
endfunction()

# The include folder a layer compiles with: links to the folders it may see,
# and to the single headers its back arrows need (with what those include).
function(game_layer_include_dir layer out)
  set(dir ${CMAKE_BINARY_DIR}/layers/${layer})
  file(REMOVE_RECURSE ${dir})
  file(MAKE_DIRECTORY ${dir})
  game_layer_reach(${layer} reach)
  foreach(folder IN LISTS reach)
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${dir}/${folder} SYMBOLIC)
  endforeach()
  # Back arrows of this layer, and those written in headers of the layers it
  # sees, since those headers are compiled here too.
  set(todo)
  foreach(arrow IN LISTS GAME_LAYER_BACK_ARROWS)
    string(REPLACE ">" ";" parts "${arrow}")
    list(GET parts 0 from)
    list(GET parts 1 to)
    string(REGEX REPLACE "/.*" "" from_layer ${from})
    if(from_layer STREQUAL layer OR (from_layer IN_LIST reach AND from MATCHES "\\.h$"))
      list(APPEND todo ${to})
    endif()
  endforeach()
  set(linked)
  while(todo)
    list(POP_FRONT todo header)
    string(REGEX REPLACE "/.*" "" folder ${header})
    if(folder IN_LIST reach OR header IN_LIST linked)
      continue()
    endif()
    list(APPEND linked ${header})
    file(MAKE_DIRECTORY ${dir}/${folder})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${header} ${dir}/${header} SYMBOLIC)
    game_layer_includes(${CMAKE_SOURCE_DIR}/src/${header} named climbs)
    foreach(path IN LISTS named)
      string(REGEX REPLACE "/.*" "" target ${path})
      if(target IN_LIST GAME_LAYERS)
        list(APPEND todo ${path})
      endif()
    endforeach()
  endwhile()
  set(${out} ${dir} PARENT_SCOPE)
endfunction()
