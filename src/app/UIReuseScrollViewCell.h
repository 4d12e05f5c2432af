#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/Binding.h"
#include "app/IReuseCellData.h"
#include "engine/scene/Component.h"

// What a list can hand to an operation of its rows.
struct CellUpdate {
  int DBIndex = 0;
  float Progress = 0;
  std::string Time;
  bool Value = false;
};

// A row of a GUITestScrollView, which shows one record after another as the list scrolls. Derive from ListRow.
class UIReuseScrollViewCell : public engine::Component, public LayoutBinding {
 public:
  // The position of the record that it shows.
  virtual int Index() const = 0;
  virtual void UpdateData(std::shared_ptr<IReuseCellData> CellData) = 0;
  // Redraws the row. Every row offers this as "Refresh".
  virtual void Refresh() = 0;

  // Runs the operation of that name, if the row offers one.
  void Run(std::string_view methodname, const CellUpdate& update);

 protected:
  // Lets the list call an operation by name. For OnCreate.
  void Offer(std::string methodname, std::function<void(const CellUpdate&)> operation);
  void Offer(std::string methodname, Action operation);

 private:
  engine::Object& LayoutRoot() const final { return Owner(); }

  std::map<std::string, std::function<void(const CellUpdate&)>, std::less<>> m_Operations;
};

// A row for records of type Data. It binds its buttons in OnCreate, and draws `m_Data` in Refresh.
template <class Data>
class ListRow : public UIReuseScrollViewCell {
 public:
  int Index() const override { return m_Data ? m_Data->Index : 0; }

  void UpdateData(std::shared_ptr<IReuseCellData> CellData) override {
    m_Data = std::dynamic_pointer_cast<Data>(CellData);
    if (m_Data) Refresh();
  }

  const std::shared_ptr<Data>& Record() const { return m_Data; }

 protected:
  std::shared_ptr<Data> m_Data;
};
