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
    return Kept<T>(db, key, read);
  }

  // Facts that are read a part at a time, as far as a report needs them (a walk along the board
  // that stops where the element asked for was found, for instance): start() gives them before
  // anything is read, and the caller adds to them. They are kept and forgotten as Get's are, so
  // a change to the project starts them again from the beginning.
  template <class T>
  T& GetToExtend(Database& db, const std::string& key, const std::function<T()>& start) {
    return Kept<T>(db, key, start);
  }

 private:
  template <class T>
  T& Kept(Database& db, const std::string& key, const std::function<T()>& make) {
    const long long stamp = db.ChangeStamp();
    if (stamp != stamp_ || &db != database_) {
      facts_.clear();
      stamp_ = stamp;
      database_ = &db;
    }
    Key k{std::type_index(typeid(T)), key};
    auto found = facts_.find(k);
    if (found == facts_.end()) found = facts_.emplace(k, std::make_shared<T>(make())).first;
    return *static_cast<T*>(found->second.get());
  }

  using Key = std::pair<std::type_index, std::string>;
  const Database* database_ = nullptr;
  long long stamp_ = 0;
  std::map<Key, std::shared_ptr<void>> facts_;
};

}  // namespace vantprint
