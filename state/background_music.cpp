// background_music.cpp: PlaySoundBG.
#include "state/background_music.h"

#include <string>

#include "state/asset_names.h"
#include "state/globals.h"
#include "engine/audio.h"
#include "engine/engine.h"

void PlaySoundBG() {
    if (MUSIC != 1) return;
    engine::Audio& audio = engine::Engine::current().audio();
    BGSNDVAL = audio.play(asset_names::kBackgroundMusic, false, 1.0f);
    audio.setLoop(BGSNDVAL, true);
    // Restarts a track that ends by itself; stopping a track never calls this.
    audio.setFinishCallback(BGSNDVAL, [](int, const std::string&) { PlaySoundBG(); });
}
