#pragma once

#include <QString>

namespace volterna {

// A folder held open by the process, so that a file in it is reached by
// the path it had when the folder was opened, whatever is mounted over
// that path afterwards. Linux only.
class HeldFolder {
 public:
  // The folder of `file`.
  explicit HeldFolder(const QString& file);
  ~HeldFolder();
  HeldFolder(const HeldFolder&) = delete;
  HeldFolder& operator=(const HeldFolder&) = delete;

  bool IsOpen() const { return descriptor_ >= 0; }
  // A path to `name` in the folder, through the descriptor the process holds.
  QString PathTo(const QString& name) const;

 private:
  int descriptor_ = -1;
};

}  // namespace volterna
