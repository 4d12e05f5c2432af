/*
 * Keeps a row's operations in a map by name: Offer fills it, and Run looks names up for the list.
 * An offered "Refresh" wins over the row's own, and an unknown name does nothing.
 */
#include "app/UIReuseScrollViewCell.h"

void UIReuseScrollViewCell::Run(std::string_view methodname, const CellUpdate& update) {
  if (const auto operation = m_Operations.find(methodname); operation != m_Operations.end()) {
    operation->second(update);
  } else if (methodname == "Refresh") {
    Refresh();
  }
}

// Offering a name again replaces its operation.
void UIReuseScrollViewCell::Offer(std::string methodname, std::function<void(const CellUpdate&)> operation) {
  m_Operations[std::move(methodname)] = std::move(operation);
}

void UIReuseScrollViewCell::Offer(std::string methodname, Action operation) {
  Offer(std::move(methodname), [operation](const CellUpdate&) { operation(); });
}
