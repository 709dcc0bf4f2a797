/*
 * Tests TTimer's timing rules on a TimerScheduler driven by a ManualClock, so time moves only when
 * the test sets it. Timers builds an enabled timer under a 10 ms platform minimum. Its runUntil
 * stands in for the loop: it asks nextDue, moves the clock to that time and calls fireDue, until
 * the wanted time is passed. The cases check which changes start a fresh period, that a disabled
 * timer has nothing due, that short intervals are raised to the minimum, and how a late loop or an
 * on-time loop places the next tick.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/fakes/ManualClock.h"
#include "screen/Timer.h"

using namespace zav;

namespace {

// Ten milliseconds, so intervals of 1, 5 and 10 ms all tick every 10 ms.
constexpr int64_t MinimumPeriodUs = 10'000;

struct Timers {
    ManualClock clock;
    TimerScheduler scheduler{clock};
    TTimer timer{scheduler, "TimerTest"};
    int ticks = 0;

    explicit Timers(int intervalMs) {
        scheduler.setMinimumPeriodUs(MinimumPeriodUs);
        timer.OnTimer = [this] { ++ticks; };
        timer.setInterval(intervalMs);
        // Disabling and enabling once more starts the period at the clock's time, so the first
        // tick falls due one interval later.
        timer.setEnabled(false);
        timer.setEnabled(true);
    }
    int64_t nextDue() const {
        // -1 is what the tests read as no tick scheduled.
        int64_t due = -1;
        scheduler.nextDue(due);
        return due;
    }
    // Runs the loop until `us`, firing every tick when it falls due.
    void runUntil(int64_t us) {
        int64_t due = 0;
        // Each pass fires one due tick at its exact time. A 100 ms timer run to 60 ms therefore
        // fires nothing and stays due at 100 ms.
        while (scheduler.nextDue(due) && due <= us) {
            clock.setUs(due);
            scheduler.fireDue(due);
        }
        // The clock ends at us even when no tick falls there, so the change that follows is made
        // at that time.
        clock.setUs(us);
    }
};

}  // namespace

// A 100 ms timer enabled at 0 is changed at 60 ms: when does it tick next?
TEST(TimerRules, WhichChangesStartAFreshPeriod) {
    // The timer is enabled at 0 with a 100 ms interval, and each change is made at 60 ms.
    // Re-enabling gives 60 + 100 = 160 ms, and a new 50 ms interval gives 110 ms. A 30 ms interval
    // set while disabled gives 90 ms once enabled again. Setting the value already held keeps the
    // tick at 100 ms.
    struct Case {
        const char* change;
        std::function<void(TTimer&)> apply;
        int64_t nextDueUs;
    } cases[] = {
        {"enable again after disabling",
         [](TTimer& t) {
             t.setEnabled(false);
             t.setEnabled(true);
         },
         160'000},
        {"enable an enabled timer", [](TTimer& t) { t.setEnabled(true); }, 100'000},
        {"a different interval", [](TTimer& t) { t.setInterval(50); }, 110'000},
        {"the same interval", [](TTimer& t) { t.setInterval(100); }, 100'000},
        {"a different interval while disabled, then enable",
         [](TTimer& t) {
             t.setEnabled(false);
             t.setInterval(30);
             t.setEnabled(true);
         },
         90'000},
    };
    for (const Case& c : cases) {
        Timers timers(100);
        timers.runUntil(60'000);
        c.apply(timers.timer);
        EXPECT_EQ(timers.nextDue(), c.nextDueUs) << c.change;
    }
}

TEST(TimerRules, ADisabledTimerNeverTicks) {
    Timers timers(100);
    timers.timer.setEnabled(false);
    timers.runUntil(1'000'000);
    EXPECT_EQ(timers.ticks, 0);
    EXPECT_EQ(timers.nextDue(), -1);
}

TEST(TimerRules, IntervalsBelowThePlatformMinimumAreRaisedToIt) {
    struct Case {
        int intervalMs;
        int ticksInOneSecond;
    } cases[] = {{1, 100}, {5, 100}, {10, 100}, {15, 66}, {500, 2}};
    for (const Case& c : cases) {
        Timers timers(c.intervalMs);
        timers.runUntil(1'000'000);
        EXPECT_EQ(timers.ticks, c.ticksInOneSecond) << c.intervalMs << " ms";
    }
}

TEST(TimerRules, ALateLoopGetsOneTickNotAPileOfThem) {
    Timers timers(10);
    // At 105 ms ten ticks have fallen due since 10 ms, yet one fireDue fires only once and a
    // second finds nothing due. The next tick is set at 105 + 10 = 115 ms.
    timers.clock.setUs(105'000);  // the loop was busy for ten periods
    EXPECT_TRUE(timers.scheduler.fireDue(105'000));
    EXPECT_FALSE(timers.scheduler.fireDue(105'000));
    EXPECT_EQ(timers.ticks, 1);
    EXPECT_EQ(timers.nextDue(), 115'000) << "a full period after the late tick";
}

TEST(TimerRules, AnOnTimeLoopKeepsTheGrid) {
    Timers timers(100);
    // Half a millisecond late, the next tick stays at 200 ms rather than moving to 200.5 ms.
    timers.clock.setUs(100'500);  // a little late once
    timers.scheduler.fireDue(100'500);
    EXPECT_EQ(timers.nextDue(), 200'000);
}
