// The import tool reads a designer's SVG or PNG (whatever the file's name says) and builds a
// level of it: any bytes give a level or a clear error, never a crash.
#include <string>
#include <vector>

#include "LevelImport.h"
#include "Picture.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace plenora;
  fuzz::Quiet();
  const auto file = fuzz::ScratchFolder("import") / "picture.svg";
  fuzz::WriteFile(file, fuzz::Text(data, size));
  // A small raster and mesh keep each run short; the readers are the same at any size.
  std::string error;
  std::vector<std::string> warnings;
  if (auto picture = levelimport::LoadPicture(file.string(), 48, error, &warnings)) {
    levelimport::KeyOutBackground(*picture);
  } else if (error.empty()) {
    std::abort();  // a refusal says why
  }
  levelimport::ImportOptions options;
  options.source = file.string();
  options.resolution = 48;
  options.mesh.triangles = 40;
  levelimport::ImportPicture(options, error);
  return 0;
}
