// The category list: the elements of one breakdown category in name order (or by number), each
// with the people linked to it; the cast shows each element's cast number before its name.
#include <memory>

#include "companions/crew_directory.h"
#include "component/component.h"
#include "component/query_helpers.h"
#include "output/table_book.h"
#include "progress/progress.h"
#include "reports/lists/directory_pages.h"
#include "reports/lists/production_lists.h"
#include "schedule/blank_text.h"

namespace vantprint {

namespace {

constexpr double kCastNameIndent = 500;  // the cast member's name after the cast number
constexpr double kPersonIndent = 720;    // the people under their element

}  // namespace

bool PrintCategoryList(Component& c, const std::string& categoryName,
                       const ProductionListOptions& options) {
  using schedule_text::Trim;
  using schedule_text::Upper;
  if (!HasOutputDevice(c) || !ConfirmPrinter(c)) return false;
  OutputDevice& d = *c.outputDevice;
  std::unique_ptr<CrewDirectory> crew = CreateCrewDirectory(c);
  const std::int32_t category = crew->CategoryNumber(categoryName);
  const bool cast = Upper(Trim(categoryName)) == "CAST";

  WaitBox& progress = ShowProgressWindow(c);
  progress.setCaptionLine("Printing " + categoryName + " List");
  progress.setProgressBarVisible(true);
  progress.setProgressBarPercent(0);
  d.StartDoc();
  DirectoryPages pages(c, categoryName + " List");
  pages.PrintTitleBlock();
  if (c.tables) {
    c.tables->StartTable(categoryName + " List",
                         {"No.", categoryName, "Name", "Address", "Phones"});
  }

  Recordset elements =
      ROsqlString(c, "SELECT * FROM ATTRIBUTES WHERE CATEGORY = " + std::to_string(category) +
                         " ORDER BY " + (options.byJobId ? "SEQ_NUM" : "DESCRIPT"));
  const long count = elements.RecordCount();
  for (long done = 1; !elements.IsEOF(); elements.MoveNext(), ++done) {
    const std::string name = Trim(FieldText(elements, "DESCRIPT"));
    pages.KeepLines(2);  // the element with its first person
    if (cast) {
      pages.LeadLine(Trim(FieldText(elements, "SEQ_NUM")), 0, name, kCastNameIndent, true);
    } else {
      pages.Line(name, 0, true);
    }
    // The number as the cast list prints it, as a number in the tables.
    const TableCell number =
        cast ? TableCell::Number(elements.Field("SEQ_NUM").Number()) : TableCell::Blank();
    Recordset people = PeopleOfElement(c, FieldText(elements, "ATTRIBUTE"));
    if (people.IsEOF() && c.tables) c.tables->AddRow({number, TableCell::Text(name)});
    for (; !people.IsEOF(); people.MoveNext()) {
      const DirectoryPages::PrintedPerson person =
          pages.Person(*crew, people, kPersonIndent, options.address, options.contact);
      if (c.tables) {
        c.tables->AddRow({number, TableCell::Text(name), TableCell::Text(person.name),
                          TableCell::Text(person.address), TableCell::Text(person.phones)});
      }
    }
    CloseRecordset(people);
    pages.Gap();
    progress.setProgressBarPercent(count > 0 ? static_cast<float>(done) / count : 1.0F);
    if (progress.cancelButtonPressed()) {
      CloseRecordset(elements);
      d.KillDoc();
      return false;
    }
  }
  CloseRecordset(elements);
  d.EndDoc();
  return true;
}

}  // namespace vantprint
