// app_delegate.h: AppDelegate, the application shell: what the framework calls at launch and
// when the app goes to the background or returns.
#pragma once

#include <string>

#include "engine/application.h"

class AppDelegate : public engine::Application {
  public:
    /// The render window's name.
    static constexpr const char* kWindowTitle = "Frostlark";
    /// Seconds per frame (1/120 s).
    static constexpr double kFrameInterval = 0.008333334;
    /// Aspect-class thresholds (long side / short side).
    static constexpr double kTallThreshold = 1.9;
    static constexpr float kPhoneThreshold = 1.5f;
    /// Levels given first-run values, and levels covered by the one-time star limit.
    static constexpr int kFirstRunLevels = 50;
    static constexpr int kStarLimitLevels = 25;
    static constexpr int kStarLimit = 3;

    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;
    std::string describeState() const override;

    /// Launch steps, exposed for tests: the aspect classes of a frame of w x h pixels.
    static void classifyAspect(float w, float h);
};
