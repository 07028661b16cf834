# The dungeon map file, compiled from the text maps of content/maps/.
add_executable(mapc ${CMAKE_CURRENT_SOURCE_DIR}/maps/mapc.cpp)
target_include_directories(mapc PRIVATE ${CMAKE_SOURCE_DIR})
file(GLOB MAP_TEXTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/maps/*.map)
set(MAP_FILE ${MATERIAL_DIR}/etc/Map/MapDataYKT)
add_custom_command(
  OUTPUT ${MAP_FILE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${MATERIAL_DIR}/etc/Map
  COMMAND mapc ${MAP_FILE} ${MAP_TEXTS}
  DEPENDS mapc ${MAP_TEXTS}
  COMMENT "Compiling the dungeon maps"
  VERBATIM)
add_custom_target(material_maps ALL DEPENDS ${MAP_FILE})
