// app_delegate.cpp: the launch sequence (the menu background decoded ahead, window, frame
// interval, first-run keys, one-time star limit, settings loaded into the globals, daily
// reset, design resolution, aspect classes, ads, music, promotion links, first scene), the
// background and foreground sequences.
#include "app/app_delegate.h"

#include "state/asset_names.h"
#include "state/background_music.h"
#include "state/build_settings.h"
#include "state/design.h"
#include "state/globals.h"
#include "ui/screens.h"
#include "state/stored_keys.h"
#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/layer.h"
#include "engine/platform.h"
#include "engine/store.h"
#include "host/ad_helper.h"

namespace {

/// First run: the defaults of every stored key, then the three per-level keys of levels
/// 1 to 50, then one flush.
void writeFirstRunValues(engine::Store& store, const engine::LocalDate& today) {
    store.setBool(keys::kFirstTime, true);
    store.setInteger(keys::kMusic, 1);
    store.setInteger(keys::kEffectFlag, 1);
    store.setInteger(keys::kDay, today.day);
    store.setInteger(keys::kMonth, today.month);
    store.setInteger(keys::kYear, today.yearSince1900);
    store.setBool(keys::kFirstLoginOfDay, false);
    store.setInteger(keys::kHintCount, 1);
    for (int level = 1; level <= AppDelegate::kFirstRunLevels; ++level) {
        store.setInteger(keys::levelKey(keys::kStarCountPrefix, level), 0);
        store.setInteger(keys::levelKey(keys::kScoreCountPrefix, level), 0);
        store.setInteger(keys::levelKey(keys::kCurrentObjCountPrefix, level), 1);
    }
    store.flush();
}

/// Brings stored star counts of levels 1 to 25 down to at most 3. Flushed with the next flush.
void limitOldStars(engine::Store& store) {
    store.setBool(keys::kPromoFlag, true);
    for (int level = 1; level <= AppDelegate::kStarLimitLevels; ++level) {
        const std::string key = keys::starCountKey(level);
        const int stars = store.getInteger(key);
        store.setInteger(key, stars < AppDelegate::kStarLimit ? stars : AppDelegate::kStarLimit);
    }
}

void loadSettings(const engine::Store& store) {
    MUSIC = store.getInteger(keys::kMusic);
    EFFECTFLAG = store.getInteger(keys::kEffectFlag);
    HINTCOUNT = store.getInteger(keys::kHintCount);
    SCORECOUNT = store.getInteger(keys::kScoreCount);
    DAY = store.getInteger(keys::kDay);
    MONTH = store.getInteger(keys::kMonth);
    YEAR = store.getInteger(keys::kYear);
}

/// Any change of the date, forwards or backwards, starts a new day for the rate counter.
void applyDailyReset(engine::Store& store, const engine::LocalDate& today) {
    if (YEAR == today.yearSince1900 && DAY == today.day && MONTH == today.month) return;
    DAY = today.day;
    MONTH = today.month;
    YEAR = today.yearSince1900;
    RATELEVELCOUNT = 0;
    store.setInteger(keys::kRateLevelCount, 0);
    store.setInteger(keys::kDay, DAY);
    store.setInteger(keys::kMonth, MONTH);
    store.setInteger(keys::kYear, YEAR);
    store.flush();
}

}  // namespace

bool AppDelegate::didFinishLaunching() {
    engine::Engine& e = engine::Engine::current();
    engine::Director& director = e.director();
    engine::Store& store = e.store();

    // The menu's background takes longest to decode of its first frame's pictures: decoded
    // while the window and its renderer are made.
    e.assets().prefetch(asset_names::kMenuBackground);
    director.ensureWindow(kWindowTitle);
    director.setAnimationInterval(kFrameInterval);

    const engine::LocalDate today = e.platform().today();

    if (!store.getBool(keys::kFirstTime)) writeFirstRunValues(store, today);
    if (!store.getBool(keys::kSecondTime)) {
        store.setBool(keys::kSecondTime, true);
        store.flush();
    }
    if (!store.getBool(keys::kPromoFlag)) limitOldStars(store);

    loadSettings(store);
    applyDailyReset(store, today);

    const engine::Size frame = director.frameSize();
    director.setDesignResolution({design::kWidth, design::kHeight},
                                 engine::ResolutionPolicy::ExactFit);
    classifyAspect(frame.width, frame.height);

    CustomClass::init();
    PlaySoundBG();

    for (int title = 1; title <= 4; ++title)
        PromoUrl[title] = build_settings::kPromoUrls[title - 1];

    director.runWithScene(screens::mainMenuScene());
    return true;
}

void AppDelegate::classifyAspect(float w, float h) {
    IPhone5 = false;
    IPhone10 = false;
    if (w == h) return;
    const float ratio = w > h ? w / h : h / w;  // single precision on purpose: 1520 x 800
    if (static_cast<double>(ratio) >= kTallThreshold) {
        IPhone10 = true;
    } else if (ratio >= kPhoneThreshold) {
        IPhone5 = true;
    }
}

void AppDelegate::didEnterBackground() {
    engine::Engine& e = engine::Engine::current();
    e.director().stopAnimation();
    e.audio().pauseAll();
    e.audio().stop(BGSNDVAL);
}

void AppDelegate::willEnterForeground() {
    engine::Engine& e = engine::Engine::current();
    e.director().startAnimation();
    e.audio().stop(BGSNDVAL);
    e.audio().resumeAll();
    PlaySoundBG();
}

std::string AppDelegate::describeState() const {
    return describeGameGlobals();
}
