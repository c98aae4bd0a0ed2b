// Loudness: how loud a sound is to a listener, for setting the music and the effects against
// each other. A measure in the manner of broadcast loudness meters: the signal is K-weighted
// (a high-pass below 40 Hz and a shelf of +4 dB above 1.5 kHz, as the ear weighs it), its mean
// square taken over 100 ms blocks every 25 ms, summed over the two speakers, and averaged over
// the blocks that are not silence (an absolute gate at -70 and a gate 10 dB under the average).
// The short blocks suit the game's effects, most of which last a few tenths of a second.
// Samples are full scale +-1 at 44.1 kHz.
#pragma once

#include <vector>

namespace frostlark::uiart {

/// Loudness in dB relative to full scale (a 997 Hz full-scale sine in one speaker reads about
/// -3.0, in both about 0.0). A mono sound (`right` empty) is measured as played on both
/// speakers. Returns -200 for silence.
double loudnessDb(const std::vector<float>& left, const std::vector<float>& right);

/// The same measure over `frames` frames of interleaved audio with `channels` channels (1 or
/// 2), starting at frame `first`.
double loudnessDb(const float* interleaved, int channels, long first, long frames);

}  // namespace frostlark::uiart
