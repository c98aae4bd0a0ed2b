// grade.cpp: the grade by elapsed seconds.
#include "play/grade.h"

namespace play {

namespace {
constexpr int kThreeStarsUpTo = 120;  // seconds
constexpr int kTwoStarsUpTo = 240;    // seconds
}  // namespace

Grade gradeOf(int elapsedSeconds) {
    if (elapsedSeconds <= kThreeStarsUpTo) return {3, 100};
    if (elapsedSeconds <= kTwoStarsUpTo) return {2, 80};
    return {1, 60};
}

}  // namespace play
