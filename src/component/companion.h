// The companions: classes of the library that the reports and dialogs create per use, each given
// the host's references (ForwardPointers) when it is made and released by the routine that made
// it.
#pragma once

namespace vantprint {

struct Component;

class Companion {
 public:
  virtual ~Companion() = default;
  // Takes the component's references. The companion reads them through the component, so
  // anything it changes there is the component's at once.
  virtual void SetPointers(Component& c) = 0;
};

// Hands the host's references to a companion.
inline void ForwardPointers(Component& c, Companion& companion) {
  companion.SetPointers(c);
}

}  // namespace vantprint
