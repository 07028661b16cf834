# Sounds and music: the effect synthesizer writes every sound effect; the composer writes the
# MIDI tracks and the sources of the "MP3" tracks, which fluidsynth renders and lame encodes.
# Re-runs only when the tools change.
get_filename_component(SOUND_ROOT ${MATERIAL_DIR} DIRECTORY)
set(SOUND_WORK ${CMAKE_BINARY_DIR}/sound_work)
set(SOUND_FONT /usr/share/sounds/sf2/TimGM6mb.sf2)

add_executable(sfx_synth ${CMAKE_CURRENT_LIST_DIR}/sfx_synth.cpp ${CMAKE_SOURCE_DIR}/frame/sound_files.cpp)
target_include_directories(sfx_synth PRIVATE ${CMAKE_SOURCE_DIR})
add_executable(composer ${CMAKE_CURRENT_LIST_DIR}/composer.cpp ${CMAKE_SOURCE_DIR}/frame/sound_files.cpp)
target_include_directories(composer PRIVATE ${CMAKE_SOURCE_DIR})

add_custom_command(
  OUTPUT ${SOUND_WORK}/effects.stamp
  COMMAND ${CMAKE_COMMAND} -E make_directory ${SOUND_WORK}
  COMMAND sfx_synth ${SOUND_ROOT}
  COMMAND ${CMAKE_COMMAND} -E touch ${SOUND_WORK}/effects.stamp
  DEPENDS sfx_synth
  COMMENT "Synthesizing sound effects")
add_custom_command(
  OUTPUT ${SOUND_WORK}/music.stamp
  COMMAND composer midi ${SOUND_ROOT} ${SOUND_WORK}
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/render_tracks.sh ${SOUND_WORK}/tracks.txt $<TARGET_FILE:composer>
          ${SOUND_WORK} ${SOUND_FONT}
  COMMAND ${CMAKE_COMMAND} -E touch ${SOUND_WORK}/music.stamp
  DEPENDS composer ${CMAKE_CURRENT_LIST_DIR}/render_tracks.sh
  COMMENT "Composing and rendering music")
add_custom_target(sounds ALL DEPENDS ${SOUND_WORK}/effects.stamp ${SOUND_WORK}/music.stamp)
