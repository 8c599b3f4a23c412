// Any typed answer: the number and text readers accept or refuse it, never crash, and a
// number found at the start of a text never runs past its end.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/keyboard.h"
#include "picture/picture.h"

using namespace keldora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  float value = 0;
  (void)ConvertNumberAnswer(line, value);
  std::string text;
  if (ConvertTextAnswer(line, text) && text.size() > line.size()) std::abort();
  (void)NumericValue(line);
  if (ScanNumber(line).length > line.size()) std::abort();
  return 0;
}
