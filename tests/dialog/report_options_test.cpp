/*
 * Tests that a report dialog's option listing names each settable control a user can reach and
 * that setting an option by its caption lands on the right control. Every check opens a fresh
 * dialog for one catalogue report against a fixture database built from kBoardSql. ReportOptions
 * reads the dialog, and SetReportOption writes to it, throwing ControlSettingError on an unknown
 * name or value. Face snapshots what a user sees so the listing can be shown to leave the dialog
 * unchanged. ReportDays and ChooseReportDay are checked for listing a report's days and choosing
 * one by date.
 */
#include "dialog/report_options.h"

#include <gtest/gtest.h>

#include <map>

#include "dialog/control_settings.h"
#include "dialog/dialog_fixture.h"
#include "dialog/dialog_support.h"
#include "dialog/printing_dialog.h"
#include "dialog/report_catalogue.h"
#include "dialog/report_days.h"

namespace vantprint::dialog {
namespace {

using testing::DialogFixture;
using testing::kBoardSql;

// Always opens a new dialog in list-all mode on the fixture's connection, so settings made in one
// check never carry into the next.
std::unique_ptr<PrintingDialog> Dialog(DialogFixture& f, const char* report) {
  return OpenReportDialog(f.c, display_mode::kListAll, report);
}

// Matches on caption and kind together and returns the first hit, or nullptr. The pointer points
// into options, so it is valid only while that vector lives.
const ReportOption* Named(const std::vector<ReportOption>& options, const std::string& caption,
                          OptionKind kind) {
  for (const ReportOption& o : options) {
    if (o.caption == caption && o.kind == kind) return &o;
  }
  return nullptr;
}

// What a user sees of every control: changes here mean the listing moved the dialog.
std::map<std::string, std::string> Face(const PrintingDialog& d) {
  std::map<std::string, std::string> face;
  for (const Control* c : d.Controls().All()) {
    // Each entry is visibility, enabled flag and caption, plus kind-specific state: list count and
    // index joined by '#', a check or option value, or text. Entries are keyed by control name, so
    // two faces are equal only when every control shows the same state.
    std::string seen = std::to_string(c->visible) + std::to_string(c->enabled) + c->caption;
    if (auto* list = dynamic_cast<const ListControl*>(c))
      seen += std::to_string(list->ListCount()) + "#" + std::to_string(list->ListIndex());
    if (auto* box = dynamic_cast<const CheckBox*>(c)) seen += std::to_string(box->Value());
    if (auto* option = dynamic_cast<const OptionButton*>(c))
      seen += std::to_string(option->Value());
    if (auto* text = dynamic_cast<const TextBox*>(c)) seen += text->Text();
    face[c->Name()] = seen;
  }
  return face;
}

// Every report of the catalogue: the listing leaves the dialog as it stood, names every control a
// user can reach in the report's panels, and every option set by its caption to each of its
// values (text: a word) lands on the control the listing names.
TEST(ReportOptions, EveryReportsOptionsAreItsReachableControlsAndTakeTheirCaptions) {
  DialogFixture f(kBoardSql);
  for (const CatalogueEntry& entry : ReportCatalogue()) {
    SCOPED_TRACE(entry.name);
    auto d = Dialog(f, entry.name);
    // Snapshot taken before listing and compared right after it, proving that ReportOptions
    // changes nothing a user sees.
    auto before = Face(*d);
    std::vector<ReportOption> options = ReportOptions(*d);
    EXPECT_EQ(Face(*d), before);

    std::map<const Control*, const ReportOption*> listed;
    for (const ReportOption& o : options) {
      EXPECT_FALSE(o.caption.empty());
      // A caption may hold '&' only as a literal "& ", as in "Extras & Bits". An accelerator mark
      // such as the one in "&Planned Shots:" must have been stripped, so that caption would fail
      // here.
      EXPECT_EQ(
          o.caption.find('&') == std::string::npos || o.caption.find("& ") != std::string::npos,
          true)
          << o.caption;
      // Maps each control to an option naming it. A control named by two options keeps the later
      // one, which is enough for the membership check below.
      for (const Control* c : o.controls) listed[c] = &o;
    }
    // Only visible panels count. Within one, a control must be listed when it is of a settable
    // kind, sits directly in that panel and is Reachable.
    for (const Frame* panel : d->OptionPanels()) {
      if (!panel->visible) continue;
      for (const Control* c : d->Controls().All()) {
        bool settable = c->Kind() == ControlKind::ComboBox || c->Kind() == ControlKind::ListBox ||
                        c->Kind() == ControlKind::CheckBox || c->Kind() == ControlKind::TextBox ||
                        c->Kind() == ControlKind::OptionButton;
        if (settable && c->container == panel && c->Reachable()) {
          EXPECT_TRUE(listed.count(c)) << c->Name() << " of " << panel->Name() << " is not listed";
        }
      }
    }

    for (const ReportOption& o : options) {
      std::vector<std::string> values = o.values;
      // Text options carry no fixed value list, so each is tried with the single word "12".
      if (o.kind == OptionKind::Text) values = {"12"};
      for (const std::string& value : values) {
        SCOPED_TRACE(o.caption + "=" + value);
        // Each value gets its own dialog, so every setting starts from the report's defaults.
        auto fresh = Dialog(f, entry.name);
        // Empty values and values made only of underscores are not set or checked.
        if (value.empty() || value.find_first_not_of('_') == std::string::npos) continue;
        SetReportOption(*fresh, o.caption, value);
        // Options spanning several controls join designer names with '/'. For example,
        // "Option14/Option23" is looked up as "Option14".
        const Control* c = fresh->FindControl(
            o.controls.size() == 1 ? o.name : o.name.substr(0, o.name.find('/')));
        switch (o.kind) {
          case OptionKind::List:
            EXPECT_EQ(Trim(static_cast<const ListControl*>(c)->Text()), value);
            break;
          case OptionKind::CheckBox:
            EXPECT_EQ(std::to_string(static_cast<const CheckBox*>(c)->Value()), value);
            break;
          case OptionKind::Text:
            EXPECT_EQ(static_cast<const TextBox*>(c)->Text(), value);
            break;
          case OptionKind::OptionGroup: {
            std::string chosen;
            // The chosen value is the caption text of the set button in the looked-up control's
            // group. If several were set, the last in control order would win.
            for (const Control* button : fresh->Controls().All()) {
              auto* option = dynamic_cast<const OptionButton*>(button);
              if (option && option->Group() == static_cast<const OptionButton*>(c)->Group() &&
                  option->Value())
                chosen = CaptionText(option->caption);
            }
            EXPECT_EQ(chosen, value);
            break;
          }
        }
      }
    }
  }
}

// Each case pins the designer name and the after field of one captioned option. Numbered captions
// such as "Specific Page(s) 1" and "2" share the after "Specific Page(s)".
TEST(ReportOptions, CaptionsComeFromTheDialog) {
  DialogFixture f(kBoardSql);
  struct Case {
    const char* report;
    const char* caption;
    const char* name;
    OptionKind kind;
    const char* after;
  } cases[] = {
      {"Shooting Schedule", "Elements", "Check8", OptionKind::CheckBox, ""},
      {"Shooting Schedule", "Shooting Day", "Combo11", OptionKind::List, ""},
      {"Shooting Schedule", "Cast Member", "Combo16", OptionKind::List, "Cast Member"},
      {"Shooting Schedule", "Shooting Schedule Options", "Option14/Option23",
       OptionKind::OptionGroup, ""},
      {"Scene List", "Location", "Option21/Option22", OptionKind::OptionGroup, "Location"},
      {"Call Sheet", "Day", "Combo3", OptionKind::List, ""},
      {"Call Sheet", "Call Sheet Selection", "Option15/Option16", OptionKind::OptionGroup, ""},
      {"Duty Lists", "Name/Source", "Combo6", OptionKind::List, ""},
      {"Duty Lists", "Include Cast, Extras & Bits/Doubles", "Check5", OptionKind::CheckBox, ""},
      {"Script (Right Page)", "Specific Page(s) 1", "Text3", OptionKind::Text, "Specific Page(s)"},
      {"Script (Right Page)", "Specific Page(s) 2", "Text4", OptionKind::Text, "Specific Page(s)"},
      {"Script (Right Page)", "Show Supervisor Marks", "Check1", OptionKind::CheckBox,
       "Specific Shoot Days"},
      {"Breakdown Sheet", "Scene(s)", "ParentSceneList", OptionKind::List, "Specific Scene(s)"},
      {"Production Board", "Paper & Print Options 3", "Combo8", OptionKind::List, ""},
      {"Short Rundown", "Draft Name", "Text1", OptionKind::Text, ""},
      {"Calendar", "End", "Text6", OptionKind::Text, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.report) + ": " + c.caption);
    auto d = Dialog(f, c.report);
    std::vector<ReportOption> options = ReportOptions(*d);
    const ReportOption* o = Named(options, c.caption, c.kind);
    // On failure, the whole listing is printed to show what captions were offered.
    ASSERT_NE(o, nullptr) << OptionsListing(options);
    EXPECT_EQ(o->name, c.name);
    EXPECT_EQ(o->after, c.after);
  }
  // The scheduling choice "Scene" is not offered: the shooting schedule disables it.
  auto d = Dialog(f, "Shooting Schedule");
  std::vector<ReportOption> options = ReportOptions(*d);
  const ReportOption* by = Named(options, "Shooting Schedule Options", OptionKind::OptionGroup);
  // Only two buttons of the group are offered, and the default is the first of them.
  EXPECT_EQ(by->values, (std::vector<std::string>{"Shooting Day", "Cast Member"}));
  EXPECT_EQ(by->defaultValue, "Shooting Day");
  EXPECT_EQ(Named(options, "Cast Member", OptionKind::List)->values,
            (std::vector<std::string>{"ANDERS", "MAYA"}));
}

TEST(ReportOptions, SettingByCaptionMakesTheChoiceItNeeds) {
  DialogFixture f(kBoardSql);
  auto d = Dialog(f, "Shooting Schedule");
  // Lookup ignores case and accelerator marks. Setting a value also makes the choice it depends
  // on: here the checkbox is ticked and the matching button is set.
  SetReportOption(*d, "location", "city");
  EXPECT_TRUE(d->Check22.Checked());
  EXPECT_TRUE(d->Option20.Value());
  SetReportOption(*d, "&Planned Shots:", "yes");
  EXPECT_TRUE(d->Check9.Checked());
  // "maya" is matched to the list entry "MAYA", and the group button that enables the list is set
  // first.
  SetReportOption(*d, "Cast Member", "maya");
  EXPECT_TRUE(d->Option23.Value());
  EXPECT_EQ(d->Combo16.Text(), "MAYA");
  SetReportOption(*d, "Check8", "1");  // designer names still work
  EXPECT_TRUE(d->Check8.Checked());

  // The calendar's range boxes take a date as the picker gives it.
  auto calendar = Dialog(f, "Calendar");
  // A start and an end six days apart leave calendarEnd minus calendarStart at 6, and Text5 shows
  // the start as FullDayDate formats it.
  SetReportOption(*calendar, "Start", "2026-12-14");
  SetReportOption(*calendar, "end", "2026-12-20");
  EXPECT_EQ(calendar->calendarEnd - calendar->calendarStart, 6);
  EXPECT_EQ(calendar->Text5.Text(), FullDayDate(f.c, calendar->calendarStart));

  auto script = Dialog(f, "Script (Right Page)");
  SetReportOption(*script, "Specific Page(s) 1", "3");
  SetReportOption(*script, "specific page(s) 2", "5");
  EXPECT_TRUE(script->Option3.Value());
  EXPECT_EQ(script->Text3.Text() + "-" + script->Text4.Text(), "3-5");
  // A shared caption names the one option that takes the value, and no other.
  EXPECT_THROW(SetReportOption(*script, "Specific Page(s)", "7"), ControlSettingError);
  auto board = Dialog(f, "Production Board");
  SetReportOption(*board, "paper & print options", "Pre-Perforated Strip Paper");
  // A doubled ampersand and a trailing colon still find the caption, here reaching Combo14. The
  // unnumbered lowercase caption above reached Combo8, whose index is checked as 1.
  SetReportOption(*board, "Paper && Print Options:", "Bright Color Set");
  EXPECT_EQ(board->Combo8.ListIndex(), 1);
  EXPECT_EQ(board->Combo14.Text(), "Bright Color Set");
}

// Each case lists substrings the error message must contain. A misspelt name gets a suggestion and
// a listing of the report's options with their designer names and values. A bad value lists every
// accepted value; for Location that is both the checkbox values and the group captions.
TEST(ReportOptions, UnknownNamesAndValuesListTheOptions) {
  DialogFixture f(kBoardSql);
  auto d = Dialog(f, "Shooting Schedule");
  struct Case {
    const char* name;
    const char* value;
    std::vector<const char*> said;
  } cases[] = {
      {"Elemnts",
       "1",
       {"Shooting Schedule has no option \"Elemnts\"; did you mean \"Elements\"?",
        "  Story Day (Check23): \"0\", \"1\"",
        "  Location (Option19/Option20): \"Name\", \"City\""}},
      {"Location",
       "Town",
       {"Shooting Schedule: \"Location\" takes \"0\", \"1\" or \"Name\", \"City\", not \"Town\""}},
      {"Cast Member", "NOBODY", {"takes \"ANDERS\", \"MAYA\", not \"NOBODY\""}},
  };
  for (const Case& c : cases) {
    try {
      SetReportOption(*d, c.name, c.value);
      // Reaching this line means the call accepted the value instead of throwing.
      ADD_FAILURE() << c.name << " took " << c.value;
    } catch (const ControlSettingError& e) {
      for (const char* said : c.said) {
        EXPECT_NE(std::string(e.what()).find(said), std::string::npos) << e.what();
      }
    }
  }
}

TEST(ReportDays, NumberedAsDayCountsThemWithTheirDates) {
  DialogFixture f(kBoardSql);
  auto board = Dialog(f, "One-Line Schedule");
  // The One-Line Schedule yields three numbered days. A day without a date reports an empty
  // string. The label of days[2] equals Combo3 entry 3, and choosing that day's date sets index 3.
  std::vector<ReportDay> days = ReportDays(*board);
  ASSERT_EQ(days.size(), 3u);
  EXPECT_EQ(days[0].number, 1);
  EXPECT_EQ(days[0].date, "2026-12-14");
  EXPECT_EQ(days[1].date, "");  // the second day has no date
  EXPECT_EQ(days[2].label, board->Combo3.List(3));
  ChooseReportDay(*board, "2026-12-16");
  EXPECT_EQ(board->Combo3.ListIndex(), 3);
  // A date that no listed day carries throws instead of choosing a day.
  EXPECT_THROW(ChooseReportDay(*board, "2026-12-15"), ControlSettingError);

  auto report = Dialog(f, "Production Report");
  days = ReportDays(*report);
  ASSERT_EQ(days.size(), 2u);
  EXPECT_EQ(days[1].number, 2);
  EXPECT_EQ(days[1].date, "2026-12-15");
  // In the Production Report, choosing a day by date sets Option2 and selects the Combo1 item
  // whose data is 5.
  ChooseReportDay(*report, "2026-12-15");
  EXPECT_TRUE(report->Option2.Value());
  EXPECT_EQ(report->Combo1.SelectedItemData(), 5);

  EXPECT_TRUE(ReportDays(*Dialog(f, "Short Rundown")).empty());
}

}  // namespace
}  // namespace vantprint::dialog
