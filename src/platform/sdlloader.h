// Loading SDL2 and SDL2_mixer on demand, away from the thread that asks for sound.
#pragma once

namespace SdlLoader {

// Loads both libraries the first time it is called and says whether they are
// there. Slow (some forty libraries are mapped and relocated): the wave
// player calls it on its own thread, never on the GUI thread.
bool Load();

// True once Load has succeeded; never loads. Until then every SDL function
// answers as SDL does when its subsystem is unavailable.
bool Loaded();

// True once Load has found the libraries missing.
bool Missing();

}  // namespace SdlLoader
