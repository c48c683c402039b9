/*
 * Builds small node trees and checks what comes back from ordering, path lookup, component queries
 * and reparenting. A tree on a bare root needs no engine. The last two tests create an Engine
 * before their scene, because a node wakes by hanging under a scene root. Activity combines a
 * node's own flag with its ancestors' flags, so the tests change a parent and then read the child.
 * Raw pointers returned by CreateChild stay usable while the root that owns the tree lives.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scenes.h"
#include "engine/log/Log.h"

namespace plenora::engine {
namespace {

struct Marker : Component {};
struct Special : Marker {};

// Joins the children's names in sibling order, so that one string comparison checks the whole
// order.
std::string ChildNames(const Node& n) {
  std::string names;
  for (const auto& c : n.Children()) names += c->Name();
  return names;
}

TEST(NodeTest, SiblingOrderMovesAndClamps) {
  Node root("root");
  for (const char* name : {"a", "b", "c", "d"}) root.CreateChild(name);
  root.Find("a")->SetAsLastSibling();
  EXPECT_EQ(ChildNames(root), "bcda");
  root.Find("d")->SetSiblingIndex(0);
  EXPECT_EQ(ChildNames(root), "dbca");
  // An index past the end is clamped to the last place: taking b out of "dbca" leaves "dca", and b
  // goes back in at index 3. Likewise -3 below becomes 0.
  root.Find("b")->SetSiblingIndex(99);
  EXPECT_EQ(ChildNames(root), "dcab");
  root.Find("a")->SetSiblingIndex(-3);
  EXPECT_EQ(ChildNames(root), "adcb");
  EXPECT_EQ(root.Find("c")->SiblingIndex(), 2);
}

TEST(NodeTest, FindsByPathAndName) {
  Node root("root");
  Node* panel = root.CreateChild("Panel");
  Node* title = panel->CreateChild("Title");
  panel->CreateChild("Icon")->CreateChild("Glow");
  EXPECT_EQ(root.Find("Panel/Title"), title);
  EXPECT_EQ(root.Find("Panel/Icon/Glow")->Name(), "Glow");
  EXPECT_EQ(root.Find(""), &root);
  EXPECT_EQ(root.Find("Panel/Missing"), nullptr);
  // Find matches one path segment per level, so a grandchild needs its full path. FindDescendant
  // searches the whole subtree for a name.
  EXPECT_EQ(root.Find("Title"), nullptr) << "paths go child by child";
  EXPECT_EQ(root.FindDescendant("Glow")->Path(), "root/Panel/Icon/Glow");
}

TEST(NodeTest, ComponentQueriesRespectTypesAndActivity) {
  Node root("root");
  Node* a = root.CreateChild("a");
  Node* b = a->CreateChild("b");
  Marker* onA = a->AddComponent<Marker>();
  Special* onB = b->AddComponent<Special>();
  EXPECT_EQ(root.GetComponentInChildren<Marker>(), onA);
  EXPECT_EQ(root.GetComponentInChildren<Special>(), onB);
  EXPECT_EQ(a->GetComponents<Marker>().size(), 1u);
  // Special derives from Marker, so the query for the base type counts both components.
  EXPECT_EQ(root.GetComponentsInChildren<Marker>().size(), 2u);
  EXPECT_EQ(b->GetComponentInParent<Marker>(), onB) << "the node itself comes first";
  EXPECT_EQ(onB->GetComponent<Special>(), onB);

  // This turns off b as well, although b's own flag stays on. Queries skip inactive nodes unless
  // they are passed true.
  a->SetActive(false);
  EXPECT_EQ(root.GetComponentInChildren<Special>(), nullptr);
  EXPECT_EQ(root.GetComponentInChildren<Special>(true), onB);
  EXPECT_EQ(root.GetComponentsInChildren<Marker>(true).size(), 2u);
}

TEST(NodeTest, ReparentingRefusesCyclesAndUpdatesActivity) {
  Engine engine;
  LogCapture log;
  Node* root = Scenes::CreateScene("s").Root();
  Node* a = root->CreateChild("a");
  Node* b = a->CreateChild("b");
  Node* hidden = root->CreateChild("hidden");
  hidden->SetActive(false);

  // Moving a below its own child would cut both off from the root in a loop. A refusal returns
  // false and leaves the tree as it was.
  EXPECT_FALSE(a->SetParent(b));
  EXPECT_FALSE(a->SetParent(nullptr));
  EXPECT_FALSE(root->SetParent(a)) << "a scene root belongs to the engine";
  EXPECT_EQ(b->Parent(), a);
  EXPECT_TRUE(log.Contains("cannot move"));

  EXPECT_TRUE(b->ActiveInHierarchy());
  ASSERT_TRUE(b->SetParent(hidden));
  EXPECT_FALSE(b->ActiveInHierarchy());
  EXPECT_TRUE(b->ActiveSelf());
  EXPECT_EQ(a->ChildCount(), 0);
  EXPECT_EQ(b->Path(), "s/hidden/b");
}

TEST(NodeTest, DetachedTreeSleepsUntilAdopted) {
  Engine engine;
  auto tree = std::make_unique<Node>("tree");
  tree->CreateChild("leaf");
  EXPECT_FALSE(tree->ActiveInHierarchy());
  EXPECT_FALSE(tree->IsInWorld());
  Node* root = Scenes::CreateScene("s").Root();
  // Ownership passes to root and tree is null afterwards, so the checks go on through the returned
  // pointer.
  Node* adopted = root->AdoptChild(std::move(tree));
  EXPECT_TRUE(adopted->Find("leaf")->ActiveInHierarchy());
  EXPECT_TRUE(adopted->IsInWorld());
}

}  // namespace
}  // namespace plenora::engine
