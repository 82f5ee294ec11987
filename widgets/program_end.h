#pragma once

namespace volterna {

// Ends the program at once: the event loop stops, so no further handler runs
// and nothing is saved.
void EndProgram();

// While an object of this class exists, EndProgram only counts the request,
// so that a test can click its way to the end and still go on.
class InterceptedProgramEnd {
 public:
  InterceptedProgramEnd();
  ~InterceptedProgramEnd();
  InterceptedProgramEnd(const InterceptedProgramEnd&) = delete;
  InterceptedProgramEnd& operator=(const InterceptedProgramEnd&) = delete;

  int Requests() const { return requests_; }

 private:
  friend void EndProgram();

  int requests_ = 0;
  InterceptedProgramEnd* outer_;
};

}  // namespace volterna
