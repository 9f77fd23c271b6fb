// Facts a report reads once from the whole project and uses on every page (when each element is
// first and last used on the board, for instance). They are kept while the project stays
// unchanged and read again after any change, so a long run reads them once and an edit between
// two prints is never missed.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

#include "data/database.h"

namespace vantprint {

class BoardFacts {
 public:
  // The facts of type T for db, read by read() when there are none yet or the project changed.
  template <class T>
  const T& Get(Database& db, const std::function<T()>& read) {
    return Get<T>(db, std::string(), read);
  }

  // The same for facts that differ by a key (the day they were read for, for instance): each key
  // keeps its own.
  template <class T>
  const T& Get(Database& db, const std::string& key, const std::function<T()>& read) {
    const long long stamp = db.ChangeStamp();
    if (stamp != stamp_ || &db != database_) {
      facts_.clear();
      stamp_ = stamp;
      database_ = &db;
    }
    Key k{std::type_index(typeid(T)), key};
    auto found = facts_.find(k);
    if (found == facts_.end()) found = facts_.emplace(k, std::make_shared<T>(read())).first;
    return *static_cast<const T*>(found->second.get());
  }

 private:
  using Key = std::pair<std::type_index, std::string>;
  const Database* database_ = nullptr;
  long long stamp_ = 0;
  std::map<Key, std::shared_ptr<const void>> facts_;
};

}  // namespace vantprint
