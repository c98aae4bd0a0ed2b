// grade.h: the grade of a completed play, from the elapsed seconds of its clock: one to three
// stars and 60 to 100 points. A pure function; the play screen shows and stores the result.
#pragma once

namespace play {

struct Grade {
    int stars = 0;   // 1 to 3
    int points = 0;  // 60, 80 or 100
};

/// The grade by elapsed seconds E: E <= 120 gives 3 stars and 100 points, 120 < E <= 240
/// gives 2 stars and 80 points, E > 240 gives 1 star and 60 points.
Grade gradeOf(int elapsedSeconds);

}  // namespace play
