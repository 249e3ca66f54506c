#pragma once
// The error box alone, for code that reports failures and asks nothing else of the toolkit.

#include <string>

namespace toolkit {

class ErrorBox {
 public:
  virtual ~ErrorBox() = default;
  // Error box: the application's title as caption, stop icon, OK.
  virtual void error_box(const std::string& sjis_text) = 0;
};

}  // namespace toolkit
