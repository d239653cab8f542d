# cmake -DROOT=<folder with one subfolder per layer> [-DPARTIAL=ON] -P cmake/LayersCheck.cmake
# Checks ROOT's includes against src/Layers.cmake (the build runs it on src/).
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../src/Layers.cmake)
if(PARTIAL)
  game_layers_check(${ROOT} PARTIAL)
else()
  game_layers_check(${ROOT})
endif()
