/*
 * Covers which addresses may leave the game and how they are handed to the system. The check on
 * the address is tested alone first, then through the recording and system openers, which both
 * refuse what fails it. The last test puts a script in place of the desktop's opener and reads
 * back the arguments it received.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "TempFolder.h"

#include "engine/log/Log.h"
#include "engine/platform/web/RecordingUrlOpener.h"
#include "engine/platform/web/SystemUrlOpener.h"
#include "engine/platform/web/WebUrl.h"

namespace plenora::engine {
namespace {

TEST(WebUrl, OnlyHttpAndHttpsWithAHostLeaveTheGame) {
  // Rejected are other schemes, option-like text, a missing host, and a space or line break inside
  // the address. The scheme is matched without regard to case.
  const struct {
    const char* url;
    bool open;
  } cases[] = {
      {"https://example.org/privacy", true},
      {"HTTP://example.org", true},
      {"http://example.org/a?b=c#d", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"--help", false},
      {"https://", false},
      {"https:///path", false},
      {"https://exa mple.org", false},
      {"https://example.org/\n--new-window", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsWebUrl(c.url), c.open) << c.url;
}

TEST(UrlOpeners, RefuseWhatIsNoWebUrl) {
  RecordingUrlOpener recording;
  EXPECT_TRUE(recording.TryOpen("https://example.org/terms"));
  EXPECT_FALSE(recording.TryOpen("file:///etc/passwd"));
  // Refused addresses still count as requested; only accepted ones appear in Opened.
  EXPECT_EQ(recording.Requested().size(), 2u);
  EXPECT_EQ(recording.Opened(), std::vector<std::string>{"https://example.org/terms"});

  LogCapture log;
  SystemUrlOpener system;
  EXPECT_FALSE(system.TryOpen("file:///etc/passwd"));
  EXPECT_TRUE(log.Contains("refused"));
}

// A stand-in "xdg-open" first on PATH records how it was called.
TEST(SystemUrlOpener, PassesTheUrlAsOneArgumentWithoutAShell) {
  testing::TempFolder folder;
  // The script writes the argument count and first argument to called.tmp and then renames it. The
  // wait below looks for the final name, so it cannot find a half-written file.
  folder.Write("xdg-open", "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"$(dirname \"$0\")/called.tmp\"\n"
                           "mv \"$(dirname \"$0\")/called.tmp\" \"$(dirname \"$0\")/called\"\n");
  chmod((folder / "xdg-open").c_str(), 0755);
  // Copied into a string because setenv may invalidate the pointer getenv returned.
  const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", (folder.path.string() + ":" + savedPath).c_str(), 1);

  const std::string url = "https://example.org/?q=$(touch${IFS}pwned);x='1'&y=`id`";
  SystemUrlOpener opener;
  EXPECT_TRUE(opener.TryOpen(url));
  // TryOpen may return before the script has run, so this polls for up to 500 times 10 ms, five
  // seconds.
  for (int i = 0; i < 500 && !std::filesystem::exists(folder / "called"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  setenv("PATH", savedPath.c_str(), 1);

  EXPECT_EQ(folder.Read("called"), "1|" + url);
  // Had a shell expanded the address, the touch inside it would have created this file in the
  // working directory.
  EXPECT_FALSE(std::filesystem::exists("pwned"));
}

}  // namespace
}  // namespace plenora::engine
