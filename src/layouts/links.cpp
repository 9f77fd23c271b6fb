/*
 * Adapters from the layout engine to component services. LayoutProgress fetches the progress
 * window through ShowProgressWindow on every call. LayoutCrew creates a crew directory once in its
 * constructor and passes its queries on to it. The free functions forward to the job registry's
 * callbacks or to FirstSetCallText, and the shoot-day and budget lookups answer the
 * nothing-to-print marker when no callback is registered.
 */
#include "layouts/links.h"

#include <string_view>

#include "companions/crew_directory.h"
#include "component/component.h"
#include "component/job_registry.h"
#include "component/nothing_to_print.h"
#include "data/recordset.h"
#include "progress/wait_box.h"
#include "schedule/schedule.h"

namespace vantprint {

namespace {
constexpr std::string_view kDateSceneDash = " - ";
}  // namespace

// Only a reference to the component is held, so the component must outlive this object.
void LayoutProgress::SetCaption(const std::string& text) {
  ShowProgressWindow(c_).setCaptionLine(text);
}
void LayoutProgress::ShowCancelButton() {
  ShowProgressWindow(c_).setCancelButtonVisible(true);
}
void LayoutProgress::ShowBar() {
  ShowProgressWindow(c_).setProgressBarVisible(true);
}
void LayoutProgress::SetFraction(double fraction) {
  ShowProgressWindow(c_).setProgressBarPercent(static_cast<float>(fraction));
}
bool LayoutProgress::YieldAndCheckCancel() {
  WaitBox& window = ShowProgressWindow(c_);
  // Yielding first lets a pending click on Cancel register before the flag is read.
  window.YieldToMessageLoop();
  return window.cancelButtonPressed();
}

struct LayoutCrew::Impl {
  std::unique_ptr<CrewDirectory> directory;
};
LayoutCrew::LayoutCrew(Component& c) : impl_(std::make_unique<Impl>()) {
  // The directory lives as long as this object, so one LayoutCrew can serve many lookups.
  impl_->directory = CreateCrewDirectory(c);
}
LayoutCrew::~LayoutCrew() = default;
std::string LayoutCrew::CrewMemberName(std::string_view jobTitle) {
  std::int32_t person = impl_->directory->FirstPersonWithJobTitle("Crew", jobTitle);
  // Person ID 0 stands for nobody holding the title.
  return person == 0 ? std::string() : impl_->directory->PersonName(person);
}
std::string LayoutCrew::ForwardName(const Recordset& row) {
  return impl_->directory->ForwardName(row);
}
std::string LayoutCrew::AddressText(std::int32_t addressId) {
  return impl_->directory->AddressText(addressId);
}
std::string LayoutCrew::PhoneList(std::int32_t personId) {
  return impl_->directory->PhoneList(personId);
}

std::string ShootDayVariable(Component& c, const std::string& name, float daySeq) {
  if (!c.jobs.callsheetVariable) return std::string(kNothingToPrint);
  return c.jobs.callsheetVariable(c, name, daySeq);
}

std::string BudgetVariable(Component& c, const std::string& name, const std::string& arg4,
                           std::int16_t arg1, std::int32_t arg2) {
  if (!c.jobs.budgetVariable) return std::string(kNothingToPrint);
  // The callback takes the arguments in a different order: mode, account key, then budget ID.
  return c.jobs.budgetVariable(c, name, arg1, arg2, arg4);
}

std::string FirstSetCall(Component& c, std::int32_t element, std::int32_t category,
                         double currentDaySeq, std::int32_t currentDayId, double previousDaySeq) {
  std::string text =
      FirstSetCallText(c, element, category, currentDaySeq, currentDayId, previousDaySeq);
  // Over all days the text is the day's date, " - " and the scene; a day without a date leaves
  // the scene alone, with nothing for the dash to part it from.
  if (text.starts_with(kDateSceneDash)) text.erase(0, kDateSceneDash.size());
  return text;
}

}  // namespace vantprint
