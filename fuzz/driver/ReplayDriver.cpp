// Replays every file of a corpus folder through the fuzz target, then feeds it a fixed number
// of seeded mutations of those files. A crash or sanitizer report fails the test.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
  std::vector<std::string> seeds;
  if (argc > 1 && std::filesystem::is_directory(argv[1])) {
    for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
      std::ifstream in(entry.path(), std::ios::binary);
      seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
  }
  if (seeds.empty()) seeds.emplace_back();
  for (const auto& s : seeds) LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(s.data()), s.size());

  const int rounds = argc > 2 ? std::stoi(argv[2]) : 1000;
  std::mt19937 rng(12345);
  for (int i = 0; i < rounds; ++i) {
    std::string s = seeds[rng() % seeds.size()];
    const int edits = 1 + static_cast<int>(rng() % 8);
    for (int e = 0; e < edits; ++e) {
      const unsigned kind = rng() % 4;
      const size_t at = s.empty() ? 0 : rng() % s.size();
      if (kind == 0 && !s.empty()) s[at] = static_cast<char>(rng());
      else if (kind == 1) s.insert(s.begin() + static_cast<long>(at), static_cast<char>(rng()));
      else if (kind == 2 && !s.empty()) s.erase(at, 1 + rng() % 16);
      else if (!s.empty()) s.resize(rng() % (s.size() + 1));
    }
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(s.data()), s.size());
  }
  std::printf("%zu seeds, %d mutations: no crash\n", seeds.size(), rounds);
  return 0;
}
