/*
 * The constructor and destructor are defined here, where WaitBox is complete. ProgressWindow makes
 * the progress window on first request and keeps it for the component's life.
 */
#include "entry/component.h"

#include "progress/wait_box.h"

namespace vantprint {

Component::Component() = default;
Component::~Component() = default;

WaitBox& Component::ProgressWindow() {
  if (!waitBox) waitBox = std::make_unique<WaitBox>(*this);
  return *waitBox;
}

}  // namespace vantprint
