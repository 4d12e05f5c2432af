// Working by UID on lists of owned heroes or items, where one thing can be several records.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

template <class Record>
using RecordList = std::vector<std::shared_ptr<Record>>;

template <class Record>
std::shared_ptr<Record> FindByUid(const RecordList<Record>& list, int uid) {
  const auto found = std::ranges::find(list, uid, &Record::UID);
  return found == list.end() ? nullptr : *found;
}

template <class Record>
void RemoveByUid(RecordList<Record>& list, int uid) {
  const auto found = std::ranges::find(list, uid, &Record::UID);
  if (found != list.end()) list.erase(found);
}

// The records of `all` that stand for nothing in `taken`.
template <class Record>
RecordList<Record> Without(RecordList<Record> all, const RecordList<Record>& taken) {
  for (const auto& record : taken) RemoveByUid(all, record->UID);
  return all;
}

// The distinct records with that UID in the given lists.
template <class Record, class Squads>
RecordList<Record> RecordsWithUid(int uid, const RecordList<Record>& all, const RecordList<Record>& spare,
                                  const Squads& squads) {
  RecordList<Record> records;
  const auto collect = [&](const RecordList<Record>& list) {
    const auto record = FindByUid(list, uid);
    if (record && std::ranges::find(records, record) == records.end()) records.push_back(record);
  };
  collect(all);
  collect(spare);
  for (const auto& squad : squads) collect(squad);
  return records;
}
