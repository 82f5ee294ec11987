// The one writer of every file, on a real folder: links planted at the name
// or beside it, entries that are no file, and writes that fail.
#include "disk/replacing_file.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "support/write_limits.h"

namespace volterna {
namespace {

namespace fs = std::filesystem;

class ReplacingFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "replacing-file-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    fs::create_directory(folder_ / "aside");
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

  static void Put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string BytesOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return "<missing>";
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
  // The names in the folder, the folder of the links' targets left out.
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) {
      names.insert(entry.path().filename().string());
    }
    names.erase("aside");
    return names;
  }

  fs::path folder_;
};

TEST_F(ReplacingFileTest, WritesTheWholeFileAndLeavesNothingElse) {
  const std::string path = PathOf("qarku.zgj");
  Put(path, "older and longer results");

  EXPECT_EQ(ReplaceFile(path, std::string("new\0results\r\n", 14), true), std::nullopt);

  EXPECT_EQ(BytesOf(path), std::string("new\0results\r\n", 14));
  EXPECT_EQ(Names(), std::set<std::string>{"qarku.zgj"});
}

TEST_F(ReplacingFileTest, TheOldFileStaysUntilTheNewOneIsCommitted) {
  const std::string path = PathOf("qarku.zgj");
  Put(path, "old");
  {
    ReplacingFile abandoned(path);
    ASSERT_EQ(abandoned.Open(), std::nullopt);
    ASSERT_EQ(abandoned.Write("never committed"), std::nullopt);
    EXPECT_EQ(BytesOf(path), "old");
  }
  // The abandoned new file is gone with its writer.
  EXPECT_EQ(Names(), std::set<std::string>{"qarku.zgj"});

  ReplacingFile file(path);
  ASSERT_EQ(file.Open(), std::nullopt);
  ASSERT_EQ(file.Write("new, "), std::nullopt);
  ASSERT_EQ(file.Write("in two writes"), std::nullopt);
  EXPECT_EQ(BytesOf(path), "old");
  ASSERT_EQ(file.Commit(false), std::nullopt);
  EXPECT_EQ(BytesOf(path), "new, in two writes");
}

TEST_F(ReplacingFileTest, AReplacedFileKeepsItsPermissions) {
  const std::string path = PathOf("qarku.txt");
  Put(path, "old");
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);

  ASSERT_EQ(ReplaceFile(path, "new", true), std::nullopt);

  struct stat status {};
  ASSERT_EQ(::stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0640u);
}

// The name a copy of the writer once used for every new file: a link
// planted there sent the results to where it pointed.
TEST_F(ReplacingFileTest, ALinkPlantedBesideTheNameIsNeverWrittenThrough) {
  const std::string victim = PathOf("aside/victim.txt");
  Put(victim, "the victim's own bytes");
  for (const char* planted : {"qarku.zgj.volterna-tmp", ".qarku.zgj.tmp", "qarku.zgj.tmp"}) {
    ASSERT_EQ(::symlink(victim.c_str(), PathOf(planted).c_str()), 0);
  }

  ASSERT_EQ(ReplaceFile(PathOf("qarku.zgj"), "results", false), std::nullopt);

  EXPECT_EQ(BytesOf(victim), "the victim's own bytes");
  EXPECT_EQ(BytesOf(PathOf("qarku.zgj")), "results");
  EXPECT_TRUE(fs::is_symlink(PathOf("qarku.zgj.volterna-tmp")));
  EXPECT_FALSE(fs::is_symlink(PathOf("qarku.zgj")));
}

// A link at the name is replaced by the file; what it points to, existing
// or not, is neither written nor made.
TEST_F(ReplacingFileTest, ALinkAtTheNameIsReplacedNotWrittenThrough) {
  const std::string victim = PathOf("aside/victim.txt");
  Put(victim, "the victim's own bytes");
  const std::string missing = PathOf("aside/missing.txt");
  for (const std::string& target : {victim, missing}) {
    SCOPED_TRACE(target);
    const std::string path = PathOf("qarku.zgj");
    fs::remove(path);
    ASSERT_EQ(::symlink(target.c_str(), path.c_str()), 0);

    ASSERT_EQ(ReplaceFile(path, "results", false), std::nullopt);

    EXPECT_FALSE(fs::is_symlink(path));
    EXPECT_EQ(BytesOf(path), "results");
  }
  EXPECT_EQ(BytesOf(victim), "the victim's own bytes");
  EXPECT_FALSE(fs::exists(missing));
}

// A socket bound at `path`, as a program listening there would leave it.
bool BindSocket(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return false;
  std::strcpy(address.sun_path, path.c_str());
  const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  const bool bound =
      socket >= 0 && ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  if (socket >= 0) ::close(socket);
  return bound;
}

// Refused before anything is made or opened: a FIFO opened for writing
// would wait for a reader, and a device would take the bytes.
TEST_F(ReplacingFileTest, AFolderFifoSocketOrDeviceAtTheNameIsRefused) {
  const std::string folder = PathOf("dosja.zgj");
  const std::string fifo = PathOf("fifo.zgj");
  const std::string socket = PathOf("soket.zgj");
  ASSERT_TRUE(fs::create_directory(folder));
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  ASSERT_TRUE(BindSocket(socket));
  const std::set<std::string> before = Names();
  const struct {
    std::string path;
    std::string refusal;
  } cases[] = {
      {folder, "Në këtë emër është një dosje, jo një skedar"},
      {fifo, "Në këtë emër është një kanal FIFO, jo një skedar"},
      {socket, "Në këtë emër është një soket, jo një skedar"},
      // The system's own null device: refused, it is never opened.
      {"/dev/null", "Në këtë emër është një pajisje, jo një skedar"},
  };
  for (const auto& [path, refusal] : cases) {
    SCOPED_TRACE(path);
    const std::optional<WriteFailure> failure = ReplaceFile(path, "results", true);
    ASSERT_NE(failure, std::nullopt);
    EXPECT_EQ(failure->refusal, refusal);
  }
  EXPECT_EQ(Names(), before);
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_TRUE(fs::is_socket(socket));
  EXPECT_TRUE(fs::is_empty(folder));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST_F(ReplacingFileTest, AFailedWriteKeepsTheOldFileAndTellsTheSystemsReason) {
  const std::string path = PathOf("qarku.zgj");
  Put(path, "old");
  {
    // Past the limit a write fails as on a full disk.
    const testing::FileSizeLimit limit(8);
    const std::optional<WriteFailure> failure = ReplaceFile(path, "longer than eight", false);
    ASSERT_NE(failure, std::nullopt);
    EXPECT_EQ(failure->refusal, "");
    EXPECT_EQ(failure->systemError, EFBIG);
  }
  EXPECT_EQ(BytesOf(path), "old");
  EXPECT_EQ(Names(), std::set<std::string>{"qarku.zgj"});
}

TEST_F(ReplacingFileTest, AMissingFolderIsTheSystemsReason) {
  const std::optional<WriteFailure> failure = ReplaceFile(PathOf("mungon/qarku.zgj"), "x", true);
  ASSERT_NE(failure, std::nullopt);
  EXPECT_EQ(failure->systemError, ENOENT);
}

}  // namespace
}  // namespace volterna
