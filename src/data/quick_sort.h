// QuickSort: the in-place recursive sort that layout lists and scene lists go through. The middle
// element is the pivot and the partition is Hoare's, so the order of equal elements is the one
// this exact scheme gives (callers that print sorted lists rely on it being repeatable).
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace vantprint {

// Sorts items[low..high] (both bounds included) by less. Bounds outside the vector or low >= high
// leave it as it is.
template <class T, class Less = std::less<>>
void QuickSort(std::vector<T>& items, long low, long high, Less less = {}) {
  if (low < 0 || high >= static_cast<long>(items.size()) || low >= high) return;
  long i = low;
  long j = high;
  const T pivot = items[(low + high) / 2];
  while (i <= j) {
    while (less(items[i], pivot)) ++i;
    while (less(pivot, items[j])) --j;
    if (i <= j) {
      std::swap(items[i], items[j]);
      ++i;
      --j;
    }
  }
  if (low < j) QuickSort(items, low, j, less);
  if (i < high) QuickSort(items, i, high, less);
}

// The whole vector.
template <class T, class Less = std::less<>>
void QuickSort(std::vector<T>& items, Less less = {}) {
  QuickSort(items, 0, static_cast<long>(items.size()) - 1, less);
}

}  // namespace vantprint
