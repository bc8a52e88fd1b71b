// The steps of a write that no reader can see afterwards: the new file is
// flushed to the disk before it takes the old one's place, a failure to
// close it counts, and it is never more open than the old file, not even
// while it is being written.
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/PrefsFile.h"
#include "tests/prefs/SavedGames.h"

namespace {

namespace fs = std::filesystem;

// What the C library was asked to do with the files of a write, as the
// stand-ins below see it, and the failures they are to make.
struct Watch {
  bool on = false;
  std::vector<std::string> steps;  // "open", "fsync", "close", "rename"
  int newFile = -1;                // the descriptor of the write's new file
  mode_t createdWith = 0;
  bool closeFails = false;
  bool groupRefused = false;
};
Watch watch;

template <typename Function>
Function real(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

bool isNewFile(const char* path) {
  return std::string_view(path).find(".saving") != std::string_view::npos;
}

}  // namespace

// Stand-ins for the C library's functions, which they call in turn.
extern "C" int open(const char* path, int flags, ...) {
  mode_t mode = 0;
  if (flags & O_CREAT) {
    va_list arguments;
    va_start(arguments, flags);
    mode = static_cast<mode_t>(va_arg(arguments, int));
    va_end(arguments);
  }
  const int fd = real<int (*)(const char*, int, ...)>("open")(path, flags, mode);
  if (watch.on && fd >= 0 && isNewFile(path)) {
    watch.steps.push_back("open");
    watch.newFile = fd;
    watch.createdWith = mode;
  }
  return fd;
}

extern "C" int fsync(int fd) {
  if (watch.on && fd == watch.newFile) watch.steps.push_back("fsync");
  return real<int (*)(int)>("fsync")(fd);
}

extern "C" int close(int fd) {
  const int result = real<int (*)(int)>("close")(fd);
  if (!watch.on || fd != watch.newFile) return result;
  watch.steps.push_back("close");
  watch.newFile = -1;
  if (!watch.closeFails) return result;
  errno = EIO;  // as a network file system tells of a write it lost
  return -1;
}

extern "C" int fchown(int fd, uid_t owner, gid_t group) noexcept {
  if (watch.on && watch.groupRefused) {
    errno = EPERM;
    return -1;
  }
  return real<int (*)(int, uid_t, gid_t)>("fchown")(fd, owner, group);
}

extern "C" int rename(const char* from, const char* to) noexcept {
  if (watch.on && isNewFile(from)) watch.steps.push_back("rename");
  return real<int (*)(const char*, const char*)>("rename")(from, to);
}

namespace velmoran::testing {
namespace {

std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class WriteSteps : public ::testing::Test {
 protected:
  WriteSteps() : folder_(fs::path(::testing::TempDir()) / "prefs-write-steps") {
    fs::remove_all(folder_);
    EXPECT_TRUE(prefsWrite(old_->routines, folder_));
    watch = Watch{};
    watch.on = true;
  }
  ~WriteSteps() override { watch = Watch{}; }

  const fs::path folder_;
  std::unique_ptr<Fixture> old_ = gameAfterMoves(3);
  Fixture new_;
};

TEST_F(WriteSteps, TheNewFileIsOnTheDiskBeforeItTakesThePlace) {
  ASSERT_TRUE(prefsWrite(new_.routines, folder_));
  EXPECT_EQ(watch.steps, (std::vector<std::string>{"open", "fsync", "close", "rename"}));
}

TEST_F(WriteSteps, AFileThatCouldNotBeClosedIsNoSave) {
  watch.closeFails = true;
  EXPECT_FALSE(prefsWrite(new_.routines, folder_));
  EXPECT_EQ(contents(folder_ / prefsFileName), prefsText(old_->routines));
  EXPECT_EQ(new_.table.messages, std::vector<std::string>{std::string(prefsWriteMessage)});
}

// Made private, and only then given the old file's mode, whatever the
// umask; where the old file's group cannot be given, the group loses the
// access the old file gave it.
TEST_F(WriteSteps, TheNewFileIsNeverMoreOpenThanTheOld) {
  fs::permissions(folder_ / prefsFileName, fs::perms(0660));
  watch.groupRefused = true;
  const mode_t oldMask = ::umask(0);
  const bool written = prefsWrite(new_.routines, folder_);
  ::umask(oldMask);
  ASSERT_TRUE(written);
  EXPECT_EQ(watch.createdWith & 077, 0u);
  EXPECT_EQ(fs::status(folder_ / prefsFileName).permissions(), fs::perms(0600));
}

}  // namespace
}  // namespace velmoran::testing
