# Pictures: the generator draws every sheet, packs it into material/picture/enc/*.enc, and
# writes the window icon, a contact sheet per sheet and, beside them, a sample of the made
# hero's portrait bitmap (the player's own to put into material/picture/bmp/).
file(GLOB PICTURE_TOPIC_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/pictures/art_*.cpp)
add_executable(pictures
  ${CMAKE_CURRENT_LIST_DIR}/pictures/main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pictures/art.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pictures/sheets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pictures/palettes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pictures/figure.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pictures/humanoid.cpp
  ${PICTURE_TOPIC_SOURCES})
target_include_directories(pictures PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(pictures PRIVATE PkgConfig::SDL2)
set(PICTURE_STAMP ${CMAKE_BINARY_DIR}/pictures.stamp)
add_custom_command(
  OUTPUT ${PICTURE_STAMP}
  COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy $<TARGET_FILE:pictures>
          ${MATERIAL_DIR} ${CMAKE_BINARY_DIR}/contact
  COMMAND ${CMAKE_COMMAND} -E touch ${PICTURE_STAMP}
  DEPENDS pictures
  COMMENT "Drawing and packing the pictures"
  VERBATIM)
add_custom_target(material_pictures ALL DEPENDS ${PICTURE_STAMP})
