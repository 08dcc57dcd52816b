/*
 * Checks that a descriptor has one owner at a time and is closed once, when the owner ends, is
 * assigned over or is told to close. The tests keep the raw number aside and ask the system
 * whether it is still open.
 */
#include "platform/file_descriptor.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace mxv {
namespace {

// Only EBADF means that the number is not open; any other failure still counts as open.
bool IsOpen(int fd) { return fcntl(fd, F_GETFD) != -1 || errno != EBADF; }

int OpenNull() { return open("/dev/null", O_RDONLY | O_CLOEXEC); }

TEST(FileDescriptorTest, TheOwnerClosesItsDescriptorWhenItGoes) {
  int fd = -1;
  {
    FileDescriptor owner(OpenNull());
    fd = owner.Get();
    ASSERT_TRUE(owner.IsOpen());
    EXPECT_TRUE(IsOpen(fd));
  }
  EXPECT_FALSE(IsOpen(fd));
  FileDescriptor failed_open(-1);
  EXPECT_FALSE(failed_open.IsOpen());
  // Closing an owner that holds nothing succeeds.
  EXPECT_EQ(failed_open.Close(), 0);
}

TEST(FileDescriptorTest, OwnershipMovesAndIsGivenUpWithoutAClose) {
  FileDescriptor first(OpenNull());
  const int fd = first.Get();
  FileDescriptor second(std::move(first));
  // The source must give up the number, or both owners would close it.
  EXPECT_FALSE(first.IsOpen());
  EXPECT_EQ(second.Get(), fd);
  FileDescriptor third(OpenNull());
  const int replaced = third.Get();
  third = std::move(second);  // the one third held is closed
  EXPECT_FALSE(IsOpen(replaced));
  EXPECT_EQ(third.Get(), fd);
  EXPECT_TRUE(IsOpen(fd));
  EXPECT_EQ(third.Release(), fd);
  EXPECT_FALSE(third.IsOpen());
  EXPECT_TRUE(IsOpen(fd)) << "released, not closed";
  // After Release the test owns the descriptor and has to close it itself.
  close(fd);
}

TEST(FileDescriptorTest, CloseReportsTheCloseAndClosesOnce) {
  FileDescriptor owner(OpenNull());
  const int fd = owner.Get();
  EXPECT_EQ(owner.Close(), 0);
  EXPECT_FALSE(owner.IsOpen());
  EXPECT_FALSE(IsOpen(fd));
  const int reused = OpenNull();  // likely the same number: a second close must not touch it
  EXPECT_EQ(owner.Close(), 0);
  EXPECT_TRUE(IsOpen(reused));
  close(reused);
}

}  // namespace
}  // namespace mxv
