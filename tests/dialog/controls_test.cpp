/*
 * Unit tests of the dialog control classes and of QuickSort, with no database or dialog involved.
 * They cover option groups within a ControlSet, list selection and its click events, and filling a
 * list lazily on first use. They also cover checkbox clicks, reachability through a container
 * Frame, grid rows built from tab-separated text, and sorting between inclusive bounds.
 */
#include "dialog/controls.h"

#include <gtest/gtest.h>

#include "data/quick_sort.h"

namespace vantprint::dialog {
namespace {

TEST(Controls, OptionButtonsOfAGroupExcludeEachOther) {
  // a and b share group g, and other alone is in h, so choosing other leaves a and b untouched.
  OptionButton a("a", "A", "g"), b("b", "B", "g"), other("c", "C", "h");
  ControlSet set;
  set.Add(a);
  set.Add(b);
  set.Add(other);
  int clicks = 0;
  // Only b's clicks are counted, and choosing it once fires exactly one.
  b.onClick = [&] { ++clicks; };
  other.Choose();
  a.Choose();
  b.Choose();
  EXPECT_FALSE(a.Value());
  EXPECT_TRUE(b.Value());
  EXPECT_TRUE(other.Value());
  EXPECT_EQ(clicks, 1);
  // Find looks a control up by its second constructor argument, and adding the same control twice
  // throws.
  EXPECT_EQ(set.Find("B"), &b);
  EXPECT_THROW(set.Add(b), std::logic_error);
}

TEST(Controls, ListSelectionFiresClickAndChecksItsIndex) {
  ComboBox combo("Combo1");
  int clicks = 0;
  combo.onClick = [&] { ++clicks; };
  combo.AddItem("One", 10);
  combo.AddItem("Two", 20);
  // NewIndex is the index of the entry just added.
  EXPECT_EQ(combo.NewIndex(), 1);
  EXPECT_EQ(combo.ListIndex(), -1);
  EXPECT_EQ(combo.Text(), "");
  combo.SetListIndex(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(combo.SelectedItemData(), 20);
  // Clearing the selection with -1 fires no click.
  combo.SetListIndex(-1);
  EXPECT_EQ(clicks, 1);
  // There are two entries, so index 2 is out of range.
  EXPECT_THROW(combo.SetListIndex(2), std::out_of_range);
  // FindText ignores case.
  EXPECT_EQ(combo.FindText("two"), 1);
  EXPECT_EQ(combo.FindItemData(10), 0);
  combo.Clear();
  EXPECT_EQ(combo.ListIndex(), -1);
}

TEST(Controls, AListFilledOnFirstUseIsFilledOnceWhateverUsesItFirst) {
  // Each way of using a list finds the entries the fill adds and the entry it selects; a list
  // cleared or filled anew before use never runs the earlier fill.
  auto fillTwo = [](int& fills) {
    // Each fill clears the list first and then selects entry 0, so any use that reads the
    // selection or the count sees the fill's result.
    return [&fills](ListControl& list) {
      ++fills;
      list.Clear();
      list.AddItem("SC 1", 101);
      list.AddItem("SC 2,2A", 102);
      list.SetListIndex(0);
    };
  };
  const std::vector<std::pair<const char*, std::function<void(ListBox&)>>> firstUses{
      {"ListIndex", [](ListBox& l) { EXPECT_EQ(l.ListIndex(), 0); }},
      {"Text", [](ListBox& l) { EXPECT_EQ(l.Text(), "SC 1"); }},
      {"SelectedItemData", [](ListBox& l) { EXPECT_EQ(l.SelectedItemData(), 101); }},
      {"ListCount", [](ListBox& l) { EXPECT_EQ(l.ListCount(), 2); }},
      {"Empty", [](ListBox& l) { EXPECT_FALSE(l.Empty()); }},
      {"FindItemData", [](ListBox& l) { EXPECT_EQ(l.FindItemData(102), 1); }},
      {"FindText", [](ListBox& l) { EXPECT_EQ(l.FindText("sc 2,2a"), 1); }},
      {"Items", [](ListBox& l) { EXPECT_EQ(l.Items().size(), 2u); }},
      {"SetListIndex(-1)",
       [](ListBox& l) {
         l.SetListIndex(-1);
         EXPECT_EQ(l.ListIndex(), -1) << "the fill's selection comes before, not after";
       }},
      {"AddItem",
       [](ListBox& l) {
         l.AddItem("SC 3", 103);
         EXPECT_EQ(l.NewIndex(), 2) << "added after the fill's entries";
       }},
  };
  // Each case uses a new list, so the use under test is the first thing that triggers the fill.
  for (const auto& [name, use] : firstUses) {
    SCOPED_TRACE(name);
    ListBox list("ParentSceneList");
    int fills = 0;
    list.FillOnFirstUse(fillTwo(fills));
    EXPECT_EQ(fills, 0);
    use(list);
    EXPECT_EQ(fills, 1);
    // Reading List(1) after the first use must not run the fill again.
    EXPECT_EQ(list.List(1), "SC 2,2A");
    EXPECT_EQ(fills, 1) << "filled once";
  }
  ListBox cleared("SortedSceneList");
  int stale = 0, fresh = 0;
  cleared.FillOnFirstUse(fillTwo(stale));
  // Clear drops the pending fill, so stale never runs.
  cleared.Clear();
  EXPECT_TRUE(cleared.Empty());
  // A later FillOnFirstUse replaces the earlier one, so only fresh runs when ListCount triggers
  // it.
  cleared.FillOnFirstUse(fillTwo(stale));
  cleared.FillOnFirstUse(fillTwo(fresh));
  EXPECT_EQ(cleared.ListCount(), 2);
  EXPECT_EQ(stale, 0);
  EXPECT_EQ(fresh, 1);
}

TEST(Controls, CheckBoxClicksOnChangeAndReachabilityFollowsFrames) {
  Frame frame("Frame1");
  CheckBox box("Check1");
  box.container = &frame;
  int clicks = 0;
  box.onClick = [&] { ++clicks; };
  box.SetValue(1);
  // Setting the same value again fires no second click.
  box.SetValue(1);
  EXPECT_EQ(clicks, 1);
  // A value of 3 is refused.
  EXPECT_THROW(box.SetValue(3), std::invalid_argument);
  EXPECT_TRUE(box.Reachable());
  // Hiding the container makes the box unreachable, though the box itself is unchanged.
  frame.visible = false;
  EXPECT_FALSE(box.Reachable());
}

TEST(Controls, GridRowsFromTabbedText) {
  Grid grid("Grid1");
  grid.SetCols(3);
  // Fewer fields than columns leave the rest empty; the fourth field has no column and is dropped.
  grid.AddItem("a\tb");
  grid.AddItem("1\t2\t3\t4");
  EXPECT_EQ(grid.Rows(), 2);
  EXPECT_EQ(grid.TextMatrix(0, 1), "b");
  EXPECT_EQ(grid.TextMatrix(0, 2), "");
  EXPECT_EQ(grid.TextMatrix(1, 2), "3");
  EXPECT_THROW(grid.TextMatrix(2, 0), std::out_of_range);
}

TEST(QuickSort, SortsBetweenBounds) {
  struct Case {
    std::vector<std::string> in;
    long low, high;
    std::vector<std::string> out;
  } cases[] = {
      {{"d", "b", "a", "c"}, 0, 3, {"a", "b", "c", "d"}},
      {{"d", "b", "a", "c"}, 1, 2, {"d", "a", "b", "c"}},  // only the middle
      {{"b", "B", "a"}, 0, 2, {"B", "a", "b"}},            // text compares by character code
      {{}, 0, -1, {}},
      {{"x"}, 0, 5, {"x"}},  // bounds beyond the vector leave it
  };
  // Bounds are inclusive: 1 to 2 sorts only the middle pair, and an empty vector with high -1 is
  // left untouched.
  for (Case& c : cases) {
    QuickSort(c.in, c.low, c.high);
    EXPECT_EQ(c.in, c.out);
  }
  std::vector<int> many;
  // Since 503 is prime and 7919 is not a multiple of it, this yields 500 distinct values in
  // scattered order.
  for (int i = 0; i < 500; ++i) many.push_back((i * 7919) % 503);
  QuickSort(many);
  EXPECT_TRUE(std::is_sorted(many.begin(), many.end()));
}

}  // namespace
}  // namespace vantprint::dialog
