# Tools for trying things by hand (built, never run by the build):
#   convert_source <folder>: a previous edition's save folder for the save conversion
#     (run from the build folder: tools/convert_source material/Convert)
add_executable(convert_source ${CMAKE_CURRENT_LIST_DIR}/convert_source.cpp)
target_compile_options(convert_source PRIVATE ${CP932_FLAGS})
target_link_libraries(convert_source PRIVATE game)
#   scene_preview <bank> <index>: the game started at a scene of the story
#     (the last scene: tools/scene_preview 5 9 runs on into the staff roll)
add_executable(scene_preview ${CMAKE_CURRENT_LIST_DIR}/scene_preview.cpp)
target_link_libraries(scene_preview PRIVATE game)
#   battle_try <enemy id>... [-p <member id>...] [-r]: the game started in a battle on the
#     first floor's field (from the build folder: tools/battle_try 100 103 104)
add_executable(battle_try ${CMAKE_CURRENT_LIST_DIR}/battle_try.cpp)
target_compile_options(battle_try PRIVATE ${CP932_FLAGS})
target_link_libraries(battle_try PRIVATE game)
