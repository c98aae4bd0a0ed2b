// platform.h: what a platform backend gives the engine: a window (real or virtual), a
// renderer, the URL opener, quitting and today's date.
// Implemented in platforms/<name>/; tests use NullPlatform.
#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Renderer;

/// A calendar date as the game sees it: day 1-31, month 0-11, year minus 1900.
struct LocalDate {
    int day = 1;
    int month = 0;
    int yearSince1900 = 100;
    bool operator==(const LocalDate&) const = default;
};

class Platform {
  public:
    virtual ~Platform() = default;
    /// Creates the window if there is none; true when a window exists afterwards.
    virtual bool createWindow(const std::string& title) = 0;
    virtual bool hasWindow() const = 0;
    /// Window size in pixels.
    virtual Size frameSize() const = 0;
    /// The renderer, or null where nothing is drawn.
    virtual Renderer* renderer() = 0;
    virtual void openURL(const std::string& url) = 0;
    /// The frame interval the game asked for (a cap for vsync, the virtual clock's step).
    virtual void setFrameInterval(double seconds) = 0;
    /// Today's local date.
    virtual LocalDate today() const = 0;
};

/// A platform without a window or renderer, for tests: frame size and date are settable,
/// opened URLs are recorded.
class NullPlatform : public Platform {
  public:
    bool createWindow(const std::string& title) override {
        title_ = title;
        window_ = true;
        return true;
    }
    bool hasWindow() const override { return window_; }
    Size frameSize() const override { return frame_; }
    Renderer* renderer() override { return nullptr; }
    void openURL(const std::string& url) override { urls_.push_back(url); }
    void setFrameInterval(double seconds) override { interval_ = seconds; }
    LocalDate today() const override { return date_; }

    void setFrameSize(Size s) { frame_ = s; }
    void setToday(LocalDate d) { date_ = d; }
    const std::vector<std::string>& openedUrls() const { return urls_; }
    const std::string& windowTitle() const { return title_; }
    double frameInterval() const { return interval_; }

  private:
    bool window_ = false;
    std::string title_;
    Size frame_{1024, 768};
    LocalDate date_{};
    std::vector<std::string> urls_;
    double interval_ = 1.0 / 60.0;
};

}  // namespace engine
