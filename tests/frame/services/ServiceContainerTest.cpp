/*
 * Checks how objects are registered under abstractions, looked up and removed. A descriptor made
 * for a container and an object collects bindings through BindTo, and nothing reaches the
 * container until Add, or leaves it until Remove. Conflicts over exclusive bindings surface at two
 * points: in BindTo within one descriptor, and in Add against what the container already holds for
 * the same object.
 */
#include <gtest/gtest.h>

#include <string>

#include "frame/services/ServiceContainer.h"
#include "frame/services/ServiceDescriptor.h"

using namespace plenora;
using ServiceContainerExtension::CreateServiceDescriptor;

namespace {
struct IGreeter {
  virtual ~IGreeter() = default;
  virtual std::string Name() const = 0;
};
struct ICounter {
  virtual ~ICounter() = default;
  virtual int Count() const = 0;
};
// Two bases, so that the abstraction pointers differ from the object's address.
struct Both : IGreeter, ICounter {
  explicit Both(std::string n) : name(std::move(n)) {}
  std::string Name() const override { return name; }
  int Count() const override { return 7; }
  std::string name;
};
// Has no virtual functions, so dynamic_cast<void*> would not compile for it. Registration must
// manage without that for such types.
struct Plain {
  int value = 3;
};

// Keeps the container's order. An abstraction that was never bound gives an empty optional, and
// value() then throws instead of passing as an empty list.
std::vector<std::string> Names(const std::optional<std::vector<IGreeter*>>& list) {
  std::vector<std::string> names;
  for (auto* g : list.value()) names.push_back(g->Name());
  return names;
}
}  // namespace

TEST(ServiceContainer, LastAddedAnswersAndEarlierOneComesBackAfterRemoval) {
  ServiceContainer c;
  // The container is given addresses of locals, which are destroyed before it because they are
  // declared later. Its destructor must therefore not call into them.
  Both first("first"), second("second");
  CreateServiceDescriptor(c, &first).BindTo<IGreeter>().Add();
  CreateServiceDescriptor(c, &second).BindTo<IGreeter>().Add();

  EXPECT_EQ(c.GetService<IGreeter>()->Name(), "second");
  EXPECT_EQ(Names(c.GetServices<IGreeter>()), (std::vector<std::string>{"first", "second"}));

  // Removal by pointer needs no abstraction. The earlier registration was kept all along, so it
  // answers again without being added anew.
  c.RemoveService(&second);
  EXPECT_EQ(c.GetService<IGreeter>()->Name(), "first");
}

// GetServices tells two cases apart that GetService does not: an abstraction never bound gives no
// list, and one whose services are all removed gives an empty list. GetService returns null in
// both.
TEST(ServiceContainer, NeverBoundAnswersNothingAndAllRemovedAnswersAnEmptyList) {
  ServiceContainer c;
  EXPECT_EQ(c.GetService<IGreeter>(), nullptr);
  EXPECT_FALSE(c.GetServices<IGreeter>().has_value());

  Both b("b");
  CreateServiceDescriptor(c, &b).BindTo<IGreeter>().Add();
  c.RemoveService(&b);
  EXPECT_EQ(c.GetService<IGreeter>(), nullptr);
  ASSERT_TRUE(c.GetServices<IGreeter>().has_value());
  EXPECT_TRUE(c.GetServices<IGreeter>()->empty());

  Both stranger("x");
  c.RemoveService(&stranger);  // never registered: nothing happens
}

TEST(ServiceContainer, OneImplementationUnderTwoAbstractionsIsFoundAndRemovedUnderBoth) {
  ServiceContainer c;
  Both b("b");
  // The concrete type can be an abstraction too, so one object ends up in three lists.
  CreateServiceDescriptor(c, &b).BindTo<IGreeter>().BindTo<ICounter>().BindTo<Both>().Add();

  EXPECT_EQ(c.GetService<IGreeter>()->Name(), "b");
  EXPECT_EQ(c.GetService<ICounter>()->Count(), 7);
  EXPECT_EQ(c.GetService<Both>(), &b);

  // Removal through any static type of the same object finds the registration.
  c.RemoveService(static_cast<ICounter*>(&b));
  EXPECT_EQ(c.GetService<IGreeter>(), nullptr);
  EXPECT_EQ(c.GetService<ICounter>(), nullptr);
  EXPECT_EQ(c.GetService<Both>(), nullptr);
}

TEST(ServiceContainer, NonPolymorphicObjectsRegisterToo) {
  ServiceContainer c;
  Plain p;
  CreateServiceDescriptor(c, &p).BindTo<Plain>().Add();
  EXPECT_EQ(c.GetService<Plain>()->value, 3);
}

// The second Add is accepted silently. With Default bindings a repeat is no conflict, and it must
// not put the object in the list again.
TEST(ServiceContainer, AddingTheSameImplementationTwiceListsItOnce) {
  ServiceContainer c;
  Both b("b");
  CreateServiceDescriptor(c, &b).BindTo<IGreeter>().Add();
  CreateServiceDescriptor(c, &b).BindTo<IGreeter>().Add();
  EXPECT_EQ(Names(c.GetServices<IGreeter>()), (std::vector<std::string>{"b"}));
}

