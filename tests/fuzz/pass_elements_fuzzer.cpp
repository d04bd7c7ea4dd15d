// Any bytes as orbivant's element file, read both ways and through to a listing.
#include "tests/fuzz/pass_prediction.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::ExampleFolder folder;
  support::writeFile("bright.tle", std::string(data, data + size));
  fuzz::runDay("T", "", "E");
  fuzz::runDay("F", "", "B");
  return 0;
}
