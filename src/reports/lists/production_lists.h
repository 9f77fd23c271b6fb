// Production lists: the crew list (every crew department with its jobs and the people in them,
// launch code 43) and the list of the elements of one breakdown category with the people linked
// to each (launch code 27, the category's name as argument 1). Each confirms the printer and
// prints a document of its own.
#pragma once

#include <string>

namespace vantprint {

struct Component;
class JobRegistry;

// The choices of the dialog's "Production Lists" panel that the lists follow.
struct ProductionListOptions {
  bool address = false;  // "Include address"
  bool contact = false;  // "Include contact information"
  bool byJobId = false;  // the order "By Job ID" (crew jobs, and the category list when shown)
  bool allJobs = false;  // "All Jobs by Department": jobs nobody holds are listed too
};

// The heading of the crew jobs that belong to no department.
inline constexpr const char* kJobsWithoutDepartment = "Other Crew";

// Prints the elements of the category with their people. False when the printer confirmation is
// declined or the user cancels; an unknown or empty category prints the title block alone.
bool PrintCategoryList(Component& c, const std::string& categoryName,
                       const ProductionListOptions& options);

// Prints the crew departments with their jobs and people. False when the printer confirmation is
// declined or the user cancels.
bool PrintCrewList(Component& c, const ProductionListOptions& options);

// Registers launch codes 27 (category list) and 43 (crew list).
void RegisterProductionLists(JobRegistry& registry);

}  // namespace vantprint
