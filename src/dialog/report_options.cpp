/*
 * Turns the option panels of the selected report in the printing dialog into named options that
 * can be set from text, and opens the dialog on a chosen report. PanelSurvey collects the settable
 * controls inside the visible panels. It then tries each reachable option button and check box
 * from a snapshot to learn which members some choice reaches and which single choice enables each
 * one. ReportOptions turns that survey into ReportOption records with captions, values and
 * defaults. SetReportOption resolves a name to one record, checks the value and applies it; every
 * failure throws ControlSettingError with a message listing the choices.
 */
#include "dialog/report_options.h"

#include <strings.h>
#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "component/component.h"
#include "dialog/control_settings.h"
#include "dialog/control_snapshot.h"
#include "dialog/dialog_support.h"
#include "dialog/printing_dialog.h"
#include "dialog/report_catalogue.h"

namespace vantprint::dialog {

namespace {

// A list's entries shown in a message before "..." stands for the rest.
constexpr size_t kEntriesInMessage = 12;

[[noreturn]] void Fail(const std::string& text) {
  throw ControlSettingError(text);
}

// Only these five kinds can take a value from text; labels, frames and any other kind are left out
// of the options.
bool Settable(const Control& c) {
  switch (c.Kind()) {
    case ControlKind::ComboBox:
    case ControlKind::ListBox:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
    case ControlKind::TextBox:
      return true;
    default:
      return false;
  }
}

bool IsListOrText(const Control& c) {
  return c.Kind() == ControlKind::ComboBox || c.Kind() == ControlKind::ListBox ||
         c.Kind() == ControlKind::TextBox;
}

// A check box checked or an option button chosen.
bool IsOn(const Control& c) {
  if (c.Kind() == ControlKind::CheckBox) return static_cast<const CheckBox&>(c).Checked();
  if (c.Kind() == ControlKind::OptionButton) return static_cast<const OptionButton&>(c).Value();
  return false;
}

void TurnOn(Control& c) {
  if (c.Kind() == ControlKind::CheckBox) static_cast<CheckBox&>(c).SetValue(1);
  if (c.Kind() == ControlKind::OptionButton) static_cast<OptionButton&>(c).Choose();
}

std::string Lower(std::string text) {
  for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return text;
}

// What a name is compared by: the caption text without case.
std::string Key(const std::string& name) {
  return Lower(CaptionText(name));
}

// The edits that turn one text into the other.
size_t Distance(const std::string& a, const std::string& b) {
  // Computes edit distance with one rolling row: row[j] holds the cost of a's first i characters
  // against b's first j, and diagonal keeps the previous row's row[j - 1]. For "cat" and "cut" the
  // result is 1.
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// The first frame around the control that has a caption.
std::string PanelCaption(const Control& c) {
  // Walks outward through containers, so a nested frame without a caption lends the caption of the
  // next frame out; the result is "" when no frame has one.
  for (const Control* frame = c.container; frame; frame = frame->container) {
    std::string caption = CaptionText(frame->caption);
    if (!caption.empty()) return caption;
  }
  return "";
}

// What the report's panels hold and what each choice in them makes available.
class PanelSurvey {
 public:
  // Members are settable controls that have a shown panel somewhere among their containers;
  // reachableNow holds the members reachable in the dialog's current state, before any choice is
  // tried.
  explicit PanelSurvey(PrintingDialog& d) : d_(d) {
    std::vector<Frame*> panels = d.OptionPanels();
    std::set<const Control*> shown;
    for (Frame* panel : panels) {
      if (panel->visible) shown.insert(panel);
    }
    for (Control* c : d.Controls().All()) {
      for (const Control* frame = c->container; frame; frame = frame->container) {
        if (!shown.count(frame)) continue;
        inPanels.push_back(c);
        break;
      }
    }
    for (Control* c : inPanels) {
      if (!Settable(*c)) continue;
      members.push_back(c);
      if (c->Reachable()) reachableNow.insert(c);
    }
    // TryChoices runs last because it needs members and reachableNow, and it restores the controls
    // before it returns.
    TryChoices();
  }

  // Settable controls of the shown panels, in panel order, and every control there.
  std::vector<Control*> members;
  std::vector<Control*> inPanels;
  std::set<Control*> reachableNow;
  // Every member a user can reach with some choice.
  std::set<Control*> everReachable;
  // The one option button or check box that makes a member available.
  std::map<Control*, Control*> choiceOf;
  // The entries of a list that is filled only when a choice shows it.
  std::map<Control*, std::vector<ListItem>> entriesWhenShown;

 private:
  void TryChoices() {
    // Every trial starts again from this snapshot and the saved day alignment, so one trial's
    // choices never carry into the next trial or into the dialog left behind.
    ControlSnapshot snapshot(d_.Controls());
    const std::int16_t dayAlignment = d_.dayAlignment;
    auto restore = [&] {
      snapshot.Restore();
      d_.dayAlignment = dayAlignment;
    };
    everReachable = reachableNow;

    // Each option button of a group: what is reachable with it chosen.
    std::vector<std::string> groups;
    for (Control* c : members) {
      if (c->Kind() != ControlKind::OptionButton) continue;
      const std::string& group = static_cast<OptionButton*>(c)->Group();
      if (std::find(groups.begin(), groups.end(), group) == groups.end()) groups.push_back(group);
    }
    // Only buttons reachable now are tried, one at a time. Each reachable member other than the
    // group's own buttons records every button under which it was reachable.
    for (const std::string& group : groups) {
      std::vector<OptionButton*> buttons;
      for (Control* c : members) {
        if (c->Kind() == ControlKind::OptionButton && reachableNow.count(c) &&
            static_cast<OptionButton*>(c)->Group() == group)
          buttons.push_back(static_cast<OptionButton*>(c));
      }
      std::map<Control*, std::vector<OptionButton*>> under;
      for (OptionButton* button : buttons) {
        restore();
        button->Choose();
        for (Control* m : members) {
          if (!m->Reachable()) continue;
          everReachable.insert(m);
          NoteEntries(m);
          bool sibling = m->Kind() == ControlKind::OptionButton &&
                         static_cast<OptionButton*>(m)->Group() == group;
          if (!sibling) under[m].push_back(button);
        }
      }
      for (auto& [m, with] : under) {
        // A member gets a button as its choice only when the group offers more than one button and
        // exactly one of them reaches it. A member reachable under two of three buttons gets no
        // choice, and the first group or box to claim a member keeps it.
        if (buttons.size() > 1 && with.size() == 1 && !choiceOf.count(m)) choiceOf[m] = with[0];
      }
    }

    // Each check box: what it makes reachable when checked.
    for (Control* c : members) {
      if (c->Kind() != ControlKind::CheckBox || !reachableNow.count(c)) continue;
      auto* box = static_cast<CheckBox*>(c);
      restore();
      // Checking and then unchecking leaves the box unchecked after a change. The members
      // reachable in that state are compared with those reachable once the box is checked again.
      // Any member that appears only when the box is checked gets this box as its choice, unless
      // something already claimed it.
      box->SetValue(1);
      box->SetValue(0);
      std::set<Control*> unchecked;
      for (Control* m : members) {
        if (m->Reachable()) unchecked.insert(m);
      }
      box->SetValue(1);
      for (Control* m : members) {
        if (m == c || !m->Reachable()) continue;
        everReachable.insert(m);
        if (!unchecked.count(m) && !choiceOf.count(m)) choiceOf[m] = c;
      }
    }
    restore();
  }

  void NoteEntries(Control* m) {
    if (m->Kind() != ControlKind::ComboBox && m->Kind() != ControlKind::ListBox) return;
    const auto& items = static_cast<ListControl*>(m)->Items();
    // The first non-empty entries seen win, so a list keeps the entries from the first trial that
    // filled it.
    if (!items.empty() && !entriesWhenShown.count(m)) entriesWhenShown[m] = items;
  }

  PrintingDialog& d_;
};

// Labels name the list or text box beside them in their frame: the one just before, else the one
// just after.
std::map<Control*, std::string> LabelCaptions(const PanelSurvey& survey) {
  // Only controls visible now or reachable under some choice take part, so labels pair with
  // neighbours in this reduced order.
  std::vector<Control*> present;
  for (Control* c : survey.inPanels) {
    if (c->visible || survey.everReachable.count(c)) present.push_back(c);
  }
  std::map<Control*, std::string> named;
  auto sibling = [&](size_t i, int step) -> Control* {
    // Stepping back past entry 0 wraps j beyond present.size(), which ends the search; a sibling
    // is a control with the same direct container.
    for (size_t j = i + step; j < present.size(); j += step) {
      if (present[j]->container == present[i]->container) return present[j];
    }
    return nullptr;
  };
  for (size_t i = 0; i < present.size(); ++i) {
    if (present[i]->Kind() != ControlKind::Label) continue;
    for (Control* neighbour : {sibling(i, -1), sibling(i, 1)}) {
      // A label names the unnamed list or text box before it if there is one, else the one after
      // it; a control already named by an earlier label keeps that name.
      if (neighbour && IsListOrText(*neighbour) && !named.count(neighbour)) {
        named[neighbour] = CaptionText(present[i]->caption);
        break;
      }
    }
  }
  return named;
}

std::string DefaultOf(const Control& c) {
  switch (c.Kind()) {
    case ControlKind::ComboBox:
    case ControlKind::ListBox:
      return static_cast<const ListControl&>(c).Text();
    case ControlKind::CheckBox:
      // A check box's default is its numeric value as text; option buttons get no default here,
      // because a group's default comes from whichever button is on.
      return std::to_string(static_cast<const CheckBox&>(c).Value());
    case ControlKind::TextBox:
      return static_cast<const TextBox&>(c).Text();
    default:
      return "";
  }
}

// Numbers the options of one kind that share a caption, in panel order.
void NumberRepeatedCaptions(std::vector<ReportOption>& options) {
  // Captions are counted per kind and without case. Two List options captioned "Day" become "Day
  // 1" and "Day 2", and both keep "Day" as sharedCaption; a lone check box captioned "Day" is
  // counted separately and stays unnumbered.
  std::map<std::pair<OptionKind, std::string>, int> count, seen;
  for (const ReportOption& o : options) ++count[{o.kind, Key(o.caption)}];
  for (ReportOption& o : options) {
    auto key = std::make_pair(o.kind, Key(o.caption));
    if (count[key] < 2) continue;
    o.sharedCaption = o.caption;
    o.caption += " " + std::to_string(++seen[key]);
  }
}

bool AsCheckValue(const std::string& value, std::string& checked) {
  std::string v = Lower(Trim(value));
  // Words are matched after trimming and lowering, so " Yes " gives "1"; any other text is
  // rejected and leaves checked unchanged.
  if (v == "1" || v == "yes" || v == "on" || v == "true") {
    checked = "1";
    return true;
  }
  if (v == "0" || v == "no" || v == "off" || v == "false") {
    checked = "0";
    return true;
  }
  return false;
}

// The entry a value names in a list's entries: its text (case and blanks around it aside) or
// "#index"; -1 for none.
int EntryOf(const std::vector<std::string>& entries, const std::string& value) {
  const int count = static_cast<int>(entries.size());
  // "#" followed by up to six digits picks an entry by index: with five entries, "#3" gives 3 and
  // "#7" gives -1. Any other value, including "#" alone, is compared as text.
  if (value.size() > 1 && value[0] == '#') {
    const std::string digits = value.substr(1);
    if (digits.size() < 7 && std::all_of(digits.begin(), digits.end(), ::isdigit)) {
      int i = std::stoi(digits);
      return i < count ? i : -1;
    }
  }
  std::string wanted = Trim(value);
  for (int i = 0; i < count; ++i) {
    if (strcasecmp(Trim(entries[i]).c_str(), wanted.c_str()) == 0) return i;
  }
  return -1;
}

Control* ButtonOf(const ReportOption& option, const std::string& value) {
  for (Control* button : option.controls) {
    // Buttons are matched on caption text without case or accelerator marks, so "select day"
    // matches a button captioned "&Select Day".
    if (Key(button->caption) == Key(value)) return button;
  }
  return nullptr;
}

bool Accepts(const ReportOption& option, const std::string& value) {
  std::string ignored;
  switch (option.kind) {
    case OptionKind::List:
      return EntryOf(option.values, value) >= 0;
    case OptionKind::CheckBox:
      return AsCheckValue(value, ignored);
    case OptionKind::OptionGroup:
      return ButtonOf(option, value) != nullptr;
    case OptionKind::Text:
      return true;
  }
  return false;
}

std::string ValuesText(const ReportOption& option) {
  if (option.kind == OptionKind::Text) return "any text";
  if (option.values.empty()) return "nothing (the list is empty)";
  std::string text;
  // At most kEntriesInMessage entries are quoted; with 15 entries the first 12 appear, followed by
  // "...".
  for (size_t i = 0; i < option.values.size() && i < kEntriesInMessage; ++i) {
    if (i > 0) text += ", ";
    text += "\"" + option.values[i] + "\"";
  }
  if (option.values.size() > kEntriesInMessage) text += ", ...";
  return text;
}

void Apply(PrintingDialog& d, const ReportOption& option, const std::string& value) {
  // The option's enabling choice is turned on before the value is set, so a control reachable only
  // under that choice can take the value.
  if (option.choice && !IsOn(*option.choice)) TurnOn(*option.choice);
  switch (option.kind) {
    case OptionKind::CheckBox: {
      std::string checked;
      AsCheckValue(value, checked);
      SetControlFromText(d.Controls(), option.name, checked);
      return;
    }
    case OptionKind::OptionGroup:
      SetControlFromText(d.Controls(), ButtonOf(option, value)->Name(), "1");
      return;
    default:
      SetControlFromText(d.Controls(), option.name, value);
      return;
  }
}

}  // namespace

const char* OptionKindName(OptionKind kind) {
  switch (kind) {
    case OptionKind::List:
      return "list";
    case OptionKind::CheckBox:
      return "check box";
    case OptionKind::OptionGroup:
      return "option group";
    case OptionKind::Text:
      return "text";
  }
  return "";
}

// Drops accelerator marks and one trailing colon: "&Select Day:" gives "Select Day", "A && B"
// gives "A & B", and a final "&" stays as text.
std::string CaptionText(const std::string& caption) {
  std::string text;
  for (size_t i = 0; i < caption.size(); ++i) {
    // "&&" is one "&"; "&" before a letter or digit marks the accelerator; any other "&" is text.
    if (caption[i] != '&') {
      text += caption[i];
    } else if (i + 1 < caption.size() && caption[i + 1] == '&') {
      text += '&';
      ++i;
    } else if (i + 1 == caption.size() ||
               !std::isalnum(static_cast<unsigned char>(caption[i + 1]))) {
      text += '&';
    }
  }
  text = Trim(text);
  if (!text.empty() && text.back() == ':') text = Trim(text.substr(0, text.size() - 1));
  return text;
}

std::vector<ReportOption> ReportOptions(PrintingDialog& d) {
  // The values shown now, before any choice is tried.
  std::map<Control*, std::string> defaults;
  // Defaults are read before the survey tries any choice, so they hold what the dialog showed at
  // the start.
  for (Control* c : d.Controls().All()) defaults[c] = DefaultOf(*c);

  PanelSurvey survey(d);
  std::map<Control*, std::string> labelled = LabelCaptions(survey);
  // A member counts when some tried choice reaches it, or when it and all its containers are
  // visible even though it is not enabled yet.
  auto offered = [&](Control* c) {
    if (survey.everReachable.count(c)) return true;
    // Shown but not enabled yet: some other choice enables it.
    for (const Control* v = c; v; v = v->container) {
      if (!v->visible) return false;
    }
    return true;
  };
  auto afterText = [&](const ReportOption& o, bool reachable) -> std::string {
    // after names the choice still to be made. It is the enabling control's caption when that
    // control is off, empty when the option is reachable now, and "other choices" otherwise.
    if (o.choice && !IsOn(*o.choice)) return CaptionText(o.choice->caption);
    return reachable ? "" : "other choices";
  };

  std::vector<ReportOption> options;
  std::set<std::string> groupsDone;
  for (Control* c : survey.members) {
    if (!offered(c)) continue;
    ReportOption o;
    if (c->Kind() == ControlKind::OptionButton) {
      const std::string& group = static_cast<OptionButton*>(c)->Group();
      // A group becomes one option at its first member; later buttons of the same group are
      // skipped.
      if (!groupsDone.insert(group).second) continue;
      o.kind = OptionKind::OptionGroup;
      bool reachable = false;
      for (Control* m : survey.members) {
        if (m->Kind() != ControlKind::OptionButton ||
            static_cast<OptionButton*>(m)->Group() != group || !survey.everReachable.count(m))
          continue;
        o.controls.push_back(m);
        // The group's name joins its buttons' names with "/". Its values are their captions, and
        // its default is the caption of the button that is on now. Only a check box can serve as a
        // group's choice.
        o.name += (o.name.empty() ? "" : "/") + m->Name();
        o.values.push_back(CaptionText(m->caption));
        if (static_cast<OptionButton*>(m)->Value()) o.defaultValue = CaptionText(m->caption);
        reachable = reachable || survey.reachableNow.count(m);
        auto choice = survey.choiceOf.find(m);
        if (!o.choice && choice != survey.choiceOf.end() &&
            choice->second->Kind() == ControlKind::CheckBox)
          o.choice = choice->second;
      }
      if (o.controls.empty()) continue;
      o.caption = o.choice ? CaptionText(o.choice->caption) : PanelCaption(*c);
      o.after = afterText(o, reachable);
    } else {
      o.controls = {c};
      o.name = c->Name();
      o.defaultValue = defaults[c];
      auto choice = survey.choiceOf.find(c);
      if (choice != survey.choiceOf.end()) o.choice = choice->second;
      if (c->Kind() == ControlKind::CheckBox) {
        o.kind = OptionKind::CheckBox;
        o.caption = CaptionText(c->caption);
        o.values = {"0", "1"};
      } else {
        o.kind = c->Kind() == ControlKind::TextBox ? OptionKind::Text : OptionKind::List;
        if (o.kind == OptionKind::List) {
          auto* list = static_cast<ListControl*>(c);
          auto shown = survey.entriesWhenShown.find(c);
          // A list that is empty now but was filled during a trial offers the entries noted during
          // that trial.
          bool filledLater = list->Empty() && shown != survey.entriesWhenShown.end();
          for (const ListItem& item : filledLater ? shown->second : list->Items())
            o.values.push_back(Trim(item.text));
        }
        // Captions are chosen in this order: a neighbouring label, then an enabling option
        // button's caption, then the panel caption; the control name is the last fallback below.
        if (labelled.count(c)) {
          o.caption = labelled[c];
        } else if (o.choice && o.choice->Kind() == ControlKind::OptionButton) {
          o.caption = CaptionText(o.choice->caption);
        } else {
          o.caption = PanelCaption(*c);
        }
      }
      o.after = afterText(o, survey.reachableNow.count(c) > 0);
    }
    if (o.caption.empty()) o.caption = o.name;
    options.push_back(std::move(o));
  }
  NumberRepeatedCaptions(options);
  return options;
}

std::string OptionsListing(const std::vector<ReportOption>& options) {
  std::string text;
  for (const ReportOption& o : options) {
    text += "  " + o.caption + " (" + o.name + "): " + ValuesText(o) + "\n";
  }
  return text;
}

void SetReportOption(PrintingDialog& d, const std::string& name, const std::string& value) {
  // A control's own name takes precedence over every caption and is set directly, with no check
  // against the survey.
  if (d.FindControl(name)) {
    SetControlFromText(d.Controls(), name, value);
    return;
  }
  std::vector<ReportOption> options = ReportOptions(d);
  const std::string report = d.SelectedReportName();
  std::vector<const ReportOption*> named;
  for (const ReportOption& o : options) {
    if (Key(o.caption) == Key(name)) named.push_back(&o);
  }
  // Numbered captions are matched first. The shared caption is tried only when none matches, so
  // "Day" reaches both "Day 1" and "Day 2" and is then narrowed by value.
  if (named.empty()) {
    for (const ReportOption& o : options) {
      if (!o.sharedCaption.empty() && Key(o.sharedCaption) == Key(name)) named.push_back(&o);
    }
  }
  if (named.empty()) {
    if (options.empty()) Fail(report + " has no options; there is no option \"" + name + "\"");
    const ReportOption* closest = nullptr;
    size_t best = 0;
    for (const ReportOption& o : options) {
      // The suggestion is the option whose caption or first control name is the fewest edits away;
      // on a tie, the earlier option is kept.
      size_t distance = std::min(Distance(Key(name), Key(o.caption)),
                                 Distance(Key(name), Lower(o.controls[0]->Name())));
      if (!closest || distance < best) {
        closest = &o;
        best = distance;
      }
    }
    Fail(report + " has no option \"" + name + "\"; did you mean \"" + closest->caption +
         "\"? Its options:\n" + OptionsListing(options));
  }
  std::vector<const ReportOption*> taking;
  for (const ReportOption* o : named) {
    if (Accepts(*o, value)) taking.push_back(o);
  }
  if (taking.empty()) {
    std::string takes;
    for (const ReportOption* o : named) takes += (takes.empty() ? "" : " or ") + ValuesText(*o);
    Fail(report + ": \"" + named[0]->caption + "\" takes " + takes + ", not \"" + value + "\"");
  }
  // Only the first two accepting options are compared. If their kinds differ, the first is
  // applied; if they share a kind, setting fails and asks for one specific name.
  if (taking.size() > 1 && taking[0]->kind == taking[1]->kind) {
    std::string which;
    for (const ReportOption* o : taking)
      which += (which.empty() ? "" : ", ") + ("\"" + o->caption + "\"");
    Fail(report + ": \"" + name + "\" could be " + which + "; name one of them");
  }
  Apply(d, *taking[0], value);
}

std::unique_ptr<PrintingDialog> OpenReportDialog(Component& c, std::int16_t displayMode,
                                                 const std::string& report) {
  const CatalogueEntry* entry = FindReport(report);
  if (!entry) Fail("there is no report \"" + report + "\"");
  ClearLaunchRecord(c.launchRecord);
  c.launchRecord[2] = std::to_string(displayMode);
  auto d = std::make_unique<PrintingDialog>(c);
  d->Load();
  // A report the catalogue knows can still fail selection; the message then names the display
  // mode.
  if (!d->SelectReport(entry->name)) {
    Fail(std::string(entry->name) + " is not listed in display mode " +
         std::to_string(displayMode));
  }
  return d;
}

}  // namespace vantprint::dialog
