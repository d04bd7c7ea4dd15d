// Any bytes as orbivant's magnitude file, and those after a form feed as its override file.
#include <algorithm>

#include "tests/fuzz/pass_prediction.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::ExampleFolder folder;
  const std::uint8_t* const end = data + size;
  const std::uint8_t* const formFeed = std::find(data, end, '\f');
  support::writeFile("magnitudes.txt", std::string(data, formFeed));
  support::writeFile("override.txt", std::string(formFeed == end ? end : formFeed + 1, end));
  fuzz::runDay("F", "", "A   D");
  fuzz::runDay("T", "sp", size % 2 == 0 ? "C" : "R");
  return 0;
}
