#include "layouts/links.h"

#include "data/recordset.h"
#include "entry/component.h"
#include "output/text_block.h"

namespace vantprint {

// Until the progress window lands, a layout run only lets the Ui through and is never cancelled.
void LayoutProgress::SetCaption(const std::string&) {}
void LayoutProgress::ShowCancelButton() {}
void LayoutProgress::ShowBar() {}
void LayoutProgress::SetFraction(double) {}
bool LayoutProgress::YieldAndCheckCancel() {
  if (c_.ui) c_.ui->Yield();
  return false;
}

struct LayoutCrew::Impl {};
LayoutCrew::LayoutCrew(Component&) : impl_(std::make_unique<Impl>()) {}
LayoutCrew::~LayoutCrew() = default;
std::string LayoutCrew::CrewMemberName(std::string_view) {
  return "";
}
std::string LayoutCrew::ForwardName(const Recordset&) {
  return "";
}
std::string LayoutCrew::AddressText(std::int32_t) {
  return "";
}
std::string LayoutCrew::PhoneList(std::int32_t) {
  return "";
}

std::string ShootDayVariable(Component&, const std::string&, float) {
  return std::string(kNothingToPrint);
}

std::string BudgetVariable(Component&, const std::string&, const std::string&, std::int16_t,
                           std::int32_t) {
  return std::string(kNothingToPrint);
}

std::string FirstSetCall(Component&, std::int32_t, std::int32_t, double, std::int32_t, double) {
  return "";
}

}  // namespace vantprint
