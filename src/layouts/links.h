// What the layout engine asks of the rest of the component: the progress window, the crew
// directory, the shoot-day variables and the strip board. One place, so the engine's files read
// like the report and not like plumbing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace vantprint {

struct Component;
class Recordset;

// The progress window as a layout run uses it.
class LayoutProgress {
 public:
  explicit LayoutProgress(Component& c) : c_(c) {}
  void SetCaption(const std::string& text);
  void ShowCancelButton();
  void ShowBar();
  // The fraction of the work done, 0 to 1.
  void SetFraction(double fraction);
  // Lets pending events through, then answers whether the user pressed "Cancel".
  bool YieldAndCheckCancel();

 private:
  Component& c_;
};

// The crew directory, created for one resolution or one body.
class LayoutCrew {
 public:
  explicit LayoutCrew(Component& c);
  ~LayoutCrew();
  // The name of the first person holding the job title in the category "Crew"; "" when nobody.
  std::string CrewMemberName(std::string_view jobTitle);
  // The forward-order name built from the current row of a people query.
  std::string ForwardName(const Recordset& row);
  std::string AddressText(std::int32_t addressId);
  std::string PhoneList(std::int32_t personId);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The shoot-day variable of that name for the day whose separator has the SEQ_NUM; the
// nothing-to-print marker when there is none.
std::string ShootDayVariable(Component& c, const std::string& name, float daySeq);

// The budget header variable of that name (layouts 3 and 4) for the budget ID arg4, the mode arg1
// and the account key arg2; nothing-to-print when no budget family is registered.
std::string BudgetVariable(Component& c, const std::string& name, const std::string& arg4,
                           std::int16_t arg1, std::int32_t arg2);

// Where an element is first used on the current shoot day (or the whole board with -1 bounds).
std::string FirstSetCall(Component& c, std::int32_t element, std::int32_t category,
                         double currentDaySeq, std::int32_t currentDayId, double previousDaySeq);

}  // namespace vantprint
