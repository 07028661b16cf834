// Scenes for the frame benchmark (bench_frames). A scene is one file in bench/frames/ that puts
// the game into a state and says how to drive it frame by frame; bench_frames times its frames
// against an empty frame (clear and present) under the same renderer, in the same run.
//
// Adding a scene (the heaviest battle frame, say) is one file, bench/frames/battle.cpp:
//
//     #include "bench/frame_scenes.h"
//     namespace {
//     void Enter() { /* set up the battle: combatants, effects on screen */ }
//     void Step(int frame) { /* keys for this frame, or nothing */ }
//     }  // namespace
//     FRAME_SCENE(battle, "the heaviest battle frame", 8.0, nullptr, Enter, Step);
//
// The build picks the file up by itself.
#pragma once

struct FrameScene {
    const char* name;
    const char* what;       // printed next to the figures
    double target;          // at most this many empty frames (0: no target)
    const char* baseline;   // another scene's name to compare with as well, or nullptr
    void (*enter)();        // called once, after the images and fonts are loaded
    void (*step)(int frame);  // before each frame's game step (input, restarts); may be null
};

int AddFrameScene(const FrameScene& scene);
// A new game's state with every screen off, no fade, no keys held and the random numbers seeded.
void BenchNewGame();
// The party of four that the menu and battle scenes show, all present, with their weapons and
// experience curves.
void BenchParty();

#define FRAME_SCENE(id, what, target, baseline, enter, step) \
    [[maybe_unused]] static const int s_frameScene_##id = AddFrameScene(FrameScene{#id, what, target, baseline, enter, step})
