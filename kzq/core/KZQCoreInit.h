// The library's start-up: file access with the file map, signals, the game
// thread, the per-frame event hand-over and the HTTP workers; and the screen
// set-up for UI-builder scenes. Game thread, once, before anything else of the
// library runs.
#pragma once

namespace kzq {

// Worker threads of each HTTP priority: 0 carries downloads, 1 protocol messages.
constexpr int kHttpDownloadPriority = 0;
constexpr int kHttpProtocolPriority = 1;
constexpr int kHttpThreadsPerPriority = 4;

// In this order: installs the library's file utilities as the engine's
// delegate; with the file map enabled, sets the search paths that put
// downloaded resources first and reads the map (a missing map leaves it off);
// seeds the system's 48-bit generator from the clock; ignores SIGPIPE; records
// the calling thread as the game thread; schedules the event hand-over drain
// every frame (priority 0); starts the HTTP pool. Reports nothing: a part
// that does not start leaves the game running without it.
void KZQCoreInit();

// Design resolution for UI-builder scenes from the view's frame: 640 points
// on the short side and the long side in proportion, clamped to 852 .. 1136,
// shown whole; content scale 1; the single resolution folder
// "resources-iphonehd". Nothing without a view.
void KZQSceneBuilderInit(bool portrait);

// Does nothing; kept for games built for the other scene editor.
void KZQSceneStudioInit(bool portrait);

}  // namespace kzq
