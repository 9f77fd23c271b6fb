// The crew list: the crew departments in their order, each headed by its name, with its jobs and
// the people who hold them; the jobs that belong to no department come last.
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "companions/crew_directory.h"
#include "component/component.h"
#include "component/number_text.h"
#include "component/query_helpers.h"
#include "output/table_book.h"
#include "progress/progress.h"
#include "reports/lists/directory_pages.h"
#include "reports/lists/production_lists.h"
#include "schedule/blank_text.h"

namespace vantprint {

namespace {

using schedule_text::Trim;

constexpr double kJobIndent = 360;      // a job under its department's heading
constexpr double kPersonIndent = 3600;  // the people beside their job

struct Department {
  std::string heading;
  bool known = false;  // a SUBCATS row names it
  double seq = 0;      // its SEQ_NUM
};

struct CrewJob {
  std::string element;  // ATTRIBUTE as text
  std::string title;
  std::int32_t department = 0;
};

std::map<std::int32_t, Department> ReadDepartments(Component& c) {
  std::map<std::int32_t, Department> departments;
  Recordset rows = ROsqlString(c, "SELECT * FROM SUBCATS");
  for (; !rows.IsEOF(); rows.MoveNext()) {
    Department& d = departments[TextToInt32(FieldText(rows, "RECID"))];
    d.heading = Trim(FieldText(rows, "DESCRIPT"));
    d.known = true;
    d.seq = rows.Field("SEQ_NUM").Number();
  }
  CloseRecordset(rows);
  return departments;
}

// The crew jobs in list order: by department (known departments in their order, then unknown
// department numbers, each headed "Department " and its number, then the jobs of no
// department), and within a department by title or by number as the dialog chose.
std::vector<CrewJob> CrewJobs(Component& c, std::int32_t crewCategory, bool byJobId,
                              std::map<std::int32_t, Department>& departments) {
  std::vector<CrewJob> jobs;
  Recordset rows =
      ROsqlString(c, "SELECT * FROM ATTRIBUTES WHERE CATEGORY = " + std::to_string(crewCategory) +
                         " ORDER BY " + (byJobId ? "SEQ_NUM" : "DESCRIPT"));
  for (; !rows.IsEOF(); rows.MoveNext()) {
    CrewJob job{FieldText(rows, "ATTRIBUTE"), Trim(FieldText(rows, "DESCRIPT")),
                TextToInt32(FieldText(rows, "SUBCAT1"))};
    if (job.department != 0 && !departments.count(job.department))
      departments[job.department].heading = "Department " + std::to_string(job.department);
    jobs.push_back(std::move(job));
  }
  CloseRecordset(rows);
  auto rank = [&](const CrewJob& job) {
    if (job.department == 0) return std::tuple(2, 0.0, 0);
    const Department& d = departments[job.department];
    return d.known ? std::tuple(0, d.seq, job.department) : std::tuple(1, 0.0, job.department);
  };
  std::stable_sort(jobs.begin(), jobs.end(),
                   [&](const CrewJob& a, const CrewJob& b) { return rank(a) < rank(b); });
  return jobs;
}

}  // namespace

bool PrintCrewList(Component& c, const ProductionListOptions& options) {
  if (!HasOutputDevice(c) || !ConfirmPrinter(c)) return false;
  OutputDevice& d = *c.outputDevice;
  std::unique_ptr<CrewDirectory> crew = CreateCrewDirectory(c);
  std::map<std::int32_t, Department> departments = ReadDepartments(c);
  const std::vector<CrewJob> jobs =
      CrewJobs(c, crew->CategoryNumber("Crew"), options.byJobId, departments);

  WaitBox& progress = ShowProgressWindow(c);
  progress.setCaptionLine("Printing Crew List");
  progress.setProgressBarVisible(true);
  progress.setProgressBarPercent(0);
  d.StartDoc();
  DirectoryPages pages(c, "Crew List");
  pages.PrintTitleBlock();
  if (c.tables)
    c.tables->StartTable("Crew List", {"Department", "Job", "Name", "Address", "Phones"});

  bool firstHeading = true;
  std::optional<std::int32_t> headed;  // the department whose heading is printed
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    const CrewJob& job = jobs[i];
    Recordset people = PeopleOfElement(c, job.element);
    if (!people.IsEOF() || options.allJobs) {
      // A department is headed when its first job prints, so none stands empty.
      if (headed != job.department) {
        if (!firstHeading) pages.Gap();
        firstHeading = false;
        pages.KeepLines(2);
        pages.Line(
            job.department == 0 ? kJobsWithoutDepartment : departments[job.department].heading, 0,
            true);
        headed = job.department;
      }
      const std::string department =
          job.department == 0 ? kJobsWithoutDepartment : departments[job.department].heading;
      if (people.IsEOF()) {
        pages.Line(job.title, kJobIndent);
        if (c.tables) c.tables->AddRow({TableCell::Text(department), TableCell::Text(job.title)});
      }
      for (bool first = true; !people.IsEOF(); people.MoveNext(), first = false) {
        const DirectoryPages::PrintedPerson person =
            pages.Person(*crew, people, kPersonIndent, options.address, options.contact,
                         first ? job.title : "", kJobIndent);
        if (c.tables) {
          c.tables->AddRow({TableCell::Text(department), TableCell::Text(job.title),
                            TableCell::Text(person.name), TableCell::Text(person.address),
                            TableCell::Text(person.phones)});
        }
      }
    }
    CloseRecordset(people);
    progress.setProgressBarPercent(static_cast<float>(i + 1) / jobs.size());
    if (progress.cancelButtonPressed()) {
      d.KillDoc();
      return false;
    }
  }
  d.EndDoc();
  return true;
}

}  // namespace vantprint
