// sim_script.h: the runner's script language: one command a line, parsed and checked before
// anything runs. Blank lines and comments ("#" at the start of a word) are ignored.
// Coordinates are design units of the window
// (1024 x 768, origin bottom-left, y up); times are seconds.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/platform.h"  // LocalDate

namespace offscreen {

enum class SimOp {
    Wait,        // seconds
    Frames,      // count
    Tap,         // x, y
    TouchDown,   // id, x, y
    TouchMove,   // id, x, y
    TouchUp,     // id, x, y
    KeyBack,     //
    Net,         // on
    Video,       // on (ready)
    Reward,      //
    Missing,     // className, method
    Background,  //
    Foreground,  //
    Date,        // date
    Restart,     //
    DumpTree,
    DumpStore,
    DumpGlobals,
    DumpHost,
    DumpAudio,
    Screenshot,  // file
};

struct SimCommand {
    int line = 0;  // 1-based line number in the script
    SimOp op = SimOp::Frames;
    double seconds = 0;
    int64_t count = 0;
    int touchId = 0;
    float x = 0, y = 0;  // design units
    bool on = false;
    std::string className, method;  // Missing
    std::string file;               // Screenshot
    engine::LocalDate date;
};

struct SimScriptError {
    int line = 0;
    std::string message;
};

struct SimScript {
    std::vector<SimCommand> commands;
    std::vector<SimScriptError> errors;  // empty when every line is good
};

/// Longest wait and most frames one line may ask for (a guard against typing mistakes).
constexpr double kMaxWaitSeconds = 86400;
constexpr int64_t kMaxFrames = 10'000'000;

/// Parses one line. Returns no command for blank and comment lines, a command, or a message
/// saying what is wrong.
std::variant<std::monostate, SimCommand, std::string> parseSimLine(std::string_view line);
/// Parses a whole script; line numbers start at 1.
SimScript parseSimScript(std::istream& in);

}  // namespace offscreen
