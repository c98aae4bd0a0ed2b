// grade_test.cpp: the grade of a completed play by its elapsed seconds, as a table: the two
// boundaries on both sides, the start of the clock and counts far beyond any real play.
#include <gtest/gtest.h>

#include <climits>

#include "play/grade.h"

namespace {

TEST(Grade, StarsAndPointsFollowTheElapsedSeconds) {
    struct Case {
        const char* what;
        int elapsed, stars, points;
    };
    const Case cases[] = {
        {"finished within the first second", 0, 3, 100},
        {"exactly two minutes is still three stars", 120, 3, 100},
        {"one second past two minutes", 121, 2, 80},
        {"exactly four minutes is still two stars", 240, 2, 80},
        {"one second past four minutes", 241, 1, 60},
        {"a play of 100 minutes", 6000, 1, 60},
        {"the largest count the clock could hold", INT_MAX, 1, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const play::Grade g = play::gradeOf(c.elapsed);
        EXPECT_EQ(g.stars, c.stars);
        EXPECT_EQ(g.points, c.points);
    }
}

}  // namespace
