/*
 * Checks the engine's coroutines and its main-thread work queue by running real frames and looking
 * at what has happened after each. Every test builds its own Engine before it starts or posts
 * anything, and work then moves on as runFrames or runUntil is called. The small routines at the
 * top report through references to locals of the test, so those locals have to outlive the
 * routine's last step.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/runtime/Engine.h"
#include "engine/tasks/MainThread.h"

using namespace engine;

namespace {

Routine countFrames(std::vector<std::int64_t>& seen) {
  seen.push_back(Time::frameCount());
  co_await nextFrame();
  seen.push_back(Time::frameCount());
  co_await waitFrames(2);
  seen.push_back(Time::frameCount());
}

Routine afterRealMs(double ms, bool& done) {
  co_await waitRealMs(ms);
  done = true;
}

Routine afterScaled(double s, bool& done) {
  co_await waitSeconds(s);
  done = true;
}

// The flag could turn true only if execution carried on past the throw, which is how the test
// tells that the failure ended the routine.
Routine failing(bool& reachedEnd) {
  co_await nextFrame();
  throw std::runtime_error("routine step failed");
  reachedEnd = true;
}

Routine everyFrame(int& ticks) {
  for (;;) {
    co_await nextFrame();
    ++ticks;
  }
}

// The handle comes by reference because it is filled in only after the routine object exists; it
// is read later, at the stop call.
Routine stopsItself(int& ticks, RoutineHandle& self) {
  ++ticks;
  co_await nextFrame();
  ++ticks;
  Routines::current().stop(self);
  co_await nextFrame();
  ++ticks;
}

Routine waitsForOther(RoutineHandle other, bool& resumed) {
  co_await waitForRoutine(other);
  resumed = true;
}

}  // namespace

// If the start falls in frame n, the three entries are n, n+1 and n+3: one frame for nextFrame,
// then two for waitFrames(2). Three single-frame runs are therefore just enough.
TEST(Routines, FrameWaitsCountFramesOfTheMainLoop) {
  Engine engine;
  std::vector<std::int64_t> seen;
  Routines::start(countFrames(seen));
  ASSERT_EQ(seen.size(), 1u);  // runs at once up to the first wait
  engine.runFrames(1);
  engine.runFrames(1);
  engine.runFrames(1);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[1] - seen[0], 1);
  EXPECT_EQ(seen[2] - seen[1], 2);
}

TEST(Routines, RealTimeWaitsIgnoreTimeScaleButScaledWaitsStop) {
  Engine engine;
  Time::setTimeScale(0);
  bool real = false, scaled = false;
  Routines::start(afterRealMs(200, real));
  Routines::start(afterScaled(0.1, scaled));
  engine.runUntil([&] { return real; }, 100);
  EXPECT_TRUE(real);
  // The scaled wait needs only 0.1 s against the 0.2 s that have really passed, so it is still
  // pending purely because scaled time stood still.
  EXPECT_FALSE(scaled);
  EXPECT_GE(Time::realtimeSinceStartup(), 0.2);
  Time::setTimeScale(1);
  EXPECT_TRUE(engine.runUntil([&] { return scaled; }, 10));
}

TEST(Routines, HostedRoutineStopsWithItsObject) {
  Engine engine;
  bool done = false;
  GameObject& host = GameObject::create("host");
  Routines::start(afterRealMs(100, done), host);
  GameObject::destroy(host);
  engine.runFrames(20);
  EXPECT_FALSE(done);
  // The flag alone could be false because the wait had not run out yet; the empty waiting list
  // shows that the routine is gone.
  EXPECT_EQ(engine.routines().waitingCount(), 0u);
}

TEST(Routines, FailureEndsTheRoutineAndIsLogged) {
  Engine engine;
  std::string log;
  Log::setCapture(&log);
  bool reachedEnd = false;
  Routines::start(failing(reachedEnd));
  engine.runFrames(2);
  // The capture points at a local string that is destroyed before the engine, since locals die in
  // reverse order. It is detached here so that nothing logged later writes to a dead string.
  Log::setCapture(nullptr);
  EXPECT_FALSE(reachedEnd);
  EXPECT_NE(log.find("routine step failed"), std::string::npos);
}

TEST(Routines, WorkPostedFromAnotherThreadRunsOnTheMainThread) {
  Engine engine;
  std::thread::id ranOn;
  std::thread poster([&] { MainThread::post([&] { ranOn = std::this_thread::get_id(); }); });
  poster.join();
  // A default thread id means that no thread has run the work: posting only queues it. The join
  // beforehand also makes this read free of a race with the poster.
  EXPECT_EQ(ranOn, std::thread::id{});
  engine.runFrames(1);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(Routines, StopEndsAWaitingRoutineAndItsHandleReportsIt) {
  Engine engine;
  int ticks = 0;
  RoutineHandle handle = Routines::start(everyFrame(ticks));
  engine.runFrames(2);
  EXPECT_TRUE(handle.running());
  engine.routines().stop(handle);
  EXPECT_FALSE(handle.running());
  engine.runFrames(3);
  // Starting runs to the first wait without counting, then each of the two frames adds one. The
  // three frames after the stop add nothing.
  EXPECT_EQ(ticks, 2);
  engine.routines().stop(handle);  // a finished one is left alone
  EXPECT_EQ(engine.routines().waitingCount(), 0u);
}

TEST(Routines, ARoutineThatStopsItselfEndsAtItsNextWait) {
  Engine engine;
  int ticks = 0;
  RoutineHandle self;
  Routine routine = stopsItself(ticks, self);
  // The handle has to be taken before the routine is moved into start. The count then goes to 1 at
  // the start and 2 in the first frame, where the routine stops itself; the third increment lies
  // behind the next wait and is never reached.
  self = routine.handle();
  Routines::start(std::move(routine));
  engine.runFrames(3);
  EXPECT_EQ(ticks, 2);
  EXPECT_FALSE(self.running());
}

TEST(Routines, StopAllEndsOnlyTheRoutinesOfThatHost) {
  Engine engine;
  GameObject& host = GameObject::create("host");
  GameObject& other = GameObject::create("other");
  int a = 0, b = 0, c = 0;
  Routines::start(everyFrame(a), host);
  Routines::start(everyFrame(b), host);
  Routines::start(everyFrame(c), other);
  engine.runFrames(1);
  engine.routines().stopAll(host);
  engine.runFrames(2);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
  // One frame before stopAll and two after it give 3 for the other host, while both routines of
  // the stopped host stay at 1.
  EXPECT_EQ(c, 3);
}

TEST(Routines, WaitForRoutineResumesOnceTheOtherHasEnded) {
  Engine engine;
  int ticks = 0;
  RoutineHandle other = Routines::start(everyFrame(ticks));
  bool resumed = false;
  Routines::start(waitsForOther(other, resumed));
  engine.runFrames(3);
  EXPECT_FALSE(resumed);
  // Being stopped counts as having ended, so the waiter resumes although the endless routine never
  // returns by itself.
  engine.routines().stop(other);
  engine.runFrames(1);
  EXPECT_TRUE(resumed);
}

namespace {

Routine postAtTheRoutineStep(int& ran) {
  co_await nextFrame();
  MainThread::postNextFrame([&ran] { ++ran; });
}

}  // namespace

TEST(Routines, WorkForTheNextFrameRunsInTheFrameAfterItWasPosted) {
  Engine engine;
  engine.runFrames(1);
  int ran = 0;
  // Between frames, from another thread.
  std::thread poster([&] { MainThread::postNextFrame([&] { ++ran; }); });
  poster.join();
  engine.runFrames(1);
  EXPECT_EQ(ran, 1);
  // From the routine step of a frame, after the queue was drained: the next one.
  Routines::start(postAtTheRoutineStep(ran));
  engine.runFrames(1);
  EXPECT_EQ(ran, 1);
  engine.runFrames(1);
  EXPECT_EQ(ran, 2);
}

// The two amounts tell the outcomes apart: 10 means that only the plain post ran while the engine
// was torn down, 11 would mean that both did. The counter lives outside the block because that
// callback runs during the engine's destruction. The second engine shows that the dropped work is
// not carried over.
TEST(Routines, WorkForTheNextFrameIsDroppedWhenTheEngineEnds) {
  int ran = 0;
  {
    Engine engine;
    MainThread::post([&] { ran += 10; });
    MainThread::postNextFrame([&] { ++ran; });
  }
  EXPECT_EQ(ran, 10);
  EXPECT_EQ(MainThread::pending(), 0u);
  Engine next;
  next.runFrames(2);
  EXPECT_EQ(ran, 10);
}
