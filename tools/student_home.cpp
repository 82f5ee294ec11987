/*
 * Gives the process a /home of its own, held in memory, with a student's folder laid out in it.
 * EnterOwnMounts must come first: it unshares the mount namespace, and for a user other than root
 * also a user namespace, then makes every mount private. Because of that, the tmpfs that
 * LayOutStudentHome mounts over /home stays inside this process. LayOutStudentHome then makes the
 * folders and writes the fixed circuits of kTheirCircuits, each text built by CircuitFile.
 */
#include "tools/student_home.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <string>

namespace volterna {
namespace {

// A circuit as the program saves it (Windows-1252, CR LF).
QByteArray CircuitFile(const char* nodes, const char* branches, const char* lines) {
  return QByteArray("num\xEBri i nyjeve:\r\n") + nodes + "\r\nnum\xEBri i deg\xEBve:\r\n" +
         branches +
         "\r\nInformacioni p\xEBr deg\xEBt (referoju figur\xEBs):\r\n"
         "NyjaA , NyjaB, r + jX, Er + jEi, Jr + jJi\r\n" +
         lines;
}

// The student's own circuits, beside those the pictures calculate.
struct TheirCircuit {
  const char* path;  // in the home folder
  const char* nodes;
  const char* branches;
  const char* lines;
};
constexpr TheirCircuit kTheirCircuits[] = {
    {"qarku_im.txt", "3", "3", "1, 3, 10, 12, 0\r\n1, 2, 20, 0, 0\r\n2, 3, 30, 0, 0\r\n"},
    {"ushtrimi1.txt", "2", "2", "1, 2, 5 + j5, 10, 0\r\n1, 2, -j10, 0, 0\r\n"},
    {"Qarqet/ushtrimi2.txt", "3", "3", "1, 2, 4, 0, 2\r\n2, 3, 6, 0, 0\r\n1, 3, 12, 0, 0\r\n"},
    {"Qarqet/ushtrimi3.txt", "2", "2", "1, 2, 8, 0, .5\r\n1, 2, j4, 0, 0\r\n"},
};

bool WriteMap(const char* file, const std::string& text) {
  const int fd = ::open(file, O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  return ::close(fd) == 0 && written;
}

bool Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  // NewOnly makes the write fail when the file already exists, so a path listed twice in
  // kTheirCircuits fails the whole layout.
  return file.open(QIODevice::WriteOnly | QIODevice::NewOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

bool EnterOwnMounts() {
  const uid_t user = ::geteuid();
  const gid_t group = ::getegid();
  // Without root, the new user namespace is what grants the right to make a mount namespace; root
  // unshares the mount namespace alone.
  if (::unshare(CLONE_NEWNS | (user == 0 ? 0 : CLONE_NEWUSER)) != 0) return false;
  if (user != 0) {
    const std::string uid = std::to_string(user);
    const std::string gid = std::to_string(group);
    // setgroups must be denied before an unprivileged process may write gid_map; each map sends
    // one id to itself, so files made here keep the caller as owner.
    if (!WriteMap("/proc/self/setgroups", "deny") ||
        !WriteMap("/proc/self/uid_map", uid + " " + uid + " 1") ||
        !WriteMap("/proc/self/gid_map", gid + " " + gid + " 1")) {
      return false;
    }
  }
  // What is mounted from here on stays in this namespace.
  return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

std::optional<StudentHome> LayOutStudentHome() {
  if (::mount("tmpfs", "/home", "tmpfs", MS_NOSUID | MS_NODEV, "mode=0755") != 0) {
    return std::nullopt;
  }
  const StudentHome home{QStringLiteral("/home/studenti"), QStringLiteral("/home/studenti/Qarqet")};
  const QDir folder(home.home);
  bool made = folder.mkpath(QStringLiteral("."));
  for (const char* name : {"Desktop", "Dokumente", "Qarqet", "Shkarkime"}) {
    made = made && folder.mkdir(QLatin1String(name));
  }
  // Runs after the folders are made, since two of the paths lie in Qarqet; once made is false, no
  // further file is written.
  for (const TheirCircuit& circuit : kTheirCircuits) {
    made = made && Write(folder.filePath(QLatin1String(circuit.path)),
                         CircuitFile(circuit.nodes, circuit.branches, circuit.lines));
  }
  if (!made) return std::nullopt;
  return home;
}

}  // namespace volterna
