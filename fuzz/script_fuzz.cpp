// script_fuzz.cpp: the runner's script parser on any text: every line gives a command or a
// message, numbers stay in their documented ranges, and the whole-script parser numbers its
// errors by line.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "platforms/offscreen/sim_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::istringstream in(text);
    const offscreen::SimScript script = offscreen::parseSimScript(in);
    int lines = 1;
    for (char c : text) lines += c == '\n';
    for (const offscreen::SimScriptError& e : script.errors)
        if (e.line < 1 || e.line > lines || e.message.empty()) std::abort();
    for (const offscreen::SimCommand& c : script.commands) {
        if (c.line < 1 || c.line > lines) std::abort();
        if (c.op == offscreen::SimOp::Wait &&
            (!std::isfinite(c.seconds) || c.seconds < 0 || c.seconds > offscreen::kMaxWaitSeconds))
            std::abort();
        if (c.op == offscreen::SimOp::Frames && (c.count < 0 || c.count > offscreen::kMaxFrames))
            std::abort();
        if ((c.op == offscreen::SimOp::Tap || c.op == offscreen::SimOp::TouchDown) &&
            (!std::isfinite(c.x) || !std::isfinite(c.y)))
            std::abort();
    }
    return 0;
}
