// Turns SVG into pixels. `content` is what stands inside an <svg> element. All throw std::runtime_error.
#pragma once

#include <string>
#include <string_view>

namespace pack {

// In SVG coordinates, y down.
struct ViewBox {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

// A PNG file's bytes. Content that draws nothing is an error.
std::string RenderPng(std::string_view content, const ViewBox& box, double density);

// The whole units that the content's ink touches.
ViewBox MeasureInk(std::string_view content);

// A PNG file as the value of an <image>'s href.
std::string DataUrl(std::string_view png);

}  // namespace pack
