/*
 * Checks that a folder has one holder at a time, within a process and between processes, and that
 * the lock ends with its owner. A folder in use gives an empty result, while one where the lock
 * file cannot be opened throws, so callers can tell the two apart.
 */
#include "engine/platform/FolderLock.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>

#include "tests/engine/support/TempAssets.h"

namespace {

using engine::FolderLock;

TEST(FolderLockTest, OneHolderAtATimeAndTheLockGoesWithIt) {
  enginetest::TempAssets folders;
  auto first = FolderLock::tryTake(folders.data());
  ASSERT_TRUE(first);
  EXPECT_FALSE(FolderLock::tryTake(folders.data())) << "held, even by the same process";
  FolderLock moved = std::move(*first);
  // Destroys the moved-from lock, which must not release what it handed over.
  first.reset();
  EXPECT_FALSE(FolderLock::tryTake(folders.data())) << "the moved lock still holds";
  { FolderLock gone = std::move(moved); }
  EXPECT_TRUE(FolderLock::tryTake(folders.data()));
}

// Another process holds the folder until it dies, however it dies: here it is
// killed without a chance to clean up.
TEST(FolderLockTest, AnotherProcessHoldsTheFolderUntilItIsKilled) {
  enginetest::TempAssets folders;
  // Built before the fork, since the child should not allocate memory.
  const std::string file = (folders.data() / FolderLock::kFileName).string();
  // The child reports through this pipe once it has tried the lock; otherwise the parent could get
  // there first.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Only system calls after fork: the test program may have threads.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    char ok = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 'y' : 'n';
    // _exit() skips the exit handlers and buffers copied from the test program.
    if (::write(ready[1], &ok, 1) != 1)
      ::_exit(1);
    for (;;)
      ::pause();
  }
  ::close(ready[1]);
  char ok = 0;
  // The parent has closed its own writing end, so a child that died early gives 0 here instead of
  // a wait without end.
  EXPECT_EQ(::read(ready[0], &ok, 1), 1);
  ::close(ready[0]);
  EXPECT_EQ(ok, 'y') << "the other process holds the lock";
  EXPECT_FALSE(FolderLock::tryTake(folders.data()));
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  // waitpid() has seen the child's end by now, so its descriptor is closed and the lock gone;
  // kill() alone does not wait for that.
  EXPECT_TRUE(FolderLock::tryTake(folders.data()));
}

TEST(FolderLockTest, AFolderThatCannotHoldTheLockFileIsAnError) {
  enginetest::TempAssets folders;
  // A folder in the place of the lock file cannot be opened for writing.
  std::filesystem::create_directory(folders.data() / FolderLock::kFileName);
  EXPECT_THROW(FolderLock::tryTake(folders.data()), std::runtime_error);
  EXPECT_THROW(FolderLock::tryTake(folders.data() / "no-such-folder"), std::runtime_error);
}

}  // namespace
