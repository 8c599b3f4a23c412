// Any picture with any values: formatting ends in a text or a failure, never in a crash.
#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "base/failure.h"
#include "picture/picture.h"

using namespace keldora;

namespace {

// Any bit pattern, infinities and NaNs included.
float AnyFloat(FuzzedDataProvider& input) { return std::bit_cast<float>(input.ConsumeIntegral<std::uint32_t>()); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string picture = input.ConsumeRandomLengthString(200);
  std::vector<PictureValue> values;
  while (values.size() < 8 && input.remaining_bytes() > 0) {
    if (input.ConsumeBool()) {
      values.emplace_back(AnyFloat(input));
    } else {
      values.emplace_back(input.ConsumeRandomLengthString(40));
    }
  }
  try {
    (void)FormatWithPicture(picture, values);
  } catch (const ProgramEnd&) {  // a failure such as an overflow ends the program
  }
  const float number = AnyFloat(input);
  (void)NumberText(number);
  try {
    (void)RoundToInteger(number);
  } catch (const ProgramEnd&) {
  }
  return 0;
}
