/*
 * Checks which style a new manager starts with and which ApplyStyle calls reach its subscribers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/director/Director.h"
#include "frame/events/EventBusExtension.h"
#include "progress/StyleChangeEvent.h"
#include "services/styles/StylesManager.h"

using namespace plenora;

namespace {

struct Listener {
  std::vector<std::string> styles;
  void OnStyle(const StyleChangeEvent& e) { styles.push_back(e.Style); }
};

TEST(StylesManager, WithoutASaveFileStartsFromDefault) {
  // The Director is shared by the process, so one left by an earlier test could supply a saved
  // style.
  Director::Destroy();
  EXPECT_EQ(StylesManager().ActiveStyle(), "default");
}

TEST(StylesManager, AnnouncesOnlyRealChangesOnItsOwnBus) {
  StylesManager styles;
  Listener listener;
  EventBusExtension::SubscribeAssignable(styles.EventBus(), &listener, &Listener::OnStyle);

  // Already the active style, so nothing is announced; the repeated "dark" is dropped for the same
  // reason, and four calls give two events.
  styles.ApplyStyle("default");
  styles.ApplyStyle("dark");
  styles.ApplyStyle("dark");
  styles.ApplyStyle("Default");  // names are exact

  EXPECT_EQ(listener.styles, (std::vector<std::string>{"dark", "Default"}));
  EXPECT_EQ(styles.ActiveStyle(), "Default");
}

}  // namespace
