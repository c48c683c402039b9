// Publishing one event to 50 subscribers, as a drawn line does on the game's bus.
#include <benchmark/benchmark.h>

#include <vector>

#include "frame/events/EventBusExtension.h"

namespace {
struct LineDrawn {
  int from = 0, to = 0;
};
struct SegmentEvent {
  int segment = 0;
};
struct SegmentOpened : SegmentEvent {
  using Base = SegmentEvent;
};

struct Listener {
  long seen = 0;
  void OnLine(const LineDrawn& e) { seen += e.from + e.to; }
  void OnSegment(const SegmentEvent& e) { seen += e.segment; }
};

void BM_PublishToFiftySubscribers(benchmark::State& state) {
  plenora::EventBus bus;
  std::vector<Listener> listeners(50);
  for (auto& l : listeners) plenora::EventBusExtension::SubscribeAssignable(bus, &l, &Listener::OnLine);
  for (auto _ : state) bus.Publish(LineDrawn{1, 2});
  benchmark::DoNotOptimize(listeners[49].seen);
}
BENCHMARK(BM_PublishToFiftySubscribers);

// The same through a base-type subscription, with subscribers of other types in the list.
void BM_PublishDerivedAmongMixedSubscribers(benchmark::State& state) {
  plenora::EventBus bus;
  std::vector<Listener> listeners(50);
  for (std::size_t i = 0; i < listeners.size(); ++i) {
    if (i % 2 == 0) {
      plenora::EventBusExtension::SubscribeAssignable(bus, &listeners[i], &Listener::OnSegment);
    } else {
      plenora::EventBusExtension::SubscribeAssignable(bus, &listeners[i], &Listener::OnLine);
    }
  }
  for (auto _ : state) bus.Publish(SegmentOpened{{3}});
  benchmark::DoNotOptimize(listeners[48].seen);
}
BENCHMARK(BM_PublishDerivedAmongMixedSubscribers);
}  // namespace
