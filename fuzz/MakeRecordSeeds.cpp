// Copies the JSON seed files of a folder into the seed folder and adds the MessagePack form of
// each options answer ("options-*.json"), the only record that may travel as MessagePack.
//   make_records_seeds <samples folder> <seed folder>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_records_seeds <samples folder> <seed folder>\n";
    return 2;
  }
  const fs::path samples = argv[1];
  const fs::path seeds = argv[2];
  fs::create_directories(seeds);
  int count = 0;
  for (const auto& entry : fs::directory_iterator(samples)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    fs::copy_file(entry.path(), seeds / entry.path().filename(), fs::copy_options::overwrite_existing);
    ++count;
    if (entry.path().filename().string().rfind("options-", 0) != 0) continue;
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
      std::cerr << entry.path() << " is not JSON\n";
      return 1;
    }
    // The MessagePack answer is the options record itself, without the envelope.
    const auto& options = json.contains("response") ? json["response"] : json;
    const std::vector<uint8_t> packed = nlohmann::json::to_msgpack(options);
    std::ofstream out(seeds / (entry.path().stem().string() + ".msgpack"), std::ios::binary);
    out.write(reinterpret_cast<const char*>(packed.data()), static_cast<std::streamsize>(packed.size()));
    ++count;
  }
  std::cout << count << " record seeds in " << seeds << "\n";
  return count > 0 ? 0 : 1;
}
