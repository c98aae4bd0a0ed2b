// sound_toggles.cpp: the music and sound-effect switches.
#include "ui/sound_toggles.h"

#include "state/asset_names.h"
#include "state/background_music.h"
#include "state/globals.h"
#include "state/stored_keys.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/sprite.h"
#include "engine/store.h"
#include "ui/sprite_helper.h"

namespace toggles {

// Flips the two sound settings held in the globals MUSIC and EFFECTFLAG, where 1 means on and any
// other value counts as off. Each toggle changes its global first, then the picture, and finally
// writes the new value to the store.
const char* pictureFor(int setting) {
    return setting == 1 ? kOnPicture : kOffPicture;
}

void toggleMusic(engine::Sprite* toggle) {
    engine::Engine& e = engine::Engine::current();
    // Gated by EFFECTFLAG, not MUSIC, so the tap stays silent while effects are off.
    SH.PlaySimpleEffect(asset_names::kToolTapSound);
    if (MUSIC == 1) {
        MUSIC = 0;
        toggle->setPicture(kOffPicture);
        e.audio().stop(BGSNDVAL);
    } else {
        MUSIC = 1;
        toggle->setPicture(kOnPicture);
        PlaySoundBG();
    }
    e.store().setInteger(keys::kMusic, MUSIC);
    e.store().flush();
}

void toggleEffects(engine::Sprite* toggle) {
    engine::Engine& e = engine::Engine::current();
    if (EFFECTFLAG == 1) {
        // Must come before the flag is cleared, since PlaySimpleEffect returns early unless
        // EFFECTFLAG is 1.
        SH.PlaySimpleEffect(asset_names::kToolTapSound);  // the last effect before silence
        EFFECTFLAG = 0;
        toggle->setPicture(kOffPicture);
    } else {
        EFFECTFLAG = 1;
        toggle->setPicture(kOnPicture);
    }
    e.store().setInteger(keys::kEffectFlag, EFFECTFLAG);
    e.store().flush();
}

}  // namespace toggles
