// MP3 encoder: writes 44.1 kHz float samples as a constant-bit-rate MP3 with an Info tag
// (so decoders can trim the encoder's delay and padding for gapless loops).
#pragma once

#include <string>
#include <vector>

namespace frostlark::uiart {

/// Encodes `left` (and `right`, unless empty, as joint stereo) at `kbps`. Samples are full
/// scale +-1.0. False with `error` set when encoding or writing fails.
bool mp3Write(const std::string& path, const std::vector<float>& left,
              const std::vector<float>& right, int kbps, std::string& error);

}  // namespace frostlark::uiart
