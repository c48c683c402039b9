/*
 * Checks the bridge from engine operations to awaitable tasks, for asset loads and for HTTP
 * requests. Nothing completes by itself: the test moves the scheduler with Advance and then looks
 * at the state of the task.
 */
#include <gtest/gtest.h>

#include "engine/platform/assets/AssetLoader.h"
#include "engine/platform/http/RecordingHttpClient.h"
#include "frame/host/AsyncOperationExtensions.h"
#include "frame/host/HostTestSupport.h"

using namespace plenora;
using plenora::testing::Advance;

TEST(AsyncOperationExtensions, AnAssetLoadBecomesAwaitable) {
  engine::AssetLoader assets(PLENORA_SOURCE_DIR "/assets");
  auto handle = assets.LoadTextAsync("settings/AppHostSettings.json");
  auto loaded = AsyncOperationExtensions::Await(handle);
  auto missing = AsyncOperationExtensions::Await(assets.LoadTextAsync("settings/NoSuchSettings.json"));
  EXPECT_FALSE(loaded.IsCompleted());
  // One step finishes both loads. A task that succeeded only says that the wait is over, so
  // whether the load worked has to be read from the handle's status.
  Advance(0.016);
  EXPECT_TRUE(loaded.IsCompletedSuccessfully());
  EXPECT_EQ(handle.Status(), engine::AsyncOperationStatus::Succeeded);
  EXPECT_TRUE(missing.IsCompletedSuccessfully());  // a failed load still ends the wait

  // A load released before it ends never reports: the wait ends cancelled, not hanging.
  auto released = assets.LoadTextAsync("settings/AppHostSettings.json");
  auto waiting = AsyncOperationExtensions::Await(released);
  // The release has to come after Await and before the next step, while the load is still pending.
  assets.Release(released);
  Advance(0.016);
  EXPECT_TRUE(waiting.IsCanceled());
  assets.Release(handle);
}

TEST(AsyncOperationExtensions, AnHttpGetCompletesWithItsResponse) {
  engine::RecordingHttpClient http;
  auto task = AsyncOperationExtensions::Await(http, engine::HttpRequest{"http://host/config", std::chrono::seconds(5)});
  // Await sends the request at once, before any step of the scheduler.
  ASSERT_EQ(http.Requests().size(), 1u);
  EXPECT_EQ(http.Requests()[0].timeout, std::chrono::seconds(5));
  engine::HttpResponse response;
  response.statusCode = 200;
  response.body = "{}";
  http.TryRespond(response);
  // Allows up to three steps for the response to come through, so a lost response fails the check
  // below instead of looping forever.
  for (int i = 0; i < 3 && !task.IsCompleted(); ++i) Advance(0.016);
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(task.Result().body, "{}");
}
