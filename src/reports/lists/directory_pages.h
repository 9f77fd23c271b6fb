// The pages of a directory-style list: the title block, body lines that break to a new page with
// the "(Continued)" heading before they would pass the foot of the printable area, and the block
// of one person (name, address, phones).
#pragma once

#include <array>
#include <string>

#include "data/recordset.h"
#include "output/page_frame.h"

namespace vantprint {

struct Component;
class CrewDirectory;

// The project's title row, trimmed: its title, its second line and its production number.
std::array<std::string, 3> ProjectTitleLines(Component& c);

// The people linked to an element (its ATTRIBUTE as text), in name order: a query over PEOPLE.
Recordset PeopleOfElement(Component& c, const std::string& element);

class DirectoryPages {
 public:
  // title: "Crew List", "Cast List".
  DirectoryPages(Component& c, std::string title);

  // The title, the project's title lines and production number; the body starts below.
  void PrintTitleBlock();

  // One body line at x (twips in from the printable area's left edge), word-wrapped to the right
  // edge; a text of several lines (line feeds) prints line by line.
  void Line(const std::string& text, double indent, bool bold = false);
  // A lead text (a cast number, a job title) from leadIndent, and the text beside it from indent
  // on; both word-wrapped, the lead short of the text's column.
  void LeadLine(const std::string& lead, double leadIndent, const std::string& text, double indent,
                bool bold = false);
  // Starts the next page now unless the given number of body lines fits below: a heading stays
  // with the first line under it.
  void KeepLines(int lines);
  // Leaves one empty line.
  void Gap();

  // The person of the current row of a query over PEOPLE: the name (beside the lead, when given),
  // then the address and the phones below it when asked for. Returns what it printed.
  struct PrintedPerson {
    std::string name, address, phones;
  };
  PrintedPerson Person(CrewDirectory& crew, const Recordset& person, double indent, bool address,
                       bool contact, const std::string& lead = "", double leadIndent = 0);

 private:
  void BreakPageIfPast(double height);
  // One line of text (no line feeds) at indent, with an optional lead text from leadIndent.
  void WrappedLine(const std::string& lead, double leadIndent, const std::string& text,
                   double indent, bool bold);

  Component& c_;
  OutputDevice& d_;
  std::string title_;
  PrintableArea area_;
  double y_ = 0;
};

}  // namespace vantprint
