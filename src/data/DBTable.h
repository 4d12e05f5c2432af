// One table of records, found by key and walked in the order in which they were filed.
#pragma once

#include <deque>
#include <unordered_map>
#include <utility>

class DBTableBase {
 public:
  DBTableBase() = default;
  DBTableBase(const DBTableBase&) = delete;
  DBTableBase& operator=(const DBTableBase&) = delete;
  virtual ~DBTableBase() = default;
};

// A record never moves once it is filed, so pointers to it last as long as the table.
template <class T>
class DBTable : public DBTableBase {
 public:
  const T* Find(int key) const {
    const auto found = m_ByKey.find(key);
    return found == m_ByKey.end() ? nullptr : found->second;
  }

  // False when the key is taken: the first record of a key stays.
  bool Add(int key, T record) {
    if (m_ByKey.contains(key)) return false;
    m_ByKey.emplace(key, &m_Records.emplace_back(std::move(record)));
    return true;
  }

  int Count() const { return static_cast<int>(m_Records.size()); }
  auto begin() const { return m_Records.begin(); }
  auto end() const { return m_Records.end(); }

 private:
  std::deque<T> m_Records;
  std::unordered_map<int, const T*> m_ByKey;
};
