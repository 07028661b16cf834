# The battle preview: mock battle frames composed from the generated sheets through the game's
# own drawing services, written next to the contact sheets.
add_executable(battle_preview ${CMAKE_CURRENT_LIST_DIR}/battle_preview.cpp)
target_compile_options(battle_preview PRIVATE ${CP932_FLAGS})
target_link_libraries(battle_preview PRIVATE game PkgConfig::SDL2)
set(PREVIEW_PNG ${CMAKE_BINARY_DIR}/contact/battle_preview.png)
add_custom_command(
  OUTPUT ${PREVIEW_PNG}
  COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy $<TARGET_FILE:battle_preview> ${PREVIEW_PNG}
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  DEPENDS battle_preview ${PICTURE_STAMP}
  COMMENT "Composing the battle preview"
  VERBATIM)
add_custom_target(battle_preview_png ALL DEPENDS ${PREVIEW_PNG})