TEST(ServiceContainer, RemovingADescriptorKeepsTheImplementationUnderItsOtherBindings) {
  ServiceContainer c;
  Both b("b");
  CreateServiceDescriptor(c, &b).BindTo<IGreeter>().BindTo<ICounter>().Add();
  // A descriptor's Remove withdraws only the abstractions bound on that descriptor, unlike
  // RemoveService, which clears the object from all of them. It need not be the descriptor that
  // was used for Add.
  CreateServiceDescriptor(c, &b).BindTo<ICounter>().Remove();

  EXPECT_EQ(c.GetService<ICounter>(), nullptr);
  EXPECT_EQ(c.GetService<IGreeter>()->Name(), "b");

  CreateServiceDescriptor(c, &b).BindTo<IGreeter>().Remove();
  EXPECT_EQ(c.GetService<IGreeter>(), nullptr);
  // The record is gone, so a fresh exclusive binding no longer conflicts with the old one.
  CreateServiceDescriptor(c, &b).BindTo<IGreeter>(ServiceBindingOptions::Exclusive).Add();
  EXPECT_EQ(c.GetService<IGreeter>()->Name(), "b");
}

// One descriptor holds at most one binding per abstraction. Going from Exclusive to Default throws
// and leaves the Exclusive entry as it was, while going from Default to Exclusive replaces the
// option in place.
TEST(ServiceDescriptor, ExclusiveBindingCannotBeRebound) {
  ServiceContainer c;
  Both b("b");
  auto d = CreateServiceDescriptor(c, &b);
  d.BindTo<IGreeter>(ServiceBindingOptions::Exclusive);
  try {
    d.BindTo<IGreeter>(ServiceBindingOptions::Default);
    FAIL() << "no error";
  } catch (const InvalidOperationError& e) {
    // The message is compared character by character, so its exact spelling is part of the
    // contract.
    EXPECT_STREQ(e.what(), "Trying to override exlusive binding");
  }
  ASSERT_EQ(d.Bindings().size(), 1u);
  EXPECT_EQ(d.Bindings()[0].Option, ServiceBindingOptions::Exclusive);

  auto e = CreateServiceDescriptor(c, &b);
  // The chain's result is dropped and e is read afterwards, so BindTo must change the descriptor
  // it is called on and not a copy.
  e.BindTo<IGreeter>(ServiceBindingOptions::Default).BindTo<IGreeter>(ServiceBindingOptions::Exclusive);
  ASSERT_EQ(e.Bindings().size(), 1u);
  EXPECT_EQ(e.Bindings()[0].Option, ServiceBindingOptions::Exclusive);
}

TEST(ServiceContainer, ExclusivityConflictsOfOneImplementation) {
  struct Case {
    ServiceBindingOptions first, second;
    const char* error;  // nothing: no conflict
  };
  // The second option picks the message: Exclusive over anything already bound gives the first
  // text, Default over Exclusive gives the other. Only Default after Default passes.
  const Case cases[] = {
      {ServiceBindingOptions::Default, ServiceBindingOptions::Exclusive,
       "Trying to override existing binding with exlusive binding"},
      {ServiceBindingOptions::Exclusive, ServiceBindingOptions::Default, "Trying to override exlusive binding"},
      {ServiceBindingOptions::Exclusive, ServiceBindingOptions::Exclusive,
       "Trying to override existing binding with exlusive binding"},
      {ServiceBindingOptions::Default, ServiceBindingOptions::Default, nullptr},
  };
  for (const auto& k : cases) {
    ServiceContainer c;
    Both b("b");
    CreateServiceDescriptor(c, &b).BindTo<IGreeter>(k.first).Add();
    // The second call binds ICounter before the conflicting IGreeter.
    auto again = CreateServiceDescriptor(c, &b);
    // Does not throw, because this fresh descriptor knows nothing of the first registration. The
    // conflict appears in Add, and binding ICounter first shows whether Add checks all bindings
    // before it changes any list.
    again.BindTo<ICounter>().BindTo<IGreeter>(k.second);
    if (k.error) {
      try {
        again.Add();
        ADD_FAILURE() << "no error for " << k.error;
      } catch (const InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), k.error);
      }
      // The abstraction lists were not updated by the failing call.
      EXPECT_EQ(c.GetService<ICounter>(), nullptr) << k.error;
    } else {
      again.Add();
      EXPECT_EQ(c.GetService<ICounter>()->Count(), 7);
    }
    // Holds on both paths: the first registration survives a failed Add as well as a successful
    // one.
    EXPECT_EQ(c.GetService<IGreeter>()->Name(), "b");
  }
}

// Exclusivity is judged per object, not per abstraction. Two objects may both be bound to IGreeter
// as Exclusive, and they are listed in the order they were added.
TEST(ServiceContainer, ExclusivityNeverStopsADifferentImplementation) {
  ServiceContainer c;
  Both a("a"), b("b");
  CreateServiceDescriptor(c, &a).BindTo<IGreeter>(ServiceBindingOptions::Exclusive).Add();
  CreateServiceDescriptor(c, &b).BindTo<IGreeter>(ServiceBindingOptions::Exclusive).Add();
  EXPECT_EQ(Names(c.GetServices<IGreeter>()), (std::vector<std::string>{"a", "b"}));
}
