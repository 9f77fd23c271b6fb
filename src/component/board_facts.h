// Facts a report reads once from the whole project and uses on every page (when each element is
// first and last used on the board, for instance). They are kept while the project stays
// unchanged and read again after any change, so a long run reads them once and an edit between
// two prints is never missed.
#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "data/database.h"

namespace vantprint {

class BoardFacts {
 public:
  // The facts of type T for db, read by read() when there are none yet or the project changed.
  template <class T>
  const T& Get(Database& db, const std::function<T()>& read) {
    const long long stamp = db.ChangeStamp();
    if (stamp != stamp_ || &db != database_) {
      facts_.clear();
      stamp_ = stamp;
      database_ = &db;
    }
    auto found = facts_.find(std::type_index(typeid(T)));
    if (found == facts_.end()) {
      found = facts_.emplace(std::type_index(typeid(T)), std::make_shared<T>(read())).first;
    }
    return *static_cast<const T*>(found->second.get());
  }

 private:
  const Database* database_ = nullptr;
  long long stamp_ = 0;
  std::unordered_map<std::type_index, std::shared_ptr<const void>> facts_;
};

}  // namespace vantprint
